/*
 * Runs comglasspo on stored work orders and checks three results: the supplier's file, the count
 * of pieces with any problem text, and the marks left on lines or units. The fixture saves a
 * slider made at this plant; a test changes it, saves again, and runs by work order or by batch. A
 * marked line is not ordered again, so tests that order it twice reset the marks in between. The
 * order file is written before the marks, and the failure tests rely on that: a failed file leaves
 * no marks, while failed marks leave the file standing.
 */
#include "purchasing/glass_order_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/sash_sizes.h"
#include "geometry/stock_glass.h"
#include "platform/os/files.h"
#include "purchasing/order_marks.h"
#include "purchasing/purchase_order_front.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/business_constants.h"
#include "session/database.h"
#include "session/installation.h"
#include "supplier_csv.h"
#include "support/failing_writes.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

// Columns of the glass file, counted from 0.
constexpr size_t kOrder = 1;
constexpr size_t kNeeded = 3;
constexpr size_t kQuantity = 7;
constexpr size_t kBase = 16;
constexpr size_t kMisc = 31;
constexpr size_t kBarCode = 40;
constexpr size_t kModel = 41;

/// A plant's work order of one slider of two lites, one of them a sash, four of them, made at this plant; on
/// Friday 12 March 2027.
class GlassOrderRunTest : public testing::Test {
 protected:
  GlassOrderRunTest() {
    desk.clock.set(DateTime(Date(2027, 3, 12), 10, 0));
    line.set(fqty, 4);
    // The run buys glass for lines that name this plant's own code; without it the counts below
    // would be 0.
    line.set(fmfgplant, desk.session.database().gplantcode);
    desk.save(order);
  }

  // Opens a new set of tables for each run, so changes to the line or the header have to be saved
  // first.
  PurchaseRun runFor(const PurchaseSource& source) {
    const OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    return comglasspo(set, source);
  }

  // The number goes in with a leading blank, which the source has to accept.
  PurchaseRun runWorkOrder() { return runFor(PurchaseSource::of("WORKORDER", " " + order.number())); }

  // Gives serial=mark for each stored line. The mark has three states: nothing after "=" for a
  // line not yet touched, True once ordered, and False after a reset.
  std::vector<std::string> storedMarks() const {
    return storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FIGU_PO");
  }

  std::string serial() const { return trim(line[fserialno]); }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36});
};

TEST_F(GlassOrderRunTest, AWorkOrderGivesTheFixedAndTheSashLiteOfItsQuantityAndIsMarked) {
  const PurchaseRun first = runWorkOrder();

  ASSERT_EQ(first.problem, "");
  // The count is in pieces and not in rows: two lites for each of four windows make 8, written as
  // two rows of quantity 4.
  EXPECT_EQ(first.count, 8);
  ASSERT_EQ(first.files.size(), 1u);
  EXPECT_EQ(first.files[0].path.filename(), "VLM20270312.csv");
  const CsvRows rows = readSupplierCsv(first.files[0].path);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 44u);
  EXPECT_THAT(csvColumn(rows, kOrder), ElementsAre("PO#", "VLM20270312-1", "VLM20270312-1"));
  EXPECT_THAT(csvColumn(rows, kNeeded), ElementsAre("DateNeeded", "03/17/2027", "03/17/2027"));
  EXPECT_THAT(csvColumn(rows, kQuantity), ElementsAre("Qty", "4", "4"));
  EXPECT_EQ(rows[1][kMisc], "0/0 - 0  #0    ( " + serial() + " )") << "an unbatched line";
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=True"));

  // The marked line gives no pieces, but the run still writes a file and uses up the next suffix.
  const PurchaseRun again = runWorkOrder();
  EXPECT_EQ(again.count, 0);
  EXPECT_EQ(again.files[0].path.filename(), "VLM20270312-2.csv");
  EXPECT_EQ(readSupplierCsv(again.files[0].path).size(), 1u) << "the header alone";

  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  // The reset reports separately whether the order was found and whether the change was stored.
  const MarksReset reset = resetWorkOrderMarks(set.lines(), set.units(), PurchaseKind::Glass, order.number());
  EXPECT_TRUE(reset.found && reset.stored);
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=False"));
}

