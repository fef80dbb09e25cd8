/*
 * Takes orders out to transfer files and back in, starting from a database with one saved quote
 * and one saved work order. The fixture writes each order to a file of its own, and the first test
 * reads both files into the quote tables, marks the rows and imports them. The second test needs
 * none of those files; it checks proposed names, typed names, the empty summary and the remembered
 * folders.
 */
#include "edt/transfer_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

/// The quotes of a dealer's database, with a transfer file that holds a quote and a work order.
struct TransferRunTest : ::testing::Test {
  Workstation desk;
  ScratchFolder drive;
  OpenOrder& quote = desk.newOrder(OrderKind::Quote);
  OpenOrder& workOrder = desk.newOrder(OrderKind::WorkOrder);

  TransferRunTest() {
    desk.addLine(quote);
    desk.save(quote);
    desk.addLine(workOrder);
    desk.save(workOrder);
    mark(desk.tables(OrderKind::Quote), quote.number(), drive / "quote.txt");
    mark(desk.tables(OrderKind::WorkOrder), workOrder.number(), drive / "order.txt");
  }

  // The fprinted flag is the selection, so it is set on every row, true just for the wanted
  // number, and one order reaches the file. A failed ASSERT leaves only this function; the
  // constructor carries on.
  static void mark(const OrderTables& orders, std::string_view number, const fs::path& file) {
    TransferRun run(orders);
    for (Row row : run.exportRows()) row.set(fprinted, trim(row[fwkorderno]) == number);
    TransferOutcome outcome;
    ASSERT_TRUE(run.exportMarked(file, outcome));
    ASSERT_EQ(outcome.rows.size(), 1u);
  }
};

TEST_F(TransferRunTest, ImportsBecomeTheFormsKindButAreCountedByTheirOwn) {
  TransferRun run(desk.tables(OrderKind::Quote));
  run.readFiles({drive / "quote.txt", drive / "order.txt"});
  ASSERT_EQ(run.importRows(false).size(), 2u);
  const std::vector<Row> quotesOnly = run.importRows(true);
  ASSERT_EQ(quotesOnly.size(), 1u);
  EXPECT_EQ(quotesOnly[0][frefno], "QUOTE");

  std::vector<Row> all = run.importRows(false);
  for (Row& row : all) row.set(fprinted, true);
  const TransferOutcome outcome = run.importMarked(all);
  EXPECT_EQ(outcome.quotes, 1);
  EXPECT_EQ(outcome.workOrders, 1);
  // Results follow the order of the files read, so index 1 is the work order.
  EXPECT_THAT(outcome.rows[1].result, testing::StartsWith("Work Order " + workOrder.number() +
                                                          " imported into the Quote Order Entry System"));
  EXPECT_EQ(
      run.summary(outcome, TransferDirection::In),
      "1 Quote transfered.\r1 Work Order transfered.\r\rImported from the Transfer Database\rto the Order "
      "Entry System as Quotes.\r\rDo you want to print this information?\r");
  const OrderTables& quotes = desk.tables(OrderKind::Quote);
  // The fixture's own quote is in this table too, with a blank fdlorderno, so the 2 are the
  // imports alone.
  EXPECT_EQ(quotes.headers().rows().where([&](const Row& row) { return !isBlank(row[fdlorderno]); }).count(),
            2);
}

TEST_F(TransferRunTest, AnExportFileIsNamedAsTypedWithoutPointsOrBlanks) {
  const TransferRun run(desk.tables(OrderKind::Quote));
  EXPECT_EQ(run.proposedName(), "QMT_IET_20260310-0930-00");
  // The outer blanks go, the inner one becomes a hyphen and the typed point is dropped before .txt
  // is added.
  EXPECT_EQ(TransferRun::exportFile(drive.path(), " my file.txt "), drive / "my-filetxt.txt");
  EXPECT_EQ(run.summary({}, TransferDirection::Out), "Nothing was selected for transfer!\r");
  EXPECT_EQ(run.startingFolder(TransferDirection::Out).empty(), false);
  run.rememberFolder(TransferDirection::Out, drive.path());
  EXPECT_EQ(run.startingFolder(TransferDirection::Out), drive.path());
  // Each direction has its own memory: remembering Out leaves In empty.
  EXPECT_EQ(run.rememberedFolder(TransferDirection::In), fs::path());
}

}  // namespace
}  // namespace rvde
