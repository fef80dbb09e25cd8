#pragma once

// What a size check has found, and the nearest sizes that the plant can build. The size alert explains it.

#include <optional>
#include <vector>

#include "validation/minimum_sizes.h"
#include "validation/vent_checks.h"

namespace rvde {

/// Why a unit, or a line, cannot stay as it was entered.
struct SizeChanges {
  bool width = false;
  bool height = false;
  bool ventGrownForGlass = false;
  bool ventGrownForWelder = false;
  bool ventNarrowedForVentilator = false;
  bool widenedForVentilator = false;

  bool any() const { return *this != SizeChanges{}; }
  SizeChanges& operator|=(const SizeChanges& other);
  friend bool operator==(const SizeChanges&, const SizeChanges&) = default;
};

struct UnitProposal {
  /// 0 for a single window.
  int number = 0;

  FrameSize current;
  FrameSize proposed;
  MinimumSizes minimums;

  /// The one of the two that the unit is held to.
  FrameSize usedMinimum;

  /// It has nothing to give to its neighbours.
  bool atMinimum = false;

  SizeChanges changes;

  /// The ventilator check had to widen the unit itself, not only hold it to the width it has.
  bool widenedByVentilatorCheck = false;

  /// Nothing when the vent checks have no say in it.
  std::optional<VentOpening> vent;

  /// Whether the four-point welder takes its sash at the current size.
  bool standard = true;
};

struct SizeProposal {
  /// Net frame sizes of the whole line.
  FrameSize current;
  FrameSize proposed;

  /// Its width and height speak of the line's size, and the rest of any unit's vent.
  SizeChanges changes;

  /// How the units stand: "S" side by side, "O" over and under.
  std::string arrangement;

  bool isRoughOpening = false;

  /// In unit order. A single window is its own only unit.
  std::vector<UnitProposal> units;

  bool isSingleWindow() const { return units.front().number <= 0; }
};

/// Tries a copy of the line or sub-unit, and fills in all but the proposed size and its used minimum.
UnitProposal measureUnit(const OpenOrder& order, const LineUnit& rows);

/// Which leg of a square unit counts as its long one.
enum class LongLegOfSquare { Width, Height };

/// Proposes the current size where that covers a minimum, and otherwise raises it to the one of its shape.
void proposeSize(UnitProposal& unit, LongLegOfSquare tie);

}  // namespace rvde
