#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFhormfsize": the net frame width of one unit of a bay or bow.
extern const OptionControl txtfhormfsize;

}  // namespace rvde
