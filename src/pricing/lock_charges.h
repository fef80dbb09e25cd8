#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// A second lock, handle and lock upgrades, and the ADA lock. All but the last are priced by the maker's
/// scripts; one that is missing or fails charges nothing.
void lockaddoncharges(WorkingUnit& unit, const Row& model);

/// How many locks a unit has. `oneSash` is for the styles whose vents share their locks.
int lockCount(const Row& unit, bool oneSash);

}  // namespace rvde::pricing
