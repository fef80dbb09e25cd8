#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Charges the third pane of a triple-glazed line on one unit's glass, at the rate of `model`. Lite count and
/// coating are the line's as ordered. Does nothing on a dual-glazed line.
void tripleglazeadder(WorkingUnit& unit, std::string_view model);

}  // namespace rvde::pricing
