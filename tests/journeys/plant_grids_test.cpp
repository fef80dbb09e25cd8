/*
 * Tries the plant programs' grid builders, and one message button, on a single form with mostly
 * in-memory tables. A builder gives the grid its columns and takes the callbacks; the rows come
 * from a table passed to it or from setRows, and the opened form then takes the scripted clicks
 * and keys. These either change the table's rows, which the tests read back directly, or run
 * callbacks, many of which append to calls in the order they happen. The shipping test alone adds
 * a workstation, because its grid also writes to the order headers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plant/ui/invoice_and_shipping_grids.h"
#include "plant/ui/paint_tracking_grids.h"
#include "plant/ui/reporting_grids.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/ship_lists.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using ::testing::ElementsAre;

// Keeps the order of the columns, so a caller can check a heading's place as well as its presence.
std::vector<std::string> headingsOf(const forms::DataGrid& grid) {
  std::vector<std::string> texts;
  for (const auto& heading : grid.headings()) texts.push_back(heading.text);
  return texts;
}

/// A screen that places one grid, as the plant's own programs do.
struct TestHost : ::testing::Test {
  void show() {
    form.layOut(forms::Column{grid});
    user.open(form);
  }
  // Stops the user while the form and grid it drives still exist, as they are destroyed after this
  // body.
  ~TestHost() override { user.stop(); }

  User user;
  forms::Form form{"Host"};
  forms::DataGrid grid;
  // One shared list for the callbacks of a test, so that a single comparison checks both which of
  // them ran and in what order.
  std::vector<std::string> calls;
};

// The batch list has one row for each batch, so the three live records make two rows. Deleting
// batch 7 runs recordDeleted for each of its live records, taking the count from 4 to 2, but
// batchDeleted once for the whole batch.
TEST_F(TestHost, DeletingABatchTakesOnlyItsLiveRows) {
  Table chosen = tmlinopt::make();
  const auto add = [&](int batch) {
    Row row = chosen.append();
    row.set(tmlinopt::fbatchdate, Date(2027, 3, 2));
    row.set(tmlinopt::fbatchno, batch);
    return row;
  };
  add(7);
  // Marked deleted before the grid is built. If Delete counted this record as well, the counter
  // would stand at 1 instead of 2.
  add(7).remove();
  add(7);
  add(8);
  int gRecordsWritten = 4;
  optgrid(
      grid, chosen,
      {.recordDeleted = [&] { --gRecordsWritten; }, .batchDeleted = [&] { calls.push_back("txtMonDay"); }});
  show();
  EXPECT_EQ(grid.rowCount(), 2);
  user.press(Key::Delete);
  EXPECT_EQ(gRecordsWritten, 2);
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(user.cell("", 0, "Batch No."), "8");
  // No click is needed in between: after the first Delete the cursor stands on the batch that is
  // left.
  user.press(Key::Delete);
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_THAT(calls, ElementsAre("txtMonDay", "txtMonDay"));
}

// The piece count is the combined quantity divided by the length: 30 / 12 = 2.5.
TEST_F(TestHost, TheLengthOfALinealGivesItsPiecesAndZeroShowsEmpty) {
  const NumberField combined{"fcombined", 12, 4};
  const NumberField length{"fpartlen", 10, 4};
  const NumberField pieces{"fpartpcs", 10, 2};
  Table usage = Table::inMemory({TextField{"fpartno", 20}, TextField{"fcolor", 2}, TextField{"fwoodgrain", 2},
                                 TextField{"fdescript", 40}, NumberField{"fprodqty", 12, 4},
                                 NumberField{"fprojqty", 12, 4}, NumberField{"fwastefac", 8, 4}, combined,
                                 length, pieces});
  Row part = usage.append();
  part.set(combined, 30);
  // A count that differs from the result, so the check after the entry proves that it was
  // calculated anew.
  part.set(pieces, 3);
  linealusagegrid(grid);
  grid.setRows(usage, usage.rows());
  show();
  user.clickCell("", 0, "Length\rPer Pc");
  user.type("12");
  user.press(Key::Tab);
  EXPECT_EQ(part[pieces], Decimal(2.5));
  user.clickCell("", 0, "Length\rPer Pc");
  // A zero length gives zero pieces instead of a division by zero. The zero then shows as an empty
  // cell, as does the production usage, which was never set.
  user.type("0");
  user.press(Key::Tab);
  EXPECT_EQ(part[pieces], 0);
  EXPECT_EQ(user.cell("", 0, "# of Pcs"), "");
  EXPECT_EQ(user.cell("", 0, "Production\rUsage"), "");
  EXPECT_THAT(headingsOf(grid), testing::Contains("Waste\rFactor")) << "a caption on two lines";
}

// The total is frame plus glass, 10 + 5 = 15, and Enter goes on to the next sash, so a column of
// weights can be typed without the mouse.
TEST_F(TestHost, TheGlassWeightGivesTheSashTotalAndMovesOn) {
  const NumberField frame{"fweight", 10, 4};
  const NumberField glass{"fglweight", 10, 4};
  const NumberField total{"fsashtot", 10, 4};
  Table sashes =
      Table::inMemory({TextField{"fmodelno", 15}, TextField{"fbatchinfo", 20}, TextField{"fwkorderno", 10},
                       NumberField{"fsashw", 10, 4}, NumberField{"fsashh", 10, 4}, frame, glass, total});
  for (int each = 0; each < 2; ++each) sashes.append().set(frame, 10);
  balancegrid(grid);
  grid.setRows(sashes, sashes.rows());
  show();
  user.clickCell("", 0, "Batch Info");
  // The click was on Batch Info, yet the cursor ends in the column for the glass weight, where the
  // typed 5 is stored.
  EXPECT_EQ(grid.currentColumn(), 6);
  user.type("5");
  user.press(Key::Enter);
  // Table rows count from one and grid rows from zero: row(1) is the grid's row 0, and index 1
  // below is the second sash.
  EXPECT_EQ(sashes.row(1)[total], 15);
  EXPECT_EQ(grid.index(), 1);
  user.type("0");
  user.press(Key::Enter);
  // Without a glass weight there is no total: the result is 0, not the frame's 10.
  EXPECT_EQ(sashes.row(2)[total], 0);
}

TEST_F(TestHost, AMessageButtonAnswersTheLastCharacterOfItsName) {
  forms::Button button;
  std::string gReturnButtonSelection;
  // The answer is cut from the end of the button's name, so cmdChoice12 gives "2" and not "12". It
  // is written into the string passed here, which must therefore live as long as the button can be
  // clicked.
  msgbox_button(button, "cmdChoice12", gReturnButtonSelection, [this] { form.close(); });
  EXPECT_EQ(button.caption(), "Command1");
  form.layOut(forms::Column{button});
  user.open(form);
  user.click("Command1");
  EXPECT_EQ(gReturnButtonSelection, "2");
  EXPECT_TRUE(user.hasEnded());
}

// Three double clicks, three calls: Dealer # does nothing, the first W/O # closes the old status
// view and opens the new one, and the second closes the view but finds no header to open.
TEST_F(TestHost, ADrillDownOpensTheStatusOfAnOrderThatExists) {
  Table lines = Table::inMemory(
      {TextField{"fdealerno", 12}, fwkorderno, fitemno, TextField{"fmodelno", 15}, fqty, fpono, fjobname});
  lines.append().set(fwkorderno, "200114");
  lines.append().set(fwkorderno, "999999");
  Table headers = Table::inMemory({fwkorderno});
  headers.append().set(fwkorderno, "200114");
  drilldowngrid1(
      grid, {.closeStatusView = [&] { calls.push_back("close"); },
             .findHeader =
                 [&](const std::string& number) {
                   // Gives an empty result for 999999, which has a line but no header.
                   return headers.rows().where([&](const Row& h) { return h[fwkorderno] == number; }).first();
                 },
             .openStatusView = [&](const Row& header) { calls.push_back(header[fwkorderno]); }});
  grid.setRows(lines, lines.rows());
  show();
  user.clickCell("", 0, "Dealer #", Click::Double);
  user.clickCell("", 0, "W/O #", Click::Double);
  user.clickCell("", 1, "W/O #", Click::Double);
  EXPECT_THAT(calls, ElementsAre("close", "200114", "close"));
}

TEST_F(TestHost, PaintGridsShowTheirFieldsInTheirOwnOrderAndUsageIsHeadedByDay) {
  pnttrcklinesum(grid, {});
  EXPECT_THAT(headingsOf(grid),
              ElementsAre("W/O #", "Total Items", "# Lineals", "Total Paint #", "Color", "Paint Reqd Date",
                          "Batch Date", "Schedule Notes", "Reqd Date", "Ship Date", "Route"));
  pnttrcksqudetail(grid);
  // Counted from zero, so this is the tenth column.
  EXPECT_EQ(headingsOf(grid).at(9), "Color");
  // Three columns come before the days, and 21 days follow. For 01/02/2027, a Saturday, they run
  // from the Sunday six days earlier, 12/27, to 01/16, across the turn of the year.
  pnttrcklineusage(grid, Date(2027, 1, 2));
  const std::vector<std::string> headings = headingsOf(grid);
  // An ASSERT, because the iterators below would run past the end of a shorter list.
  ASSERT_EQ(headings.size(), 24u);
  EXPECT_THAT(std::vector(headings.begin() + 3, headings.begin() + 11),
              ElementsAre("12/27", "12/28", "12/29", "12/30", "12/31", "01/01", "01/02", "01/03"));
  EXPECT_EQ(headings.back(), "01/16");
}

// A grid that names no field of its own takes the cursor's fields by their place: a host whose cursor lists
// them in another order sees them under the other headers.
TEST_F(TestHost, GridsOfFieldPositionsShowTheCursorsFieldsByTheirPlace) {
  const TextField dealer{"fdealerno", 12};
  Table lines =
      Table::inMemory({fwkorderno, dealer, fitemno, TextField{"fmodelno", 15}, fqty, fpono, fjobname});
  Row line = lines.append();
  line.set(fwkorderno, "200114");
  line.set(dealer, "D1077");
  // The table starts with fwkorderno and has the dealer second, while the grid's first heading is
  // Dealer #. The order number therefore appears under it, and D1077 under W/O #.
  drilldowngrid1(grid, {});
  grid.setRows(lines, lines.rows());
  const IntegerField items{"fwincount", 5};
  Table painted =
      Table::inMemory({items, fwkorderno, IntegerField{"flincount", 5}, NumberField{"ftotalp", 12, 4},
                       TextField{"flincolor", 10}, DateField{"fpaintdate"}, DateField{"fbatchdate"},
                       TextField{"fschdnotes", 60}, DateField{"feshpdate"}, TextField{"fshipfname", 13},
                       DateField{"fcompldate"}});
  Row order = painted.append();
  order.set(items, 4);
  order.set(fwkorderno, "200114");
  show();
  EXPECT_EQ(user.cell("", 0, "Dealer #"), "200114");
  EXPECT_EQ(user.cell("", 0, "W/O #"), "D1077");
  // The same grid is rebuilt while it is on screen. Here the item count comes first in the table,
  // so the 4 stands under W/O #.
  pnttrcklinesum(grid, {});
  grid.setRows(painted, painted.rows());
  EXPECT_EQ(user.cell("", 0, "W/O #"), "4");
  EXPECT_EQ(user.cell("", 0, "Total Items"), "200114");
}

// The paint-tracking grids, like the keyword picker and the screen-piece list, leave every cell open to an
// entry: they set no cell read-only.
TEST_F(TestHost, PaintGridsLeaveEveryCellOpenToAnEntry) {
  const struct {
    const char* name;
    std::function<void()> make;
  } grids[] = {
      {"pnttrcklinesum", [&] { pnttrcklinesum(grid, {}); }},
      {"pnttrcksqusum", [&] { pnttrcksqusum(grid, {}); }},
      {"pnttrcklinedetail", [&] { pnttrcklinedetail(grid); }},
      {"pnttrcksqudetail", [&] { pnttrcksqudetail(grid); }},
      {"pnttrcklineusage", [&] { pnttrcklineusage(grid, Date(2027, 1, 2)); }},
  };
  // Every builder works on the one grid and replaces the columns of the builder before it, so the
  // columns are counted again after each make().
  for (const auto& each : grids) {
    each.make();
    for (int column = 0; column < grid.columnCount(); ++column)
      EXPECT_TRUE(grid.column(column).editable) << each.name << ", column " << column + 1;
  }
}

TEST_F(TestHost, OnlyTheNamedGridsKeepTheirCurrentRowMarkedWhileAnotherControlHasTheFocus) {
  Table rows = Table::inMemory({TextField{"fdesc", 40}, fwkorderno});
  rows.append().set(fwkorderno, "200114");
  rows.append().set(fwkorderno, "200115");
  // Left empty, as optgrid only needs a table to be built with; the loop then gives the grid the
  // two shared rows.
  Table batches = tmlinopt::make();
  forms::TextBox other;
  // Laid out here and not through show(), since the test needs a second control to take the focus
  // away from the grid.
  form.layOut(forms::Column{grid, forms::Fields{{"Other", other}}});
  user.open(form);
  std::string gCurrentControl;
  const struct {
    const char* name;
    std::function<void()> make;
    const char* column;
    bool marked;
  } grids[] = {
      {"pnttrcklinesum", [&] { pnttrcklinesum(grid, {}); }, "W/O #", true},
      {"pnttrcklineusage", [&] { pnttrcklineusage(grid, Date(2027, 1, 2)); }, "Description", false},
      {"optgrid",
       [&] {
         optgrid(grid, batches,
                 {.setCurrentControl = [&](const std::string& name) { gCurrentControl = name; }});
       },
       "Batch No.", false},
      {"bomkeywordsgrid", [&] { bomkeywordsgrid(grid, rows, {}); }, "", false},
  };
  for (const auto& each : grids) {
    each.make();
    grid.setRows(rows, rows.rows());
    user.clickCell("", 0, each.column);
    user.click("Other");
    // Row 1 is never the current row, so it gives the plain background: the two differ only if row
    // 0 is still marked after the focus has gone to Other.
    const bool marked = user.backgroundOf("", 0, each.column) != user.backgroundOf("", 1, each.column);
    EXPECT_EQ(marked, each.marked) << each.name;
  }
  EXPECT_EQ(gCurrentControl, "GRID") << "the batch list names itself as it takes the focus";
}

TEST_F(TestHost, AnInvoiceRowPrintsOnADoubleClickAnywhereAndItsDatesAreKeptInStep) {
  Table invoices = Table::inMemory(
      {finvno, fwkorderno, DateField{"finvdate"}, NumberField{"finvamt", 12, 2},
       NumberField{"finvamttx", 12, 2}, NumberField{"finvamtntx", 12, 2}, NumberField{"ftaxrate1", 7, 3},
       NumberField{"ftaxrate2", 7, 3}, NumberField{"ftaxamt1", 12, 2}, NumberField{"ftaxamt2", 12, 2},
       TextField{"fdealerno", 12}, DateField{"fshipdate"}, LogicalField{"fprinted"}, IntegerField{"fqty", 5},
       IntegerField{"fbowo", 5}, IntegerField{"finvqty", 5}});
  invoices.append().set(finvno, "INV501");
  invoicedreporting(grid, {.SyncShipInvoiceDates = [&](const std::string& field) { calls.push_back(field); },
                           .printInvoice = [&](const std::string& invoice) { calls.push_back(invoice); }});
  grid.setRows(invoices, invoices.rows());
  show();
  user.clickCell("", 0, "Inv Amount", Click::Double);
  user.clickCell("", 0, "Inv Date");
  user.clickCell("", 0, "Dealer #");
  user.clickCell("", 0, "Shipped", Click::Double);
  user.clickCell("", 0, "Printed", Click::Double);
  // The sequence shows that a date is synchronised when the cursor leaves its cell. The double
  // click on Shipped prints first, and fshipdate follows only when the next click moves on to
  // Printed.
  EXPECT_THAT(calls, ElementsAre("INV501", "finvdate", "INV501", "fshipdate", "INV501"));
}

TEST_F(TestHost, TheScreenPieceGridDeletesAndRecallsAPieceByItsMark) {
  Table pieces = Table::inMemory(kxwds::table);
  Row piece = pieces.append();
  piece.set(kxwds::fwkorderno, "200114");
  allscreensgrid(grid);
  grid.setRows(pieces, pieces.rows());
  show();
  EXPECT_EQ(headingsOf(grid).at(1), "Work Order #");
  // The same click sets the deletion mark and takes it back. A marked piece stays in the grid, or
  // the second click could not reach it.
  user.clickCell("", 0, "");
  EXPECT_TRUE(piece.isDeleted());
  user.clickCell("", 0, "");
  EXPECT_FALSE(piece.isDeleted());
  user.clickCell("", 0, "Status");
  user.type("D");
  // Leaving the cell with Tab hands the typed value over to the row.
  user.press(Key::Tab);
  EXPECT_EQ(piece[kxwds::fspecscrn], "D");
}

// Goes through the shipping grid cell by cell over one row on hold and one that is not; the later
// steps rely on the marks left by the earlier ones.
TEST_F(TestHost, TheShippingGridFollowsHoldsMarksPartialsAndCopiesRemarksToTheHeader) {
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.save(order);
  OpenOrder& other = desk.newOrder(OrderKind::WorkOrder);
  desk.save(other);
  // This change to another order is left uncommitted. It reaches the file only when the Remarks
  // entry commits the header table, which the last check relies on.
  desk.tables(OrderKind::WorkOrder).header(other.number())->set(fjobname, "PENDING JOB");
  Table shipFile =
      Table::inMemory({shiplist::fpartial, shiplist::fwkorderno, shiplist::fdealerno, shiplist::fjobname,
                       shiplist::fcompldate, shiplist::fprodrmks, shiplist::fhold},
                      {}, {.buffered = true});
  Row held = shipFile.append();
  held.set(shiplist::fwkorderno, order.number());
  held.set(shiplist::fhold, true);
  held.set(shiplist::fcompldate, "JAN05");
  shipFile.append();
  ASSERT_TRUE(shipFile.commit());
  // Both rows are taken from the table by number once the buffered appends are committed, and the
  // rest of the test works with these.
  held = shipFile.row(1);
  const Row loose = shipFile.row(2);
  std::string caption;
  shippinggrid(grid, shipFile, desk.tables(OrderKind::WorkOrder),
               {.setHoldCaption = [&](const std::string& text) { caption = text; },
                .showStatus = [&](const std::string& number) { calls.push_back(number); }});
  grid.setRows(shipFile, shipFile.rows());
  show();

  // The caption follows the current row and offers the opposite of its state: Off for the row on
  // hold, On for the other.
  user.clickCell("", 0, "W/O #");
  EXPECT_EQ(caption, "[F11]  Off \\<Hold");
  EXPECT_EQ(user.cell("", 0, "REQRD"), "JAN05");
  // Space shows the order's status from the W/O # column. The Space pressed later in DEALER adds
  // no call.
  user.press(Key::Space);
  user.clickCell("", 1, "DEALER");
  EXPECT_EQ(caption, "[F11]  On \\<Hold");
  user.press(Key::Space);
  EXPECT_THAT(calls, ElementsAre(order.number()));

  user.clickCell("", 0, "");
  EXPECT_TRUE(held[shiplist::fpartial]);
  // The click has set the mark, and neither of these keys may take it off again.
  for (const forms::KeyStroke stroke : {forms::KeyStroke(Key::Space), forms::alt(Key::Down)}) {
    user.press(stroke);
    EXPECT_TRUE(held[shiplist::fpartial]) << stroke.name();
  }
  // With one of two rows marked, the first double click clears both; with none marked, the second
  // marks both.
  user.clickHeading("", "", Click::Double);
  EXPECT_FALSE(held[shiplist::fpartial] || loose[shiplist::fpartial]);
  user.clickHeading("", "", Click::Double);
  EXPECT_TRUE(held[shiplist::fpartial] && loose[shiplist::fpartial]);

  user.clickCell("", 0, "Remarks");
  user.type("CALL BEFORE DELIVERY");
  user.press(Key::Tab);
  // The remark was typed into the shipping file's row, so finding it in the header from another
  // workstation shows that it was both copied and stored.
  Workstation reader(desk.another());
  OrderTables& stored = reader.tables(OrderKind::WorkOrder);
  EXPECT_EQ(stored.header(order.number()).value()[fprodrmks], "CALL BEFORE DELIVERY");
  EXPECT_EQ(stored.header(other.number()).value()[fjobname], "PENDING JOB")
      << "the header table is committed";
}

}  // namespace
}  // namespace rvde
