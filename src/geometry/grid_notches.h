#pragma once

// Where the grid bars cross each glass, for the glass supplier. A notch string lists the centre lines of the
// bars in inches: "V=7.75;15.;22.25" from the left edge, and "H=13.5;26.5" from the top. The prefix alone
// means that the direction has no bar, and an empty string that nothing was worked out for it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

struct GridNotches {
  /// The glass position, 1 or 2; 0 in the only row of a unit without glass.
  int position = 0;
  std::string vertical;
  std::string horizontal;

  friend bool operator==(const GridNotches&, const GridNotches&) = default;
};

/// One row for each glass of a line or sub-unit, and at least one for each position. The largest comes first,
/// by width in a hung unit and otherwise by height, so it can be a sash. Equal ones come fixed glass first,
/// then from the left. `model` is the unit's row of the model table.
std::vector<GridNotches> getgridnotch(const Row& unit, const std::optional<Row>& model);

/// The positions in a notch string.
std::vector<Decimal> notchPositions(std::string_view notches);

/// The two notch strings that a user has entered for a row, from its memo.
GridNotches customNotchesOf(const Row& unit);

}  // namespace rvde
