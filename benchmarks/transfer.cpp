#include "edt/transfer_run.h"
#include "harness/figure.h"
#include "harness/table_fill.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/order_tables.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// Opens the transfer form's list of orders on a database of 100,000 work orders.
const bench::Figure kOpen("transfer.open_ms", 300, [] {
  Workstation desk;
  bench::fillTable(desk.session, kxwom::table, 100'000, [](Row& header, int index) {
    header.set(fwkorderno, std::to_string(200'000 + index));
    header.set(fdealerno, "DEMO");
    header.set(fpono, "PO " + std::to_string(index));
  });
  const OrderTables orders = OrderTables::open(desk.session, OrderKind::WorkOrder);
  return bench::timeRuns(3, [&] { const TransferRun run(orders); }).median();
});

}  // namespace
}  // namespace rvde
