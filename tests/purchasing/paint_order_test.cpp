/*
 * Checks the paint purchase order from stored order to CSV file, both when it is written for one
 * order and when the sweep looks for orders itself. The fixture saves one work order and makes the
 * target folder; the tests then read back the file, the prompts shown and the order's stored mark.
 * Two tests call the list functions directly with made-up items. The sweep tests first put a line
 * through ShopFloor, because the sweep passes over an order that is not yet produced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "purchasing/paint_order_list.h"
#include "purchasing/paint_order_run.h"
#include "purchasing/purchase_order_settings.h"
#include "schema/order_fields.h"
#include "supplier_csv.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

/// A work order of an unpainted slider, three bronze double-hung windows and a TEVR2 combination of a slider
/// and a picture window, two of it, whose screens are bronze.
class PaintOrderTest : public testing::Test {
 protected:
  // The units must be added before the save, since the runs under test get just the session and an
  // order number and so depend on what was stored.
  PaintOrderTest() {
    paint(plain, "QARN3", "NNNN", "");
    paint(hung, "TEVR4", "BZ", "");
    paint(combination, "TEVR2", "BZWH", "ZS");
    hung.set(fqty, 3);
    combination.set(fqty, 2);
    desk.addUnit(order, combination, {"4121", 36, 48});
    desk.addUnit(order, combination, {"4010", 36, 48});
    desk.save(order);
    makeFolder(folder);
  }

  // The finish holds the outside code in its first two letters and the inside code in the next
  // two: BZWH prints as Bronze outside and White inside, and BZ alone leaves the inside text
  // empty.
  static void paint(Row& line, const char* productLine, const char* finish, const char* screen) {
    line.set(fline, productLine);
    line.set(faccy, finish);
    line.set(fcolor, "WH");
    line.set(fscreenclr, screen);
  }

  std::filesystem::path fileNamed(const std::string& name) const { return folder / name; }

  // The members below build on one another in this order: the order comes from desk, the lines
  // from the order, the folder from the session and the stem from the order's number. Moving one
  // above its source would read an object that is not yet constructed.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  // The order in which lines are added sets their item numbers: this one is item 1, hung is 2 and
  // combination is 3, whose units become 3.10 and 3.20.
  Row plain = desk.addLine(order, {"3121", 48, 36});
  Row hung = desk.addLine(order, {"4622", 30, 50});
  Row combination = desk.addLine(order, {"4120", 72, 48});
  const std::filesystem::path folder = paintOrderFolder(desk.session);
  const std::string stem = "PAINT PO " + order.number();
};

TEST_F(PaintOrderTest, TheFileListsLinesThenUnitsThenTheScreensByTheirColour) {
  (void)writePaintOrderOf(desk.session, order.number(), false);

  const std::filesystem::path file = fileNamed(stem + ".csv");
  ASSERT_THAT(desk.prompts.titles(), testing::SizeIs(1));
  EXPECT_EQ(desk.prompts.messages.at(0).text,
            "The Simplified Paint PO has been copied to:\r\r\"" + file.string() + "\"");
  EXPECT_EQ(desk.prompts.messages.at(0).icon, Icon::None);  // an OK box, no icon
  const CsvRows rows = readSupplierCsv(file);
  const std::string number = order.number();
  // Item 1 is unpainted and has no row. The fui column is width plus height, 30 + 50 = 80.00 and
  // 36 + 48 = 84.00, and stays empty for the combination itself. Screens total 3 for the three
  // hung windows and 2 for the two combinations, as the picture window has none.
  EXPECT_THAT(
      rows, ElementsAre(ElementsAre("fwkorderno", "fitemnon", "fmodelno", "fcolor", "fqty", "fui", "fouttext",
                                    "fintext"),
                        ElementsAre(number, "2.00", "4622", "WH", "3", "80.00", "BZ - Bronze", ""),
                        ElementsAre(number, "3.00", "4120", "WH", "2", "", "BZ - Bronze", "WH - White"),
                        ElementsAre(number, "3.10", "4121", "WH", "2", "84.00", "BZ - Bronze", "WH - White"),
                        ElementsAre(number, "3.20", "4010", "WH", "2", "84.00", "BZ - Bronze", "WH - White"),
                        ElementsAre(number, "999.00", "WIN Screens", "", "3", "", "Unpainted Screens", ""),
                        ElementsAre(number, "999.00", "WIN Screens", "", "2", "", "BZ - Bronze", "")));
  // The raw text is checked as well, because the parsed rows no longer show the quoting or the
  // line ends: header names, item number and quantity stand bare, the other values are quoted.
  EXPECT_TRUE(readFile(file).starts_with("fwkorderno,fitemnon,"));
  EXPECT_THAT(
      readFile(file),
      testing::HasSubstr("\"" + number + "\",2.00,\"4622\",\"WH\",3,\"80.00\",\"BZ - Bronze\",\"\"\r\n"));

  (void)writePaintOrderOf(desk.session, order.number(), false);
  (void)writePaintOrderOf(desk.session, order.number(), false);
  // The first run took the plain name, so the two later ones get (1) and (2) and no earlier file
  // is overwritten.
  EXPECT_TRUE(std::filesystem::exists(fileNamed(stem + "(1).csv")));
  EXPECT_TRUE(std::filesystem::exists(fileNamed(stem + "(2).csv")));
}

TEST_F(PaintOrderTest, PatioDoorsGroupTheirPaintedScreensAndDropTheUnpainted) {
  std::vector<PaintedItem> list(3);
  for (PaintedItem& row : list) {
    row.order = "123456";
    row.model = "3821";
    row.frameColour = "WH";
    row.outsideCode = "FG";
    row.outsideText = "FG - Forest Green";
    row.quantity = 1;
    row.screensPerUnit = 1;
  }
  list[0].itemText = "1";
  list[0].screenColour = "GP";
  list[0].stockScreen = true;  // a stock screen in graphite is bought bronze
  list[1].itemText = "2";
  list[1].screenColour = "WH";  // the frame's own colour
  list[2].itemText = "10";
  list[2].screenColour = "GP";
  // The screen rows are appended to the same list: three items plus one total make four. Item 2
  // adds nothing, and item 1 gives 1 unit times 1 screen.
  addPaintScreens(list, true);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3].model, "PDR Screens");
  EXPECT_EQ(list[3].outsideText, "BZ - Bronze");
  EXPECT_EQ(list[3].quantity, 1) << "the unpainted GP of item 10 forms no row";
}

TEST_F(PaintOrderTest, ScreensPerUnitFollowTheModelsClass) {
  // The second argument counts just for some models: given 2, the 4132, 4632 and 3842 return 2 but
  // the 4622 returns 1. GARDEN and ADDMULL give 0 even when passed 1.
  EXPECT_EQ(paintScreensPerUnit("4010", 0), 0);
  EXPECT_EQ(paintScreensPerUnit("4132", 2), 2);
  EXPECT_EQ(paintScreensPerUnit("4632", 2), 2);
  EXPECT_EQ(paintScreensPerUnit("4622", 2), 1);
  EXPECT_EQ(paintScreensPerUnit("3842", 2), 2);
  EXPECT_EQ(paintScreensPerUnit("GARDEN", 1), 0);
  EXPECT_EQ(paintScreensPerUnit("ADDMULL", 1), 0);
}

TEST_F(PaintOrderTest, AFolderThatCannotTakeTheFileGivesNoMessage) {
  // This remove deletes a directory only while it is empty, so it has to come before anything is
  // written.
  std::filesystem::remove(folder);
  EXPECT_FALSE(writePaintOrderOf(desk.session, order.number(), false));
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_THAT(desk.prompts.logLines, testing::Contains(testing::HasSubstr(stem + ".csv")));
}

TEST_F(PaintOrderTest, AnOrderOfOtherProductLinesGivesNoFileAndNoMessage) {
  // The finishes stay painted; changing the product line is enough to drop both rows. Pointers are
  // used so that the fixture's own rows change, and the save below makes the run see it.
  for (Row* line : {&hung, &combination}) line->set(fline, "QARN7");
  desk.save(order);
  (void)writePaintOrderOf(desk.session, order.number(), false);
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(PaintOrderTest, TheSweepOrdersProducedOrdersOnceAndMarksThem) {
  sweepPaintOrders(desk.session);
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "not produced yet";

  ShopFloor floor(desk.session);
  const std::vector<Bin> bins = floor.batch(hung[fserialno], {Date(2027, 3, 2), 7, 1});
  sweepPaintOrders(desk.session);
  EXPECT_TRUE(std::filesystem::exists(fileNamed(stem + ".csv")));
  EXPECT_TRUE(desk.prompts.messages.empty()) << "quietly";
  // Read from the table file on disk, so the mark is known to be stored and not just held in
  // memory.
  EXPECT_EQ(storedColumn(desk.session.gdatadir() / "kxwom.dbf", "FWKORDERNO", "FBOLEVEL"),
            std::vector<std::string>{order.number() + "=PP"});

  sweepPaintOrders(desk.session);
  // The plain name is already taken, so a second order for the same work would show up as a (1)
  // file.
  EXPECT_FALSE(std::filesystem::exists(fileNamed(stem + "(1).csv"))) << "marked PP";
}

TEST_F(PaintOrderTest, AfterAnOrderWithNothingToPaintTheSweepTotalsScreensInItemNumberOrder) {
  // The first order swept is produced but has nothing painted, so it writes no file.
  for (Row* line : {&hung, &combination}) line->set(fline, "QARN7");
  desk.save(order);
  ShopFloor floor(desk.session);
  (void)floor.batch(hung[fserialno], {Date(2027, 3, 2), 7, 1});

  // The next has ten lines, of which items 2 and 10 are painted and have screens of two colours.
  OpenOrder& next = desk.newOrder(OrderKind::WorkOrder);
  std::vector<Row> lines;
  for (int item = 1; item <= 10; ++item) {
    lines.push_back(desk.addLine(next, {"4622", 30, 50}));
    paint(lines.back(), "QARN3", "NNNN", "");
  }
  // Index 1 is item 2 and index 9 is item 10. Compared as text, 10 would come before 2, so this
  // pair shows whether items are ordered by number.
  paint(lines[1], "TEVR4", "BZ", "");
  paint(lines[9], "TEVR4", "BZ", "ZS");
  desk.save(next);
  (void)floor.batch(lines[1][fserialno], {Date(2027, 3, 2), 7, 2});
  // An assertion that stops the test, because with the orders swept the other way round the result
  // would say nothing about what an empty order leaves behind.
  ASSERT_LT(order.number(), next.number()) << "swept first";

  sweepPaintOrders(desk.session);

  const CsvRows rows = readSupplierCsv(fileNamed("PAINT PO " + next.number() + ".csv"));
  std::vector<std::string> screens;
  for (const auto& row : rows) {
    // Column 2 is fmodelno and column 6 fouttext, counted from zero.
    if (row.at(2) == "WIN Screens") screens.push_back(row.at(6));
  }
  EXPECT_THAT(screens, ElementsAre("Unpainted Screens", "BZ - Bronze")) << "item 2 before item 10";
}

TEST_F(PaintOrderTest, TheSweepLeavesShippedOrdersAlone) {
  ShopFloor floor(desk.session);
  const std::vector<Bin> bins = floor.batch(hung[fserialno], {Date(2027, 3, 2), 7, 1});
  floor.ship(bins.front(), DateTime(Date(2027, 3, 5), 9));
  sweepPaintOrders(desk.session);
  // The same batch without the shipment does produce a file in the sweep test above, so the empty
  // folder is due to the shipment.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace rvde