TEST_F(GlassOrderRunTest, OneBatchRowOfFourBinsGivesEachPieceItsBin) {
  ShopFloor floor(desk.session);
  // The batch entry names date, batch 7 and first bin 4. With a quantity of 4 the line fills bins
  // 4, 5, 6 and 7.
  floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});

  // The text is the date followed by the batch number padded to three characters; a bin, where
  // given, follows in the same width.
  const PurchaseRun run = runFor(PurchaseSource::of("BATCH", "20270302  7"));

  ASSERT_EQ(run.problem, "");
  EXPECT_EQ(run.count, 8);
  const CsvRows rows = readSupplierCsv(run.files.at(0).path);
  ASSERT_EQ(rows.size(), 9u);
  // In a batch, pieces are not gathered into one row: four bins with two lites each make eight
  // rows of quantity 1.
  EXPECT_THAT(csvColumn(rows, kQuantity), ElementsAre("Qty", "1", "1", "1", "1", "1", "1", "1", "1"));
  std::vector<std::string> bins;
  // In "3/2 - 7  #4" the bin is the character at index 10. This holds while month, day, batch and
  // bin have one digit each.
  for (size_t row = 1; row < rows.size(); ++row) bins.push_back(rows[row][kMisc].substr(10, 1));
  EXPECT_THAT(bins, ElementsAre("4", "4", "5", "5", "6", "6", "7", "7"));
  EXPECT_EQ(rows[1][kMisc], "3/2 - 7  #4    ( " + serial() + " )");
  EXPECT_TRUE(rows[1][kBarCode].starts_with("G202732")) << rows[1][kBarCode];
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=True"));
  EXPECT_EQ(runFor(PurchaseSource::of("BATCH", "20270302  7")).count, 0) << "ordered once";
}

TEST_F(GlassOrderRunTest, ABinRunOrdersThatBinAndMarksTheWholeLine) {
  ShopFloor floor(desk.session);
  floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});

  const PurchaseRun run = runFor(PurchaseSource::of("BATCH", "20270302  7  6"));

  // One window lies in bin 6, and its two lites are the whole order.
  EXPECT_EQ(run.count, 2);
  const CsvRows rows = readSupplierCsv(run.files.at(0).path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][kMisc], "3/2 - 7  #6    ( " + serial() + " )") << "the requested bin";
  // The mark belongs to the line and not to a bin, so it is set although bins 4, 5 and 7 were not
  // ordered.
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=True"));
}

TEST_F(GlassOrderRunTest, LinesWithBlindsOrOfTheOtherPlantAreLeftUnmarked) {
  // The second spelling has blanks and small letters, so neither padding nor case may turn the
  // other plant's code into this one.
  for (const char* plant : {"CRV", " crv "}) {
    line.set(fmfgplant, plant);
    desk.save(order);
    const PurchaseRun run = runWorkOrder();
    EXPECT_EQ(run.count, 0) << plant;
    EXPECT_THAT(storedMarks(), ElementsAre(serial() + "="));
  }
  // Puts the right plant back, so that the blind alone keeps the line out. Below, the blind is
  // cleared in the same way before the plant is emptied.
  line.set(fmfgplant, desk.session.database().gplantcode);
  line.set(fblind, "B");
  desk.save(order);
  EXPECT_EQ(runWorkOrder().count, 0);
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "="));
  line.set(fblind, "");
  line.set(fmfgplant, "");
  desk.save(order);
  EXPECT_EQ(runWorkOrder().count, 0) << "a line that names no plant is not made here";
}

TEST_F(GlassOrderRunTest, ALineThatNamesNoMakingPlantGetsNoGlassInEitherRun) {
  // Only a line made at this plant, by its own code, has its glass bought here.
  line.set(fmfgplant, "");
  desk.save(order);
  ShopFloor(desk.session).batch(line[fserialno], {Date(2027, 3, 2), 7, 4});

  const PurchaseRun byBatch = runFor(PurchaseSource::of("BATCH", "20270302  7"));
  EXPECT_EQ(byBatch.count, 0);
  EXPECT_EQ(readSupplierCsv(byBatch.files.at(0).path).size(), 1u) << "the header alone";
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "="));

  // After the reset the mark reads False, the state in which a line may be ordered again, so the
  // missing plant is what keeps the work order run from buying.
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  (void)resetWorkOrderMarks(set.lines(), set.units(), PurchaseKind::Glass, order.number());
  const PurchaseRun byOrder = runWorkOrder();
  EXPECT_EQ(byOrder.count, 0);
  EXPECT_EQ(readSupplierCsv(byOrder.files.at(0).path).size(), 1u) << "the header alone";
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=False")) << "as the reset left it";
}

