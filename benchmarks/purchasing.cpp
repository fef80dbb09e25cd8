/*
 * Times the glass and screen purchase runs for one day's batch, and the view of scheduled screens,
 * on a plant of 20,000 one-line orders. The three figures share the workstation that plant() fills
 * on first use. fillPlant() writes headers, lines, batch rows and screen pieces, tied together by
 * the numbers that orderNumber() and serialOf() derive from the same index. A purchase run leaves
 * marks on what it has ordered, so the marks are reset before each timed run.
 */
#include <stdexcept>

#include "harness/figure.h"
#include "purchasing/aluminium_screen_order.h"
#include "purchasing/glass_order_run.h"
#include "purchasing/order_marks.h"
#include "purchasing/screen_order_run.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/database.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kOrders = 20'000;
constexpr int kBatchRows = 100'000;
constexpr int kUnitsOfTheDay = 400;
constexpr int kScreenPieces = 50'000;
// The same day as the Date(2027, 3, 2) that fillPlant() gives the first batch rows. Change both
// together, or the batch runs find nothing to order and throw.
constexpr std::string_view kDay = "20270302";

// The table is buffered, so appended rows need the commit in store() to reach it.
Table freshTable(const Session& session, const TableDefinition& definition) {
  return Table::create(session.gdatadir() / definition.name, definition.layout(), {},
                       {.buffered = true, .exclusive = true});
}

// Commits first and adds the tags afterwards, so that each index is built once over the finished
// rows.
void store(Table& table, const TableDefinition& definition) {
  if (!table.commit()) throw std::runtime_error("The plant's rows could not be stored.");
  for (const Tag& tag : definition.tags) table.addTag(tag);
}

std::string orderNumber(int index) {
  return std::to_string(300'000 + index);
}

std::string serialOf(int index) {
  return "S" + std::to_string(index);
}

/// A plant of one two-lite slider an order; the first 400 batched on 2 March 2027, the rest of the batch rows
/// on the days before.
void fillPlant(const Session& session) {
  Table headers = freshTable(session, kxwom::table);
  Table lines = freshTable(session, kxwot::table);
  for (int index = 0; index < kOrders; ++index) {
    Row header = headers.append();
    header.set(fwkorderno, orderNumber(index));
    header.set(fdealerno, "DEMO");
    header.set(fspecscrn, "N");
    Row line = lines.append();
    line.set(fwkorderno, orderNumber(index));
    line.set(fserialno, serialOf(index));
    line.set(fitemno, 1);
    line.set(fmodelno, "3121");
    line.set(fline, "QARN3");
    line.set(fqty, 1);
    line.set(fglass, 2);
    line.set(foperate, 1);
    line.set(forientn, "S");
    line.set(fhormfsize, 48);
    line.set(fvermfsize, 36);
    line.set(fscreen, "H");
    line.set(faccy, "WHWH");
    line.set(fcolor, "WH");
    line.set(fmfgplant, session.database().gplantcode);
  }
  store(headers, kxwom::table);
  store(lines, kxwot::table);

  Table batches = freshTable(session, kxbat::table);
  for (int index = 0; index < kBatchRows; ++index) {
    Row row = batches.append();
    const bool ofTheDay = index < kUnitsOfTheDay;
    // The batch rows go round the orders five times, so the first 400 orders have one row on the
    // day and four on other days. Index 20,005 is again order 300005, with an earlier date.
    const int line = index % kOrders;
    // Adding 0 to 59 days to 1 January 2027 ends at 1 March, so none of the other rows can fall on
    // the day being ordered. Index 400 gives 40 days, which is 10 February.
    row.set(kxbat::fbatchdate, ofTheDay ? Date(2027, 3, 2) : Date(2027, 1, 1) + index % 60);
    row.set(kxbat::fbatchno, 1 + index % 9);
    row.set(kxbat::fbinno, 1 + index % 40);
    row.set(kxbat::fbatched, 1);
    row.set(kxbat::fserialno, serialOf(line));
    row.set(kxbat::fserialno2, serialOf(line));
    row.set(kxbat::fwkorderno, orderNumber(line));
    row.set(kxbat::fmodelno, "3121");
  }
  store(batches, kxbat::table);

  Table pieces = freshTable(session, kxwds::table);
  for (int index = 0; index < kScreenPieces; ++index) {
    // 50,000 pieces over 20,000 lines give the first 10,000 lines three pieces and the others two.
    const int line = index % kOrders;
    Row piece = pieces.append();
    piece.set(kxwds::fwkorderno, orderNumber(line));
    piece.set(kxwds::fserialno, serialOf(line));
    piece.set(kxwds::fserialno2, serialOf(line));
    piece.set(kxwds::fprodtype, "WIND");
    piece.set(kxwds::fscreenclr, index % 2 == 0 ? "KS" : "WH");
    piece.set(kxwds::fschddate, Date(2027, 1, 4) + index % 30);
  }
  store(pieces, kxwds::table);
}

/// Made once for the figures that share it, and removed with its folder when the run ends.
Workstation& plant() {
  static Workstation desk(sample::Kind::Plant);
  // The comma expression calls fillPlant() for its effect and yields true, so the initialisation
  // of a static runs it exactly once, after desk exists. A plain call here would fill the plant
  // again for each figure.
  static const bool filled = (fillPlant(desk.session), true);
  static_cast<void>(filled);
  return desk;
}

double millisecondsOfBatchRun(PurchaseKind kind) {
  Session& session = plant().session;
  // Without this the second run would meet the marks of the first. The tables are opened for the
  // reset alone and closed again before the timed work opens its own.
  const auto reset = [&] {
    const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
    (void)resetBatchMarks({set.headers(), set.lines(), set.units(), set.companion(kxbat::table)}, kind, kDay);
  };
  return bench::timeRuns(
             3,
             [&] {
               const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
               const PurchaseSource source = PurchaseSource::of("BATCH", kDay);
               const PurchaseRun run =
                   kind == PurchaseKind::Glass ? comglasspo(set, source) : comscreenpo(set, source);
               // A run that orders nothing would be quick, so it counts as a failure and not as a
               // time.
               if (run.count == 0 || !run.problem.empty())
                 throw std::runtime_error("The run ordered nothing.");
             },
             reset)
      .median();
}

const bench::Figure kGlassBatch("purchasing.glass_batch_ms", 3000,
                                [] { return millisecondsOfBatchRun(PurchaseKind::Glass); });

const bench::Figure kScreenBatch("purchasing.screen_batch_ms", 1000,
                                 [] { return millisecondsOfBatchRun(PurchaseKind::Screens); });

const bench::Figure kScheduleView("purchasing.schedule_view_ms", 500, [] {
  Session& session = plant().session;
  // Opened once outside the timed work, unlike in the batch runs, so this figure covers the view
  // alone.
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  return bench::timeRuns(3, [&] { bench::keep(scheduledScreens(set, {})); }).median();
});

}  // namespace
}  // namespace rvde
