#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// Names the paint, and opens the decor dialog. A window that is neither white nor adobe loses its paint, and
/// the button locks itself.
extern const OptionControl cmddecor;

}  // namespace rvde
