#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// The finishes of a unit's two sides, and which of them count as paint.
struct Paint {
  std::string exterior;
  std::string interior;
  bool onExterior = false;
  bool onInterior = false;
};

/// What a price book asks for painting one side of a unit.
struct PaintedSide {
  /// "Exterior" or "Interior".
  std::string_view side;
  std::string_view colour;

  /// The share of the unit's base price, and that share as the row prints it.
  Decimal rate;
  std::string rateText;

  /// The factor at which the model's net minimum is tested; nothing where the minimum is waived.
  std::optional<OnFactor> minimumAt;
};

/// Writes the row of one side and answers its list amount.
[[nodiscard]] Decimal pricePaintedSide(WorkingUnit& unit, const PaintedSide& side, Decimal basePrice);

/// Both sides at the maker's rates, the setup fee and the handling. Writes their rows and answers their sum,
/// which is not yet part of the running price.
[[nodiscard]] Decimal getpaintaddon(WorkingUnit& unit, const Paint& paint, Decimal basePrice);

}  // namespace rvde::pricing