TEST_F(GlassOrderRunTest, PreserveGoesOnUnlessTheOrderRefusesIt) {
  order.header().set(fnopresv, true);
  line.set(fpreserve, false);
  desk.save(order);
  const PurchaseRun refused = runWorkOrder();
  const CsvRows rows = readSupplierCsv(refused.files.at(0).path);
  // Index 35 counts from 0. The header's refusal keeps the film out of the file as well as out of
  // the stored line.
  EXPECT_EQ(rows.at(1).at(35), "") << "Pr-Out";
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FPRESERVE"),
            std::vector<std::string>{serial() + "=False"});

  order.header().set(fnopresv, false);
  desk.save(order);
  // The first run marked the line, so its mark is cleared before the second run. The set is opened
  // after that run to read the marks it stored.
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  (void)resetWorkOrderMarks(set.lines(), set.units(), PurchaseKind::Glass, order.number());
  (void)runWorkOrder();
  // The run stores the setting itself: the line was saved with False and comes back True.
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FPRESERVE"),
            std::vector<std::string>{serial() + "=True"});
}

TEST_F(GlassOrderRunTest, AnOrderWhoseLogTurnedPreserveOffKeepsItsLinesAsTheyAre) {
  // The header's refusal flag is not set here, so this log entry is what keeps the run from
  // turning the setting on.
  order.header().set(ftranlog, "12/01/2026 Preserve setting from Yes to No\r");
  line.set(fpreserve, false);
  desk.save(order);
  (void)runWorkOrder();
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FPRESERVE"),
            std::vector<std::string>{serial() + "=False"});
}

TEST_F(GlassOrderRunTest, LinesWhoseHeaderIsGoneStillGetPreserveBeforeTheirGlassIsOrdered) {
  line.set(fpreserve, false);
  desk.save(order);
  {
    // The block ends the life of this set before the run opens its own. The removal takes effect
    // through the commit, and the order's lines stay.
    OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    Row header = *set.header(order.number());
    header.remove();
    ASSERT_TRUE(set.headers().commit());
  }
  const PurchaseRun run = runWorkOrder();
  EXPECT_EQ(run.count, 8);
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FPRESERVE"),
            std::vector<std::string>{serial() + "=True"})
      << "no log turned it off";
}

TEST_F(GlassOrderRunTest, ANonIguModelHasItsNotchMemoRebuiltOneLineARow) {
  line.set(fgnotch, "old notes");
  desk.save(order);
  (void)runWorkOrder();
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  const std::string memo = (*set.line(serial()))[fgnotch];
  EXPECT_TRUE(memo.starts_with("FIXED: ")) << memo;
  // One carriage return ends each row, and two lites make two rows. The old text is replaced,
  // since the memo now begins with "FIXED: ".
  EXPECT_EQ(occurrencesOf("\r", memo), 2);
  EXPECT_TRUE(contains(memo, "\rSASH: ")) << memo;
}

TEST_F(GlassOrderRunTest, TheNotchMemoKeepsTheUnitsNotchesAlsoForALiteWithoutBars) {
  Row unit = desk.addLine(order, {"IGU", 30, 40});
  unit.set(fmfgplant, desk.session.database().gplantcode);
  unit.set(fsashgrid, "CM");
  // Stored as one entry per row with semicolons. In the memo the two become a single row, "V=5.5
  // H=7.25", with four blanks between them and no semicolons.
  unit.set(fgnotch, "V=5.5;\rH=7.25;\r");
  desk.save(order);
  (void)runWorkOrder();
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  const std::string memo = (*set.line(trim(unit[fserialno])))[fgnotch];
  EXPECT_TRUE(contains(memo, "FIXED: V=5.5    H=7.25\r")) << memo;
}

