#pragma once

// Patio doors of the 6800 series, which take no price from the books.

#include "pricing/paint_add_on.h"
#include "pricing/working_unit.h"

namespace rvde::pricing {

/// The fixed price of a common size, or else a price by the square foot. Writes its rows and answers their
/// sum.
[[nodiscard]] Decimal getlistprice6800(WorkingUnit& unit);

/// Paint on a door that is larger than those whose fixed price includes it.
[[nodiscard]] Decimal getpaintaddon6800(WorkingUnit& unit, const Paint& paint);

}  // namespace rvde::pricing
