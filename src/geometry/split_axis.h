#pragma once

// What the splits of a line among its units have in common.

#include <vector>

#include "geometry/size_notation.h"
#include "platform/tables/row.h"

namespace rvde {

/// The size fields along a line's split and across it. Units side by side split the width, and any others the
/// height.
struct SplitAxis {
  NumberField entered;
  NumberField net;
  NumberField enteredAcross;
  NumberField netAcross;

  static SplitAxis of(const Row& line);

  /// Where a unit's typed size lies. Under a casement transom it is a width, and for the transom its height.
  static SplitAxis ofCustomSize(const Row& line, const Row& unit);
};

/// Whether the user typed the unit's size along the split, so that the split leaves it as it is.
bool hasCustomSize(const Row& unit);

/// The size that the user typed, in inches. 0 for a unit whose size the split shares out.
Decimal customSizeOf(const Row& line, const Row& unit);

/// Writes a net frame size, and the same size as entered.
void setNetAndEntered(Row& unit, const NumberField& net, const NumberField& entered, Decimal inches);

/// Shares a size among two or three units in whole steps. What does not divide goes to the second.
std::vector<Decimal> equalShares(Decimal size, int units, InchStep step);

}  // namespace rvde