TEST_F(GlassOrderRunTest, AMulledLineOrdersEachSubUnitAndMarksThemAlone) {
  Row mulled = desk.addLine(order, {"3020", 72, 48});
  mulled.set(fmfgplant, desk.session.database().gplantcode);
  Row left = desk.addUnit(order, mulled, {"3010", 36, 48});
  Row right = desk.addUnit(order, mulled, {"3010", 36, 48});
  // The units have quantities of their own and one lite each, so the run counts 2 + 3 = 5 pieces
  // in two rows.
  left.set(fqty, 2);
  right.set(fqty, 3);
  // Marks the fixture's slider as already ordered, which keeps its lites out of the file and
  // leaves the mulled units alone in it.
  line.set(figu_po, true);
  desk.save(order);

  const PurchaseRun run = runWorkOrder();

  EXPECT_EQ(run.count, 5);
  const CsvRows rows = readSupplierCsv(run.files.at(0).path);
  EXPECT_THAT(csvColumn(rows, kQuantity), ElementsAre("Qty", "2", "3"));
  // The unit's own model comes first and the model of the mulled line follows in brackets.
  EXPECT_THAT(csvColumn(rows, kModel), ElementsAre("Model", "3010 (3020)", "3010 (3020)"));
  EXPECT_THAT(storedColumn(desk.session.gdatadir() / "kxwow.dbf", "FSERIALNO", "FIGU_PO"),
              ElementsAre(trim(left[fserialno]) + "=True", trim(right[fserialno]) + "=True"));
  EXPECT_THAT(storedColumn(desk.session.gdatadir() / "kxwot.dbf", "FSERIALNO", "FIGU_PO"),
              ElementsAre(serial() + "=True", trim(mulled[fserialno]) + "="));
}

TEST_F(GlassOrderRunTest, AWindowWithoutASizeIsNeitherOrderedNorMarked) {
  // As a bay's units, which have no size until someone sizes them: a lite of no size cannot be made.
  Row unsized = desk.addLine(order, {"3121", 0, 0});
  unsized.set(fmfgplant, desk.session.database().gplantcode);
  desk.save(order);

  const PurchaseRun run = runWorkOrder();

  // The 8 pieces are those of the fixture's slider: the line without a size adds nothing to the
  // count and does not stop the run.
  EXPECT_EQ(run.count, 8);
  // The skipped line is named by order number and item number; as the second line of the order it
  // reads " - 2" in the message below.
  EXPECT_THAT(run.unsized, ElementsAre(order.number() + " - " + std::to_string(unsized[fitemno])));
  const CsvRows rows = readSupplierCsv(run.files.at(0).path);
  EXPECT_EQ(rows.size(), 3u) << "the heading and the sized slider's two lites";
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=True", trim(unsized[fserialno]) + "="));
  EXPECT_THAT(runMessage(PurchaseKind::Glass, true, run).text,
              testing::HasSubstr("Not ordered, without a glass size yet: " + order.number() + " - 2"));
}

