#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Prices one unit from the books, with all of its options, and adds it to the running price. Its paint is
/// kept apart in the run's `paintAddOn`. Throws NoPrice for a unit that the books cannot price.
void calcprice(WorkingUnit& unit);

}  // namespace rvde::pricing
