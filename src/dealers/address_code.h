#pragma once

// The code that unlocks a dealer's billing address at its own installation. A plant reads it out to the
// dealer, so both must work it out alike: from the year and the month only, through a table of ten numbers.

#include <cstdint>
#include <optional>

#include "session/settings.h"

namespace rvde {

class Session;

/// Ten whole numbers of 0 to 9999, one for each digit 0 to 9, separated by blanks. Every installation that
/// trades codes must have the same. A setting, as every key is, with the value the program always had.
inline constexpr TextSetting gaddresscodedigits{"gaddresscodedigits",
                                                "4817 2093 7261 355 9902 1468 6034 8579 2716 5140"};

/// The code of today; nothing when the setting is not ten such numbers.
std::optional<std::int64_t> comeditdealeraddresscode(const Session& session);

}  // namespace rvde
