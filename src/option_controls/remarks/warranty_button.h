#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// Opens the warranty claim of the line in hand, also from the page of one of its units.
extern const OptionControl cmdwarranty;

}  // namespace rvde
