#pragma once

// What the user is told when the custom sizes of a mulled or T-bar line do not add up.

#include "platform/base/prompts.h"

namespace rvde {

/// How far the units may miss the overall size, in inches.
inline constexpr Decimal kSplitTolerance = 0.0625;

/// The line that is being split, measured along the split.
struct SplitFrame {
  Decimal overall;
  int units = 0;
  bool hasTbars = false;

  /// Between two mulled units.
  Decimal gap;

  /// At each end of a T-bar frame.
  Decimal compensation;

  Decimal allGaps() const { return (units - 1) * gap; }
  Decimal toShare() const { return overall - 2 * compensation; }
};

/// The custom sizes alone, with their gaps, are more than the frame holds.
void warnOfOversize(Prompts& prompts, const SplitFrame& frame, Decimal customTotal);

/// Every unit has a custom size, and with their gaps they miss the frame's size.
void warnOfMisfit(Prompts& prompts, const SplitFrame& frame, Decimal total);

}  // namespace rvde
