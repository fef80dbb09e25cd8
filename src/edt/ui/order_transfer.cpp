#include "edt/ui/order_transfer.h"

#include "platform/base/not_built.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {

void combrowimportstext(const OrderTables& tables, TransferDirection) {
  notBuilt(tables.session().prompts(), "exporting and importing orders");
}

}  // namespace rvde
