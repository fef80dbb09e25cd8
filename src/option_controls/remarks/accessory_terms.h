#pragma once

#include "option_controls/option_control.h"

namespace rvde {

// The bookkeeping of an accessory line. All of it can be changed on a batched order.

/// Whether a charge of a quote is carried into the work order, and whether it is taxed.
extern const OptionControl lstfincorder;
extern const OptionControl lstftaxable;

/// The part's cost, for reading only.
extern const OptionControl txtfcost;

/// Whether the part goes on the purchase order, and on the shipping list.
extern const OptionControl lstfincpo;
extern const OptionControl lstfshipincl;

}  // namespace rvde
