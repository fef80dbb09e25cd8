#pragma once

// The two further sizes of a special shape, tip to tip.

#include "option_controls/option_control.h"

namespace rvde {

/// The width of a pentagon's base or top.
extern const OptionControl txtlongleg;

/// Either none, or at least 4 1/2 inches.
extern const OptionControl txtshortleg;

}  // namespace rvde
