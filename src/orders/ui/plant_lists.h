#pragma once

// The lists from which a plant works off the orders that wait for it.

#include "orders/ui/order_lookup.h"

namespace rvde {

class OrderTables;
struct WaitingOrders;

void code999display(const OrderTables& tables, const WaitingOrders& list, const RunHeaderForm& runHeaderForm);

/// The orders that wait for their payment.
void cashinadvancesales(const OrderTables& tables, const RunHeaderForm& runHeaderForm);

}  // namespace rvde
