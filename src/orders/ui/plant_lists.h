#pragma once

// The lists from which a plant works off the orders that wait for it.

#include "orders/ui/order_lookup.h"

namespace rvde {

class OrderTables;

/// "Code 999" and "Code 9".
enum class WaitingOrders { New, DeferredScreens };

void code999display(const OrderTables& tables, WaitingOrders which, const RunHeaderForm& runHeaderForm);

/// The orders that wait for their payment.
void cashinadvancesales(const OrderTables& tables, const RunHeaderForm& runHeaderForm);

}  // namespace rvde
