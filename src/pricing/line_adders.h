#pragma once

#include "pricing/pricing_run.h"

namespace rvde::pricing {

/// What every priced line ends with: coastal hardware, short awnings, the dated increases, a promotion, the
/// minimum net and, last, the paint.
void addLineAdders(PricingRun& run);

/// Raises the price until the dealer pays at least `minimum` for it. A price of 0 stays.
void raiseToMinimumNet(PricingRun& run, Decimal minimum, OnFactor factor);

}  // namespace rvde::pricing
