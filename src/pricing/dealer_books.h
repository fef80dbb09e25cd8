#pragma once

// The books of the one dealer that is not priced from the maker's.

#include "pricing/pricing_run.h"

namespace rvde::pricing {

bool hasOwnPriceBook(const PricingRun& run);

/// Prices the run's line from the dealer's current book, or from the one before it, and stores the price and
/// the breakdown. A result of 0 leaves the line to the maker's books.
Decimal comcalcpriceashmeadow(PricingRun& run);
Decimal comcalcpriceashmeadow15140(PricingRun& run);

}  // namespace rvde::pricing