TEST_F(GlassOrderRunTest, AStockFixedLiteLeavesTheSashRowAlone) {
  // The slider's fixed lite as the run will size it, put in the plant's stock.
  {
    OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
    Row sized = *set.line(serial());
    // The run turns this on for an order that does not refuse it, so the lite compared with the
    // stock must have it too.
    sized.set(fpreserve, true);
    comsashsizes(desk.session, sized);
    comglassizes(desk.session, sized);
    comglasstrength(desk.session, *set.headerOf(sized), sized);
    const StockLite lite = StockLite::of(sized, Lite::Fixed);
    Row stock = desk.changeReference(ztstkglass::table).append();
    const auto flag = [](bool on) { return on ? "T" : "F"; };
    stock.set(ztstkglass::fmanuf, gigvendor);
    stock.set(ztstkglass::fglassty, lite.glassType);
    // A lite with a blank spacer is entered in the stock as SS.
    stock.set(ztstkglass::fglspacer, isBlank(lite.spacer) ? "SS" : lite.spacer);
    stock.set(ztstkglass::flowe, lite.lowE);
    stock.set(ztstkglass::fargon, flag(lite.argon));
    stock.set(ztstkglass::fkargon, flag(lite.krypton));
    stock.set(ztstkglass::fgridpattn, lite.gridPattern);
    stock.set(ztstkglass::fpreserve, "T");
    stock.set(ztstkglass::fbreather, flag(lite.breather));
    stock.set(ztstkglass::ftmprd, flag(lite.tempered));
    stock.set(ztstkglass::fwidth, lite.width);
    stock.set(ztstkglass::fheight, lite.height);
    stock.set(ztstkglass::fgloa, lite.thickness);
    stock.set(ztstkglass::fglstr, lite.strength);
    stock.set(ztstkglass::fglovride, lite.override);
    stock.set(ztstkglass::filt, flag(lite.innerTempered));
    stock.set(ztstkglass::fpartno, "IG-STOCK");
    // Makes sure the stock row really matches the lite. Without this, a wrong field above would
    // show up later as an unexplained count of 8.
    ASSERT_TRUE(checkforstockglass(desk.session, lite).has_value());
    // Drops the values worked out on this row, so that the run starts from the line as it was
    // saved and does its own sizing.
    set.revert();
  }

  const PurchaseRun run = runWorkOrder();

  // Four sashes remain to be bought; the four fixed lites come from stock and are not counted.
  EXPECT_EQ(run.count, 4);
  const CsvRows rows = readSupplierCsv(run.files.at(0).path);
  ASSERT_EQ(rows.size(), 2u) << "the sash row alone";
  // Opened after the run, to compare the file with the sash width that the run stored in the line.
  OrderTables set = OrderTables::open(desk.session, OrderKind::WorkOrder);
  EXPECT_EQ(rows[1][kBase], supplierSize((*set.line(serial()))[fhorgl2]));
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "=True"));
}

TEST_F(GlassOrderRunTest, MarksThatCannotBeStoredNameTheFileThatHoldsTheirUnits) {
  // Declared outside the block so that it outlives the fault, which ends before the file and the
  // marks are read back.
  PurchaseRun run;
  {
    // The fault names the table of lines, so the order file itself can still be written.
    const FailingWrites failing({.file = "kxwot", .fault = FailingWrites::Fault::DiskFull});
    run = runWorkOrder();
  }
  // The file stays in the result although there is a problem text: the pieces are on order, and
  // the text tells which file holds the unmarked units.
  ASSERT_EQ(run.files.size(), 1u);
  EXPECT_EQ(readSupplierCsv(run.files[0].path).size(), 3u) << "the order stands";
  EXPECT_THAT(run.problem, testing::HasSubstr("VLM20270312.csv"));
  EXPECT_THAT(run.problem, testing::HasSubstr("could not be marked"));
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "="));
}

TEST_F(GlassOrderRunTest, AFileThatCannotBeWrittenMarksNothingAndIsNamed) {
  // The fault names the folder for glass orders, so the run fails at its file, before the marks.
  const FailingWrites failing(
      {.file = desk.session.installation().gigudir.string() + "/", .fault = FailingWrites::Fault::DiskFull});
  const PurchaseRun run = runWorkOrder();
  EXPECT_EQ(run.count, 0);
  EXPECT_TRUE(run.files.empty());
  EXPECT_TRUE(contains(run.problem, "VLM20270312")) << run.problem;
  EXPECT_THAT(storedMarks(), ElementsAre(serial() + "="));
  // The folder must hold nothing, not even a partly written file; any entry found is reported by
  // its path.
  for (const auto& entry : std::filesystem::directory_iterator(desk.session.installation().gigudir))
    ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(GlassOrderRunTest, AnEmptyKindWritesNoFile) {
  // A source without a kind selects nothing. Unlike a run that finds no glass to order, it writes
  // no header file, and this is not reported as a problem.
  const PurchaseRun run = runFor(PurchaseSource::of("", "20270302"));
  EXPECT_TRUE(run.files.empty());
  EXPECT_EQ(run.problem, "");
  EXPECT_TRUE(std::filesystem::is_empty(desk.session.installation().gigudir));
}

}  // namespace
}  // namespace rvde
