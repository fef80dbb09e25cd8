#pragma once

#include "session/open_order.h"

namespace rvde {

/// Numbers and appends a new header, pending and in edit mode. A DEALER user's gets the defaults of the
/// user's own dealer; anyone else's has no dealer yet.
OpenOrder startNewOrder(const OrderTables& tables);

/// Fills the header from `dealer`, a row of the dealer table, for a new order or after a change of dealer.
/// The route, the order date and the ship-to address are filled only while empty. Nothing is committed.
void comnewwom(const OpenOrder& order, const Row& dealer);

}  // namespace rvde
