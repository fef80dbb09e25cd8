#pragma once

#include "session/order_tables.h"

namespace rvde {

/// Splits a combination mull line, whose units sit in one heavy frame with fixed mulls. Writes each unit's
/// net frame size, routing position and sash sizes, and leaves its entered size. Up to three units need an
/// opening that says how to split; without one, or with fewer than two units, nothing changes.
void comcalccommulls(const OrderTables& tables, const Row& line);

}  // namespace rvde
