/*
 * Collects the orders that wait for production or for deferred screens into an in-memory table,
 * with the hours since each was acknowledged. When an order no longer waits, leaveWaitingList
 * removes its row from the list that the session's work in hand points to, if there is one.
 */
#include "orders/waiting_orders.h"

#include "orders/order_priority.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

constexpr int kScreensPending = 9;
constexpr int kSecondsInHour = 3600;

Rows headersWaitingFor(const Table& headers, WaitingFor what) {
  if (what == WaitingFor::Production) return headers.rowsWith(kxwom::FPRIORITY, priority::kNew);
  return headers.rows().where([](const Row& header) { return header[fdspri] == kScreensPending; });
}

}  // namespace

WaitingOrders listWaitingOrders(const OrderTables& tables, WaitingFor what) {
  const Session& session = tables.session();
  session.prompts().notice(
      what == WaitingFor::Production
          ? "Please wait while locating all Work Orders with a Priority of 999 ......"
          : "Please wait while locating all Deferred Screen Work Orders with a Priority of 9 ......");
  const Layout layout{
      fwkorderno, fdealerno, forddate, fjobname, fpono, fedt, fordtime, facktime, WaitingOrders::felapsed};
  // The clock is read once, so the hours of all rows are measured to the same moment.
  WaitingOrders list{what, session.clock().now(), Table::inMemory(layout, {&WaitingOrders::kOldestFirst, 1})};
  for (const Row& header : headersWaitingFor(tables.headers(), what)) {
    // The difference is in seconds: 5400 of them become 1.5 hours.
    const Decimal seconds = list.g999sessiontime - header[facktime];
    list.rows.append(header).set(WaitingOrders::felapsed, seconds / kSecondsInHour);
  }
  session.prompts().clearNotice();
  return list;
}

void leaveWaitingList(const OpenOrder& order) {
  Table* list = order.session().work().tmpcur;
  if (!list) return;
  const Row& header = order.header();
  const auto isThisOrder = [&](const Row& row) {
    return row[forddate] == header[forddate] && sameText(row[fwkorderno], header[fwkorderno]);
  };
  // Matches are gathered into a vector first, so that no row is removed while the index is still
  // being walked.
  for (Row row : list->rows(WaitingOrders::kOldestFirst).where(isThisOrder).toVector()) row.remove();
}

}  // namespace rvde
