/*
 * Shows a line's price breakdown and its material costs through their viewers and checks the
 * texts, sums and saved workbook. BreakdownViewers supplies a desk whose prompts go to the
 * scripted user; CostViewer adds a plant work order with hand-made cost entries, so the expected
 * figures do not depend on real costing. Its tests open comshowcosts inside user.start, and the
 * workbook tests look for the file under Reports.
 */
#include "price_books/ui/breakdown_viewers.h"

#include <gmock/gmock.h>

#include "costing/cost_sheet.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

struct BreakdownViewers : testing::Test {
  explicit BreakdownViewers(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {
    desk.prompts.screen = &user.prompts();
  }

  Workstation desk;
  User user;
};

TEST_F(BreakdownViewers, ThePriceBreakdownShowsTheWayFromListToExtendedNet) {
  OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote, {"3121", 47.5, 35.5, 3});
  // The two amounts, 180.00 and 20.00, add up to the 200 set as fretail.
  line.set(fpricebd,
           "Book List Price ( Used Width then Height ) ( 48.0000 by 36.0000 ),3,180.00\r"
           "Glass upgrade,3,20.00\r");
  line.set(fretail, 200);
  line.set(fdiscount, 10);
  line.set(fnetaddon, 32.34);
  user.start([&] { compricetape(quote, line); });
  EXPECT_EQ(user.frontForm(), "Price Breakdown");
  EXPECT_THAT(user.text("Breakdown"), HasSubstr("Total List Price"));
  EXPECT_THAT(user.text("Breakdown"), testing::Not(HasSubstr("Net Price")));
  user.check("Full Details");
  // 200 less 10 percent is 180, plus 32.34 of net add-ons is 212.34 for one; the line has three.
  EXPECT_THAT(user.text("Breakdown"), HasSubstr("Extended Net Price ( 212.34 x 3 )"));
  user.shot("price_breakdown");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(BreakdownViewers, ALineThatIsNoLongerThereShowsNothing) {
  OpenOrder& quote = desk.newOrder();
  Row gone(desk.tables().lines().layout());
  gone.set(fserialno, "NOSUCH");
  // Called without user.start, because it has to return by itself: the row was built from the
  // layout and belongs to no stored line.
  compricetape(quote, gone);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

struct CostViewer : BreakdownViewers {
  // The base is built first, so desk exists when order is taken from it; line starts as an empty
  // row until the body fills it.
  CostViewer() : BreakdownViewers(sample::Kind::Plant), order(desk.newOrder(OrderKind::WorkOrder)) {
    line = desk.addLine(order, {"3121", 47.5, 35.5, 2});
    CostSheet& sheet = costSheetOf(order);
    sheet.clear();
    // The total covers the line's two windows and perUnit one: 2 x 2 gives 4 pieces, 2 x 20.6
    // gives 41.2.
    sheet.total.front() = CostSheet::Entry{"TESTPART", "A part of the test", Decimal(4), "EA", Decimal(41.2)};
    sheet.perUnit.front() =
        CostSheet::Entry{"TESTPART", "A part of the test", Decimal(2), "EA", Decimal(20.6)};
    order.currentLine().gextendedprice = 500;
    order.currentLine().gpriceperwindow = 250;
    // The viewer does not make this folder, and saving a workbook fails without it.
    makeFolder(desk.session.installation().gkesdir / "Reports");
  }

  OpenOrder& order;
  Row line{desk.tables().lines().layout()};
};

TEST_F(CostViewer, ShowsTheCostsAgainstTheSalesPriceForTheQuantityOrOneItem) {
  user.start([&] { comshowcosts(order, line, CostSource::BillOfMaterials); });
  EXPECT_THAT(user.frontForm(), HasSubstr("Current Bill of Materials Costs - Model 3121"));
  EXPECT_TRUE(user.sees("Sales Price 500.00 - Material Costs 41.2000 = 458.8000 Gross Profit"));
  EXPECT_EQ(user.cell("Costs", 0, "Description"), "3121 - WH - 47.5000 x 35.5000");
  EXPECT_EQ(user.cell("Costs", 2, "Part #"), "TESTPART");
  user.shot("material_costs");
  user.pick("Show Costs for", "1 Item");
  // One item takes gpriceperwindow and the perUnit entries: 250 - 20.6 = 229.4.
  EXPECT_TRUE(user.sees("Sales Price 250.00 - Material Costs 20.6000 = 229.4000 Gross Profit"));
  EXPECT_TRUE(user.canUse("Ignore Stock Glass"));
  // Costing again replaces the hand-made entries, so TESTPART is gone from the list.
  user.check("Ignore Waste");
  EXPECT_FALSE(user.sees("TESTPART")) << "the line was costed again";
  user.press(Key::F2);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(CostViewer, TheCostsGoToAWorkbookInTheReportsFolder) {
  const std::filesystem::path file =
      desk.session.installation().gkesdir / "Reports" /
      ("Costs_" + order.number() + "_" + std::to_string(line[fitemno]) + ".xls");
  user.start([&] { comshowcosts(order, line, CostSource::Actual); });
  EXPECT_FALSE(user.canUse("Ignore Stock Glass")) << "only for the bill of materials";
  // Only F2 and F6 are keys of this window: the workbook is made by its access key.
  user.press(Key::F7);
  EXPECT_FALSE(user.message());
  user.press(forms::alt('S'));
  EXPECT_THAT(user.answer("Excel File", Answer::Yes), HasSubstr("Costs_" + order.number() + "_"));
  ASSERT_EQ(desk.programs.documents.size(), 1u);
  EXPECT_EQ(desk.programs.documents.front(), file);
  const std::filesystem::path out = file.parent_path() / "rows.txt";
  // A Python script turns the workbook into rows.txt, one line for a row with | between the cells,
  // so the test needs Python at this path.
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_sheet.py").string(), "office",
                             file.string(), out.string()}});
  ASSERT_TRUE(read) << read.problem;
  EXPECT_THAT(readFile(out),
              testing::StartsWith("partno|descr|useage|ui|cost\n|3121 - WH - 47.5000 x 35.5000|"));
  // 4 and 41.2 are the figures for the whole quantity, not those of one item.
  EXPECT_THAT(readFile(out), HasSubstr("TESTPART|A part of the test|4|EA|41.2\n"));
  user.press(Key::F2);
}

