#pragma once

// When a slider or a hung window is too big to go without a stiffener in its frame.

#include "platform/base/decimal.h"

namespace rvde {

/// Net frame sizes in inches. Above them the frame must have steel or fiberglass, and the energy ratings read
/// the stiffener of an older line by the same sizes.
inline constexpr Decimal kTallestSliderWithoutStiffener = 35.49;
inline constexpr Decimal kWidestHungWithoutStiffener = 31.49;

}  // namespace rvde
