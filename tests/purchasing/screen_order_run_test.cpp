/*
 * Runs comscreenpo over a sample plant and checks what it leaves behind: the supplier's files, the
 * marks on the order lines and the returned PurchaseRun. The fixture fixes the clock and saves one
 * work order; a test that alters the order saves it again, and the run then opens the order tables
 * for itself. Files and marks are read back from disk through Python, so a change that stayed in
 * memory would not pass.
 */
#include "purchasing/screen_order_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "purchasing/order_marks.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "supplier_csv.h"
#include "support/failing_writes.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

// Columns of the screen files, counted from 0.
constexpr size_t kOrder = 0;
constexpr size_t kNeeded = 2;
constexpr size_t kPoLine = 3;
constexpr size_t kSerial = 5;
constexpr size_t kModel = 7;
constexpr size_t kType = 11;
constexpr size_t kColour = 12;
constexpr size_t kMesh = 13;
constexpr size_t kSpreader = 15;
constexpr size_t kBatchId = 16;
constexpr size_t kRoute = 17;
constexpr size_t kCustomer = 18;

/// On Monday 21 December 2026, a boxed order of three white sliders and two patio doors, one of four panels.
class ScreenOrderRunTest : public testing::Test {
 protected:
  // The members below are built before this body runs, so the order and its lines already exist.
  // The fixed day decides the expected texts: 122126 in the file names and 12/24/2026 as the
  // needed date.
  ScreenOrderRunTest() {
    desk.clock.set(DateTime(Date(2026, 12, 21), 8, 0));
    order.header().set(fspecscrn, "B");
    order.header().set(fdistrib, "SND");
    for (Row* line : {&slider, &door, &wideDoor}) {
      line->set(fscreen, "H");
      line->set(faccy, "WHWH");
    }
    slider.set(fqty, 3);
    desk.save(order);
  }

  // Opens the tables anew for each run, so a second run in the same test meets the marks that the
  // first one stored.
  PurchaseRun runFor(const PurchaseSource& source) {
    const OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    return comscreenpo(set, source);
  }

  PurchaseRun runWorkOrder() { return runFor(PurchaseSource::of("WORKORDER", order.number())); }

  // Reads the line table in stored order. A line without a mark gives its serial, an equals sign
  // and nothing after it.
  std::vector<std::string> storedMarks() const {
    return storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FSCRN_PO");
  }

  static std::string serialOf(const Row& line) { return trim(line[fserialno]); }

  // Declaration order matters: the order is a reference obtained from the desk, and the lines are
  // added in the sequence in which the tests expect their rows and marks.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row slider = desk.addLine(order, {"3121", 48, 36});
  Row door = desk.addLine(order, {"3821", 72, 80});
  Row wideDoor = desk.addLine(order, {"3842", 144, 80});
};

