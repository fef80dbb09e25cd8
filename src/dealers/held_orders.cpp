#include "dealers/held_orders.h"

#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

Table openHeldOrders(const Session& session) {
  const std::filesystem::path file = session.installation().gedtholddir / hrwom::table.name;
  return Table::open(file, {.buffered = true, .clock = &session.clock()});
}

void holdDealersOrders(Table& heldHeaders, std::string_view dealerNumber) {
  for (Row& order : heldHeaders.rowsWith(kxwom::FDEALERNO, std::string(dealerNumber))) {
    const std::string status = trim(order[fedtstatus]);
    if (!beginsWith(status, kInactiveHold)) order.set(fedtstatus, std::string(kInactiveHold) + status);
  }
}

void releaseDealersOrders(Table& heldHeaders, std::string_view dealerNumber) {
  for (Row& order : heldHeaders.rowsWith(kxwom::FDEALERNO, std::string(dealerNumber))) {
    const std::string status = trim(order[fedtstatus]);
    if (beginsWith(status, kInactiveHold)) order.set(fedtstatus, trim(restFrom(status, 6)));
  }
}

}  // namespace rvde
