/*
 * Reopens an order whose entry stopped before it had a dealer, or tells the user why it can't be
 * reopened. Permission is tested first, then the record lock, and either refusal ends in a message
 * and an empty result. The header is not tested for a missing dealer here, so callers must pass
 * only such headers.
 */
#include "orders/unfinished_entry.h"

#include "orders/order_access.h"
#include "orders/order_commit.h"
#include "platform/base/format.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {

std::optional<OpenOrder> resumeUnfinishedEntry(const OrderTables& tables, const Row& header,
                                               const OrderAccess& access) {
  Prompts& prompts = tables.session().prompts();
  const std::string kind = properCase(doctypeOf(tables.kind()));
  const std::string number = trim(header[fwkorderno]);
  if (!access.mayCreateOrders()) {
    prompts.tell(" Sorry!",
                 fmt::format("{} {} has no dealer: its entry ended before one was given.\r\r"
                             "A user who enters orders can give it a dealer or delete it.\r",
                             kind, number),
                 Icon::Stop);
    return std::nullopt;
  }
  // Opened only after the permission test, so a user who may not create orders never gets as far
  // as the lock.
  OpenOrder order(tables, header);
  if (!passedrecordlock(order)) {
    prompts.tell(
        "Record Lock",
        fmt::format("{} {} has no dealer yet and is being entered at another workstation.\r", kind, number),
        Icon::Stop);
    return std::nullopt;
  }
  prompts.tell("Unfinished " + kind,
               fmt::format("{} {} has no dealer: its entry ended before one was given.\r\r"
                           "Enter its dealer to go on with it, or leave it with [F12] Exit to delete it.\r",
                           kind, number),
               Icon::Warning);
  // Set only once the lock is held, so a refused order is never marked as a new one in edit mode.
  order.state().ginputaction = InputAction::New;
  order.state().geditmode = true;
  return order;
}

}  // namespace rvde
