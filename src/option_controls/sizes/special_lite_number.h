#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFliteno": the unit of a mulled line that takes the special size.
extern const OptionControl lstfliteno;

}  // namespace rvde
