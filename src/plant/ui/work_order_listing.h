#pragma once

#include "plant/work_order_list.h"

namespace rvde {

class OrderTables;

/// "Create a Work Order Listing": the numbers of several work orders typed at once. "Save & Exit" puts what
/// `workOrderListOf` makes of them into `list`; "Cancel & Exit" leaves it as it was.
void workorderlisting(const OrderTables& tables, WorkOrderList& list);

}  // namespace rvde
