#pragma once

// The vent sash must be large enough to weld and to temper, yet leave the fixed lite room for a ventilator.

#include <optional>
#include <string>

#include "validation/trial_unit.h"

namespace rvde {

/// A vent as a check would have it.
struct VentOpening {
  FrameSize sash;

  /// "2" for a half opening, or "S" for one of the special size.
  std::string opening;
  Decimal specialSize;
};

struct SpecialVentResult {
  /// Nothing for a unit without a special opening, or without limits.
  std::optional<VentOpening> vent;
  bool grownForGlass = false;
  bool grownForWelder = false;
};

/// Grows a special opening that is too small, at most to the half opening, and makes a half opening of one
/// that fills the frame. The unit keeps these changes.
SpecialVentResult validatespecialventopening(TrialUnit& unit);

struct VentilatorResult {
  /// The least net width of the unit, or 0.
  Decimal leastWidth;
  bool widened = false;

  /// Only when narrowing the vent has made the room.
  std::optional<VentOpening> narrowedVent;
};

/// Makes room for a ventilator: by a narrower vent where that is enough, and otherwise by a wider unit.
VentilatorResult validateventilator(const TrialUnit& unit);

}  // namespace rvde