TEST_F(ScreenOrderRunTest, AWorkOrderFillsTheDaysThreeFilesAndMarksItsLines) {
  const PurchaseRun run = runWorkOrder();

  ASSERT_EQ(run.problem, "");
  ASSERT_EQ(run.files.size(), 3u);
  EXPECT_EQ(run.files[0].path.filename(), "IQV122126.csv");
  EXPECT_EQ(run.files[1].path.filename(), "QV122126-BOXED.csv");
  EXPECT_EQ(run.files[2].path.filename(), "QV122126-PD.csv");
  EXPECT_EQ(run.count, 6) << "three sliders, one two-panel door and two screens of the four-panel one";

  EXPECT_EQ(readSupplierCsv(run.files[0].path).size(), 1u) << "nothing built in";
  const CsvRows boxed = readSupplierCsv(run.files[1].path);
  ASSERT_EQ(boxed.size(), 4u) << "an unbatched slider of three gets three screens";
  // The header is checked too; 19 fields make kCustomer, at 18, the last column.
  for (const auto& row : boxed) EXPECT_EQ(row.size(), 19u);
  const std::string sliderSerial = serialOf(slider) + " - 1";
  EXPECT_THAT(csvColumn(boxed, kOrder),
              ElementsAre("PO#", "QV122126-0BOXED", "QV122126-0BOXED", "QV122126-0BOXED"));
  EXPECT_THAT(csvColumn(boxed, kPoLine), ElementsAre("PoLine#", "1", "2", "3"));
  EXPECT_EQ(boxed[1][kNeeded], "12/24/2026");
  EXPECT_EQ(boxed[1][kSerial], sliderSerial);
  EXPECT_EQ(boxed[1][kType], "SLLIFT");
  EXPECT_EQ(boxed[1][kColour], "WHITE");
  EXPECT_EQ(boxed[1][kMesh], "ULTRA VUE");
  // The parts are month/day, batch and bin. An unbatched line has blanks on both sides of the
  // slash and zeros for the other two.
  EXPECT_EQ(boxed[1][kBatchId], "  /   - 0 - #0");
  EXPECT_EQ(boxed[1][kRoute], " SND");
  EXPECT_EQ(boxed[1][kCustomer], "DEMO        ");

  const CsvRows doors = readSupplierCsv(run.files[2].path);
  ASSERT_EQ(doors.size(), 4u) << "boxed patio doors go to the patio-door file";
  EXPECT_THAT(csvColumn(doors, kModel), ElementsAre("WinMod", "3821", "3842", "3842"));
  EXPECT_EQ(doors[1][kOrder], "QV122126-0PD");
  EXPECT_EQ(doors[1][kType], "PD1580");
  EXPECT_THAT(csvColumn(doors, kSpreader), ElementsAre("SpreaderBar", "", "XO", "OX"));
  // This is the first of the two screens of the four-panel door, told apart by the .1 after the
  // bin number.
  EXPECT_EQ(doors[2][kBatchId], "  /   - 0 - #0.1");
  EXPECT_THAT(storedMarks(), ElementsAre(serialOf(slider) + "=True", serialOf(door) + "=True",
                                         serialOf(wideDoor) + "=True"));

  // The lines are marked by now, yet the run still writes three files under new names. The first
  // order number has a 0 that its file name lacks (QV122126-0BOXED in QV122126-BOXED.csv); from
  // the second run on, the 1 stands in both.
  const PurchaseRun again = runWorkOrder();
  EXPECT_EQ(again.count, 0) << "ordered once";
  EXPECT_EQ(again.files.at(0).path.filename(), "IQV122126-1.csv");
  EXPECT_EQ(again.files.at(1).path.filename(), "QV122126-1BOXED.csv");
  EXPECT_EQ(again.files.at(2).path.filename(), "QV122126-1PD.csv");
  EXPECT_EQ(again.files.at(1).number, "QV122126-1BOXED");
}

TEST_F(ScreenOrderRunTest, TheScreenPiecesOfAUnitCarryTheNameOfTheirOrder) {
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  Row piece = set.screens().append();
  piece.set(kxwds::fserialno, slider[fserialno]);
  piece.set(kxwds::fwkorderno, order.number());
  // The run opens its own tables, so the piece must be committed before it starts.
  ASSERT_TRUE(set.screens().commit());

  ASSERT_EQ(runWorkOrder().problem, "");

  EXPECT_THAT(storedColumn(desk.session.gdatadir() / "kxwds.dbf", "FSERIALNO", "FEDIFNAME"),
              ElementsAre(serialOf(slider) + "=QV122126-0BOXED"));
}

TEST_F(ScreenOrderRunTest, ADeferredOrderIsCountedAndMarkedWithoutARow) {
  // The constructor has already saved the order with B, so the change needs a second save to reach
  // the run.
  order.header().set(fspecscrn, "D");
  desk.save(order);

  const PurchaseRun run = runWorkOrder();

  EXPECT_EQ(run.count, 6) << "every screen that qualifies";
  for (const SupplierFile& file : run.files) EXPECT_EQ(readSupplierCsv(file.path).size(), 1u);
  EXPECT_THAT(storedMarks(), ElementsAre(serialOf(slider) + "=True", serialOf(door) + "=True",
                                         serialOf(wideDoor) + "=True"));
}

