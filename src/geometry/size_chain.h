#pragma once

// The steps from a net frame size to all that is cut, in their order. Each reads what the ones before it
// wrote.

#include <optional>

#include "geometry/mull_split.h"
#include "session/order_tables.h"

namespace rvde {

/// Sash sizes, glass sizes, pane specs and screen size of one line or sub-unit of the order with that header.
void sizeUnit(Session& session, const Row& header, const LineUnit& rows);

/// Splits a line among its units in the way that its model calls for: as a combination mull, as a door with a
/// transom, or by the general split, which alone has allowances to answer.
std::optional<SplitAllowances> splitLineByModel(const OrderTables& tables, Row& line);

/// Recomputes a whole line after its net frame size changed, always by the general split.
void updateaddmullitem(const OrderTables& tables, const Row& header, Row& line);

}  // namespace rvde
