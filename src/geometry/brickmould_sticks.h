#pragma once

// Vinyl-clad brickmould is cut from 12-foot sticks: two pieces for the width of a unit and two for its
// height.

#include "session/order_tables.h"

namespace rvde {

/// The sticks that one unit of the line needs, whatever its quantity; 0 for a line without brickmould.
int comvcladcalcs(const Row& line);

/// The same for the line with that item number in `line`'s order or, for item 0, added up over all its lines.
/// Only `line` is asked whether it has brickmould.
int comvcladcalcs(const OrderTables& tables, const Row& line, int itemNumber);

}  // namespace rvde
