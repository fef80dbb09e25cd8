/*
 * Registers three figures: posting one acknowledgement among 10,000 waiting orders, writing a
 * 500-row workbook and opening the log viewer on 100,000 attempts. The lambdas run when the
 * harness measures a figure, not when the constants are constructed. Each lambda builds its own
 * fixture first and hands only the last step to the timer, so the filling of tables and sheets
 * never counts towards the median it answers.
 */
#include <stdexcept>

#include "documents/ui/confirmation_log.h"
#include "harness/figure.h"
#include "harness/table_fill.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
#include "platform/sheets/sheet.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "session/order_tables.h"
#include "support/project_folders.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// A save lists the order among 10,000 that wait for their acknowledgement.
const bench::Figure kPost("acks.post_ms", 20, [] {
  Workstation desk(sample::Kind::Plant);
  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  for (int i = 0; i < 10000; ++i) {
    Row row = pending.append();
    row.set(pendconf::fdealerno, "DEMO");
    row.set(pendconf::fwkorderno, std::to_string(100000 + i));
  }
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  // The one order is posted in all 20 runs, and nothing resets the table between them.
  return bench::timeRuns(20, [&] { static_cast<void>(postpendingconfirmation(order)); }).median();
});

// An order export of 500 rows as a workbook on the disk.
const bench::Figure kWorkbook("sheets.xls_ms", 150, [] {
  Sheet sheet;
  for (int column = 0; column < 21; ++column) sheet.columns.push_back({"f" + std::to_string(column)});
  sheet.columns[10].type = Value::Type::Number;
  for (int row = 0; row < 500; ++row) {
    std::vector<Value> cells(21, Value(std::string(40, 'x')));
    // Column 10 was declared a number above, so its cell has to replace the 40-character text that
    // fills the rest of the row.
    cells[10] = Decimal(row);
    sheet.rows.push_back(cells);
  }
  const ScratchFolder folder;
  return bench::timeRuns(10, [&] { writeSheet(sheet, SheetFormat::Excel5, folder / "order.xls"); }).median();
});

// The log viewer opens on 100,000 attempts, with the last one in view.
const bench::Figure kLogViewer("acks.log_open_ms", 100, [] {
  constexpr int kAttempts = 100'000;
  Workstation desk(sample::Kind::Plant);
  bench::fillTable(desk.session, confirmlog::table, kAttempts, [](Row& attempt, int index) {
    attempt.set(confirmlog::fdealerno, "DEMO");
    attempt.set(confirmlog::fwkorderno, std::to_string(100'000 + index));
    attempt.set(confirmlog::ftype, index % 3 == 0 ? "C" : "A");
    attempt.set(confirmlog::faction, "Auto-Email to orders@harborview.example");
  });
  User user;
  const auto open = [&] { user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); }); };
  // The stop goes before each timed opening and closes the viewer of the previous run. After the
  // ninth opening nothing has stopped it yet, so the grid can still be read below.
  const double milliseconds = bench::timeRuns(9, open, [&] { user.stop(); }).median();
  const std::string last = user.text("grdConfirmLog");
  user.stop();
  if (last != "DEMO") throw std::runtime_error("The log viewer did not open on the last attempt.");
  return milliseconds;
});

}  // namespace
}  // namespace rvde
