#pragma once

// The lists from which a plant works off the orders that wait for it.

#include "orders/ui/order_lookup.h"
#include "orders/waiting_orders.h"

namespace rvde {

class OrderTables;

/// The Code 999 or Code 9 orders, oldest first, with the hours since their acknowledgement went out; those
/// waiting more than a day stand out. The list stays open while the user works through it order by order,
/// and an order that is scheduled meanwhile leaves it.
void code999display(const OrderTables& tables, WaitingOrders list, const RunHeaderForm& runHeaderForm);

/// The orders that wait for their payment: those at priority 555. Each opens in the header form's release
/// mode, and one released there leaves the list.
void cashinadvancesales(const OrderTables& tables, const RunHeaderForm& runHeaderForm);

}  // namespace rvde
