#pragma once

// Insulated glass that is sold without a frame.

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// A glass-only line, from what its glass costs the maker. Throws NoPrice when that cost is not known.
void priceGlassOnlyLine(PricingRun& run);
void priceGlassOnlyLine(PricingRun& run, Decimal glassCost);

/// A model of the IGO range, from the glass columns of its book row. Only the dealer's adjustments get rows.
void addGlassOnlyBookPrice(WorkingUnit& unit, const BookEntry& entry);

}  // namespace rvde::pricing