TEST_F(CostViewer, AnOrderNumberThatCannotNameAFileAsItStandsIsMadeSafe) {
  order.header().set(fwkorderno, "../1000");
  const std::filesystem::path reports = desk.session.installation().gkesdir / "Reports";
  user.start([&] { comshowcosts(order, line, CostSource::Actual); });
  user.press(forms::alt('S'));
  // The ../ in the number becomes a single dash, so the file stays in Reports; answering No still
  // leaves it saved.
  EXPECT_THAT(user.answer("Excel File", Answer::No),
              HasSubstr("Costs_-1000_" + std::to_string(line[fitemno])));
  EXPECT_TRUE(fileExists(reports / ("Costs_-1000_" + std::to_string(line[fitemno]) + ".xls")));
  user.press(Key::F2);
}

TEST_F(CostViewer, AWorkbookThatCannotBeWrittenIsToldAndNotOffered) {
  std::filesystem::remove_all(desk.session.installation().gkesdir / "Reports");
  user.start([&] { comshowcosts(order, line, CostSource::Actual); });
  user.press(forms::alt('S'));
  EXPECT_THAT(user.answer("Excel File"), HasSubstr("The costs were not saved."));
  EXPECT_FALSE(folderExists(desk.session.installation().gkesdir / "Reports")) << "the folder is not made";
  user.press(Key::F2);
}

}  // namespace
}  // namespace rvde
