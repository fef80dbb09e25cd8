#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// A "?" button that explains the custom sizes of a transom over casements or awnings.
extern const OptionControl casementtransominfo;

/// A note for the table of mull gaps, which whoever places it sets as its `text`. A click shows the pictures.
extern const OptionControl txtgapsizes;

}  // namespace rvde
