#pragma once

// The titles of the windows on the user's screen, of whatever program.

#include <string_view>

namespace rvde {

/// Whether a top-level window's title begins with (`exact`) or holds `title`, on its first 127 characters.
/// The first one that matches is restored and raised when `bringToFront`. False without a display.
bool isexerunning(std::string_view title, bool exact, bool ignoreCase, bool bringToFront);

}  // namespace rvde
