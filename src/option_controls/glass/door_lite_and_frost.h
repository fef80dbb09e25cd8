#pragma once

// Decorative glass. Neither list reprices the line.

#include "option_controls/option_control.h"

namespace rvde {

/// The lite of a hinged door, out of `rvdoorlite`. A stored code that the table lacks shows no row.
extern const OptionControl lstdfglselec;

/// Which glass of a window is frosted. The choice is posted when the list is left.
extern const OptionControl lstffrost;

}  // namespace rvde
