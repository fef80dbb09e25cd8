#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// For a dealer with stock pricing: adds the special price of a unit that is exactly a stocked window, and
/// answers whether it is one.
bool checkforstockspecialpricing(WorkingUnit& unit);

}  // namespace rvde::pricing
