#pragma once

// Text boxes that hold a size, in whichever notation the user last typed.

#include <optional>

#include "geometry/typed_size.h"
#include "option_controls/prompt.h"

namespace rvde {

void showSize(Prompt& box, Decimal inches);

/// Shows the control's field, which holds decimal inches. For `OptionControl::show`.
void showStoredSize(Prompt& box);

/// What is typed, in decimal inches; an empty box is 0. An unreadable text or a call-out code gives
/// "Invalid dimension!" and nothing. Unless kept, the user's notation becomes the one typed.
std::optional<Decimal> typedSize(const Prompt& box, EntryMode mode = EntryMode::Follow);

}  // namespace rvde
