#pragma once

#include "option_controls/option_control.h"

namespace rvde {

extern const OptionControl cmbfcolor;

/// Offers the colours that the model and package of the window in hand allow, and gives it one of them.
void offerFrameColours(LineWorkspace& form);

/// Carries the colour shown to the line, its sub-units, the options that go by colour, and the price.
void updatecolor(LineWorkspace& form);

}  // namespace rvde
