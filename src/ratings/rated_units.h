#pragma once

#include <string>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// One piece of one window or sub-unit, of a product line that carries energy ratings.
struct RatedUnit {
  int itemNumber = 0;

  /// For a sub-unit, the line's model, " - " and its own.
  std::string model;
  std::string location;

  /// "48.0000  x  36.0000".
  std::string size;

  /// In square inches, and 0 without a U-value; and its share of the order's rated area, from 0 to 1.
  Decimal area;
  Decimal share;

  /// U-value, solar heat gain and visible transmittance. Times `share`, each adds to the order's average.
  Decimal uValue;
  Decimal solarHeatGain;
  Decimal visibleTransmittance;
};

/// What the order's weighted averages were last worked out from: `order.group<RatedUnits>()`.
struct RatedUnits {
  std::vector<RatedUnit> gweightednfrc;
};

}  // namespace rvde
