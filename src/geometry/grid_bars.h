#pragma once

#include "platform/tables/row.h"

namespace rvde {

/// Whether a grid type is ordered: the type is neither blank nor "N".
bool hasGrids(const Row& unit);

/// Writes the share of a line's or sub-unit's glass that carries grids and, where the lites with grids have
/// no bars yet, the usual bar counts for their glass sizes and the pattern. For fresh counts, clear the four
/// first. A placement that does not belong to the unit's layout changes nothing.
void comcalcgrids(Row& unit);

}  // namespace rvde
