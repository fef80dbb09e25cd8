#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Adds the unit's book price in its frame colour and its wood grain, and works out its paint add-on.
BasePrices addBasePrice(WorkingUnit& unit, const BookEntry& entry);

}  // namespace rvde::pricing
