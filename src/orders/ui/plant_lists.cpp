#include "orders/ui/plant_lists.h"

#include "platform/base/not_built.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {

void code999display(const OrderTables& tables, const WaitingOrders&, const RunHeaderForm&) {
  notBuilt(tables.session().prompts(), "listing the Code 999 and Code 9 orders");
}

void cashinadvancesales(const OrderTables& tables, const RunHeaderForm&) {
  notBuilt(tables.session().prompts(), "listing the cash-in-advance orders");
}

}  // namespace rvde
