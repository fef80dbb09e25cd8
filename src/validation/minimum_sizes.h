#pragma once

// The smallest frame of a unit is found by trying: a tiny frame grows by sixteenths until its sash can be
// welded, its interlock and balancer fit, its glass can be tempered and its ventilator has room. The result
// depends on the order of those steps and on what each leaves behind, so no formula stands in for them.

#include "validation/trial_unit.h"

namespace rvde {

/// A unit that covers either of the two can be built.
struct MinimumSizes {
  /// Grown from a frame that is wider than it is high, and from one that is higher than it is wide.
  FrameSize wide;
  FrameSize tall;

  friend bool operator==(const MinimumSizes&, const MinimumSizes&) = default;
};

/// All 0 for a model without limits.
MinimumSizes completeminimumcheck(const TrialUnit& unit);

/// Widens the unit until its first lite has room for a ventilator. False when no width gives it that.
bool accomodateventilator(TrialUnit& unit);

}  // namespace rvde
