#pragma once

#include "pricing/pricing_run.h"

namespace rvde::pricing {

/// Builds up the run's price for a glass-only unit, a mulled line, or a window or door that is priced as a
/// whole. Throws NoPrice.
void priceByKind(PricingRun& run);

}  // namespace rvde::pricing
