#pragma once

// What is sold beside windows and doors. None of it is in the price books.

#include "pricing/pricing_run.h"

namespace rvde::pricing {

/// The net price of a screen that is ordered by itself. An unknown type or mesh has no price of its own.
Decimal compscreenprice(const Row& accessory);

/// An add-on mull, and a jamb extension or flat trim. Each stores its list price, answers it unrounded, and
/// leaves the stored breakdown alone. Trim without a cost script answers 0 and stores nothing.
Decimal priceAddOnMull(PricingRun& run);
Decimal priceTrimLine(PricingRun& run);

}  // namespace rvde::pricing
