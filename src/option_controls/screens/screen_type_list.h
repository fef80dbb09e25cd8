#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The kind of window or patio door that a screen line is made for. A change builds the fit, handing,
/// rollers and bar prompts of the page again, since what they offer follows the type.
extern const OptionControl lstfscreentyp;

}  // namespace rvde