TEST_F(ScreenOrderRunTest, ACombinationLineOrdersTheScreensOfEachUnitAndMarksBoth) {
  // The screen option is set on the units and not on this line, which still has to end up marked.
  Row mulled = desk.addLine(order, {"3020", 96, 48});
  mulled.set(faccy, "WHWH");
  Row left = desk.addUnit(order, mulled, {"3121", 48, 48});
  Row right = desk.addUnit(order, mulled, {"3010", 48, 48});  // a picture window has no screen
  left.set(fscreen, "H");
  right.set(fscreen, "H");
  desk.save(order);

  const PurchaseRun run = runWorkOrder();

  EXPECT_EQ(run.count, 7);
  const CsvRows boxed = readSupplierCsv(run.files.at(1).path);
  ASSERT_EQ(boxed.size(), 5u);
  // The number after the serial follows the row in the file, not the unit: three slider screens
  // come first, so this single screen is 4.
  EXPECT_EQ(boxed[4][kSerial], serialOf(left) + " - 4");
  // The unit without a screen stays unmarked although its line is marked.
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwow.dbf", "FSERIALNO", "FSCRN_PO"),
            (std::vector<std::string>{serialOf(left) + "=True", serialOf(right) + "="}));
  EXPECT_EQ(storedMarks().back(), serialOf(mulled) + "=True");
}

TEST_F(ScreenOrderRunTest, ABinRunOrdersEveryBinOfItsRowAndMarksTheLine) {
  ShopFloor floor(desk.session);
  // Three sliders starting at bin 26 of batch 4 fill bins 26, 27 and 28.
  floor.batch(slider[fserialno], {Date(2026, 12, 18), 4, 26});

  // The key is the date in eight characters, then batch and bin in three each. It names the middle
  // bin, and the run must still order 26 and 28.
  const PurchaseRun run = runFor(PurchaseSource::of("BATCH", "20261218  4 27"));

  ASSERT_EQ(run.problem, "");
  EXPECT_EQ(run.count, 3);
  const CsvRows boxed = readSupplierCsv(run.files.at(1).path);
  EXPECT_THAT(csvColumn(boxed, kBatchId),
              ElementsAre("BatchID", "12/18 - 4 - #26", "12/18 - 4 - #27", "12/18 - 4 - #28"));
  EXPECT_EQ(storedMarks().front(), serialOf(slider) + "=True");
  EXPECT_EQ(runFor(PurchaseSource::of("BATCH", "20261218  4 28")).count, 0) << "the line is marked whole";
}

TEST_F(ScreenOrderRunTest, AFileThatCannotBeWrittenLeavesNoneAndMarksNothing) {
  const FailingWrites failing(
      {.file = desk.session.installation().gscndir.string() + "/", .fault = FailingWrites::Fault::DiskFull});
  const PurchaseRun run = runWorkOrder();
  EXPECT_TRUE(run.files.empty());
  // The problem names the first file of the run.
  EXPECT_TRUE(contains(run.problem, "IQV122126.csv")) << run.problem;
  EXPECT_THAT(storedMarks(),
              ElementsAre(serialOf(slider) + "=", serialOf(door) + "=", serialOf(wideDoor) + "="));
  EXPECT_TRUE(std::filesystem::is_empty(desk.session.installation().gscndir));
}

TEST_F(ScreenOrderRunTest, AKeyOfAnotherLengthIsRefusedBeforeAnyFile) {
  // Seven characters are too few even for the date of a batch key.
  const PurchaseRun run = runFor(PurchaseSource::of("BATCH", "2026121"));
  EXPECT_TRUE(run.files.empty());
  EXPECT_NE(run.problem, "");
  EXPECT_TRUE(std::filesystem::is_empty(desk.session.installation().gscndir));
}

TEST_F(ScreenOrderRunTest, AnEmptyKindAsksForNothing) {
  // Unlike a key of the wrong length, a blank kind is no error, so the problem stays empty as
  // well.
  const PurchaseRun run = runFor(PurchaseSource::of(" ", "20261218"));
  EXPECT_TRUE(run.files.empty());
  EXPECT_EQ(run.problem, "");
  EXPECT_EQ(run.count, 0);
  EXPECT_TRUE(std::filesystem::is_empty(desk.session.installation().gscndir));
}

}  // namespace
}  // namespace rvde
