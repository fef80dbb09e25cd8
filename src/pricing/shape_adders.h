#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// What a unit that was priced as a plainer model costs beyond it: its special shape, or the T-bars between
/// its lites.
void addShapeOrBars(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base);

}  // namespace rvde::pricing
