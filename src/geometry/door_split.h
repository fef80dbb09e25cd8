#pragma once

#include "session/order_tables.h"

namespace rvde {

/// Splits a patio door with a transom, or another simple mulled line, among its units: equally, or around the
/// special size of one of them. Writes their entered and net frame sizes. A line of fewer than two units is
/// left alone, and so is a special size that names no unit or is asked of more than four.
void comcalcmullsizespd(const OrderTables& tables, const Row& line);

}  // namespace rvde
