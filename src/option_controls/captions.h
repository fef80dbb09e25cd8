#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// A plain caption. On a two-unit T-bar line, a double-click on any of them swaps the units.
extern const OptionControl labeloption;

/// A caption whose double-click applies its option to every line of the order.
extern const OptionControl globalCaption;

/// A note that only explains.
extern const OptionControl plainNote;

}  // namespace rvde
