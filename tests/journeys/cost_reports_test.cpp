/*
 * Drives the plant's costing reports and its inventory and parts forms against a sample desk, then
 * checks the messages, files and tables they leave. The CostReports tests call the report
 * functions directly on one prepared order and read desk.prompts.messages. The other tests run a
 * form through user.start, which returns while the form is still open, and steer it with clicks
 * and keys. Before that, the desk's prompts have to be pointed at the user, so that user.answer
 * can close them.
 */
#include "costing/ui/cost_reports.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "costing/order_costing.h"
#include "costing/ui/cycle_count_codes_form.h"
#include "costing/ui/inventory_menu.h"
#include "costing/ui/on_hand_adjustment_form.h"
#include "costing/ui/parts_master_form.h"
#include "journeys/shell_journey.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/workstation_identity.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;

/// A plant's work order of two 36-inch lines in white, of quantities 2 and 3, whose bill has one part:
/// 12.00 an order unit of four usage units, used at the frame's width in feet.
class CostReports : public testing::Test {
 protected:
  // The members below are built first, so both lines are in the order when this body changes them.
  // Model and colour together pick the bill: 3121 padded to fifteen characters, then WH.
  CostReports() {
    for (Row* line : {&first, &second}) {
      line->set(fcolor, "WH");
      line->set(fhormfsize, 36);
      line->set(favailcomp, line->value(fqty).number());
    }
    // A bill is text in fixed columns: fifteen characters for the part, ten for its unit, three
    // for the routing, the rest a formula, and a carriage return at the end. At a width of 36 the
    // formula gives 36 / 12 = 3. The bill names the part by the plant's own number, LK100WH, while
    // the workbook prints the maker's, CAMLOCK-WH.
    desk.changeReference(kxbom::table)
        .find(kxbom::FMODELNO, "3121           WH")
        ->set(kxbom::fbillofmat,
              fmt::format("{:<15}{:<10}{:<3}{}\r", "LK100WH", "EA", "ASM", "lhormfsize / 12"));
    Row part = order.tables().companion(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value();
    // A usage unit costs 12 / 4 = 3.00, so the 3 that a unit takes cost 9.00: 18.00 for the first
    // line's two units and 27.00 for the second's three.
    part.set(kxitm::fcost, 12);
    part.set(kxitm::fusetoord, 4);
    part.set(kxitm::fpicktouse, 2);
  }

  // An empty path stands for no file as well as for several, so a test that asserts it is not
  // empty also proves that the folder holds exactly one.
  std::filesystem::path onlyFileIn(const std::filesystem::path& folder) const {
    const std::vector<std::filesystem::path> files = filesIn(folder);
    return files.size() == 1 ? files[0] : std::filesystem::path();
  }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row first = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
  Row second = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 3});
};

TEST_F(CostReports, TheReportCostsEachLineForItsWholeQuantity) {
  comcosttemplate2(order);
  const std::filesystem::path folder = desk.session.installation().greportdir / "Costing";
  const std::filesystem::path file = onlyFileIn(folder);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.filename(), order.number() + "-CostReport-20260310093000.csv");
  EXPECT_THAT(
      desk.prompts.messages.back().text,
      HasSubstr("The Work_order Cost Report for " + order.number() + " has completed, and is located in:"));

  // The length of 2 keeps the NUL among the separators; a string_view made from the bare literal
  // would stop before it and hold the carriage return alone.
  const std::vector<std::string> lines = words(readFile(file), std::string_view("\r\0", 2));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "WORK_ORDER,Number,Color,Model,Width,Height,MatCost,ListPrice,Descript");
  // A unit uses 3 of the 4 usage units of an order unit: 9.00 a unit.
  EXPECT_THAT(lines[1],
              ::testing::StartsWith("\"Work_order\",\"" + order.number() +
                                    "\",\"WH\",\"3121\",\" 36.0000\",\" 48.0000\",\"     18.00\","));
  EXPECT_THAT(lines[2], HasSubstr("\"     27.00\""));
  EXPECT_THAT(lines[1], Not(HasSubstr("\"\"")));
  EXPECT_THAT(lines[1], HasSubstr("3-3/8in Frame"));  // the inch mark in the options is spelt out
  EXPECT_FALSE(contains(readFile(file), "\n"));
}

// Edit mode and the DEALER authority are both set before the report is made. The material cost is
// then printed as zero rather than left out, so the row keeps its field.
TEST_F(CostReports, AnOfficeEditingTheOrderGetsTheReportWithoutMaterialCost) {
  order.state().geditmode = true;
  desk.session.login().gauthority = "DEALER";
  comcosttemplate2(order);
  const std::filesystem::path file = onlyFileIn(desk.session.installation().greportdir / "Costing");
  ASSERT_FALSE(file.empty());
  const std::vector<std::string> lines = words(readFile(file), std::string_view("\r\0", 2));
  ASSERT_GE(lines.size(), 3u);
  // Row 0 is the headings. The quotes and commas around the amount make it match a whole field,
  // not the end of a larger number.
  for (const int row : {1, 2}) EXPECT_THAT(lines[row], HasSubstr("\",\"      0.00\",\"")) << row;
}

TEST_F(CostReports, AReportThatCannotBeWrittenSaysWhichFileAndNothingElse) {
  {
    // The block ends the failure as soon as the report has returned, so only the report's own
    // writing is affected.
    const FailingWrites failing({.file = "CostReport"});
    comcosttemplate2(order);
  }
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("CostReport"));
  EXPECT_THAT(desk.prompts.messages.back().text, Not(HasSubstr("has completed")));
}

TEST_F(CostReports, TheWorkbookListsEachLinesPartsUnderItsHeadingWithItsTotal) {
  // The workbook is made from the transactions that this costing leaves for the order. Without it
  // the export finds nothing, as AnOrderWithoutTransactionsExportsNothing shows.
  ASSERT_TRUE(comcalccost(order, CostAction::Validate));
  copycoststoexcell(order);
  EXPECT_EQ(desk.prompts.messages.back().title, "Successful!");
  const std::filesystem::path file =
      desk.session.installation().gkesdir / "Export" / (order.number() + "_Costs.xls");
  ASSERT_TRUE(fileExists(file));

  const ScratchFolder folder;
  const std::filesystem::path out = folder / "rows.txt";
  // A separate Python process turns the sheet into text, one row a line with bars between the
  // cells. The test therefore needs /usr/bin/python3 and the project's source folder at run time.
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_sheet.py").string(), "office",
                             file.string(), out.string()}});
  ASSERT_TRUE(read) << read.problem;
  const std::vector<std::string> rows = words(readFile(out), "\n");
  // One row of column names, then four for the first line (its heading, its part, its total and a
  // separator) and three for the second, which has no separator after it: 1 + 4 + 3 = 8.
  ASSERT_EQ(rows.size(), 8u) << readFile(out);
  EXPECT_EQ(rows[0], "itemno|serialno|partno|descr|useage|ui|icost");
  EXPECT_EQ(rows[1], "||3121     36 x 4||||");  // the first heading's blanks cost it the height
  // The usage is the line's quantity and the cost the part's price of an order unit.
  EXPECT_EQ(rows[2], "1|" + trim(first[fserialno]) + "|CAMLOCK-WH|CAM LOCK WITH KEEPER, WHITE|2|EA|12");
  // With one part in the bill the total equals that part's cost, and the line's quantity does not
  // enter into it.
  EXPECT_EQ(rows[3], "|||Total Cost this Order Line Item|||12");
  EXPECT_EQ(rows[4], "||.||||");
  // The heading goes into the part number's column, which shows fifteen characters. 312136 x 48
  // takes eleven and appears whole; the first heading has five blanks after the model, needs
  // sixteen and loses its last digit.
  EXPECT_EQ(rows[5], "||312136 x 48||||");
  EXPECT_EQ(rows[7], "|||Total Cost this Order Line Item|||12");
}

TEST_F(CostReports, AWorkbookThatCannotBeWrittenIsNotReportedSent) {
  ASSERT_TRUE(comcalccost(order, CostAction::Validate));
  {
    // The costing above runs before this block, so the transactions exist and the export itself is
    // what fails.
    const FailingWrites failing({.file = "_Costs"});
    copycoststoexcell(order);
  }
  EXPECT_EQ(desk.prompts.messages.back().title, "Unsuccessful!");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr(order.number() + "_Costs.xls"));
}

// No comcalccost has run here, so the order has no transactions. The refusal must name the order
// and must not leave a workbook behind.
TEST_F(CostReports, AnOrderWithoutTransactionsExportsNothing) {
  copycoststoexcell(order);
  EXPECT_EQ(desk.prompts.messages.back().title, "Unsuccessful!");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("Could not locate WO " + order.number()));
  EXPECT_FALSE(fileExists(desk.session.installation().gkesdir / "Export" / (order.number() + "_Costs.xls")));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// The plant's other programs open the inventory upkeep beside this one.
TEST(InventoryJourney, ASupervisorAdjustsALinesParts) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { inventoryMenu(desk.session); });
  ASSERT_EQ(user.frontForm(), desk.session.caption("Inventory"));
  user.click("On Hand Adjustment");
  ASSERT_EQ(user.frontForm(), "Auto Adjustment to Inventory On Hand");
  user.type("WorkOrder # . Item #", "200123.5");
  user.click("Search");
  EXPECT_THAT(user.frontForm(), HasSubstr("Work Order.Item Number 200123.5"));
  user.shot("on_hand_adjustment");
  // The sample has no transactions for this line, so the removal goes through with a count of 0.
  // OnHandAdjustmentJourney below adds one to the same line.
  user.click("Remove from On Hand");
  EXPECT_THAT(user.answer("On Hand Adjustments"), HasSubstr("0 components successfully updated."));
  user.press(forms::Key::Escape);
  user.shot("inventory_menu");
  user.press(forms::Key::Escape);
  EXPECT_TRUE(user.hasEnded());

  user.start([&] { backUpParts(desk.session, "BACKUPKXITMKXWTXN"); });
  EXPECT_EQ(user.answer("Part Master File Backup"),
            "Part Master File and Bill Of Materials File succesfully backed up!");
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// The on-hand adjustment of a plant, searched for the line 200123.5, which uses 3 cam locks.
class OnHandAdjustmentJourney : public testing::Test {
 protected:
  OnHandAdjustmentJourney() {
    Table records = desk.session.open(kxwtxn::table);
    Row record = records.append();
    record.set(kxwtxn::fwkorderno, "200123");
    record.set(kxwtxn::fitemno, 5);
    record.set(kxwtxn::fpartno, "CAMLOCK-WH");
    record.set(kxwtxn::fuseper, 3);
    static_cast<void>(records.commit());
    desk.prompts.screen = &user.prompts();
    user.start([&] { adjustOnHand(desk.session); });
    user.type("WorkOrder # . Item #", "200123.5");
    user.click("Search");
  }

  // Built before user and so destroyed after it: the form that user runs works on this desk.
  Workstation desk{sample::Kind::Plant};
  User user;
};

TEST_F(OnHandAdjustmentJourney, AUnitCountBelowOneIsRefusedAndBecomesOne) {
  ASSERT_EQ(user.rows("parts").size(), 1u);
  user.clickCell("parts", 0, "Units");
  user.type("0");
  user.press(forms::Key::Enter);
  EXPECT_EQ(user.answer("Unit Count"), "Quantity must be greater than 0.");
  // The cell stays open on 1, so leaving it asks nothing more.
  user.press(forms::Key::Enter);
  EXPECT_EQ(user.cell("parts", 0, "Units"), "1");
  user.click("Quit");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(OnHandAdjustmentJourney, ATypedNetAdjustmentIsWhatARemovalAddsTo) {
  // Typing replaces what the clicked cell held, so the starting figure is exactly 10.
  user.clickCell("parts", 0, "Net Adjustment");
  user.type("10");
  user.press(forms::Key::Enter);
  user.clickCell("parts", 0, "\x95");
  user.click("Remove from On Hand");
  user.answer("On Hand Adjustments");
  // The camlock is picked one to a piece: the 3 used come off what was typed.
  EXPECT_EQ(trim(user.cell("parts", 0, "Net Adjustment")), "7.0000");
  user.click("Quit");
}

// One session of the form runs through a refused duplicate, a lookup, a rename, a new unit and a
// change of sorting. A row number found under the first sorting can be relied on only until the
// heading is clicked.
TEST(PartsMasterJourney, PartNumbersStayUniqueAndTheBillsFollowARenamedPart) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { partsMaster(desk.session); });
  EXPECT_TRUE(user.sees("Records Sorted by:  Manufacturers Part Number"));
  const std::string second = user.cell("parts", 1, "   Manufacturers     Part #   ");
  user.clickCell("parts", 0, "   Manufacturers     Part #   ");
  const std::string first = user.cell("parts", 0, "   Manufacturers     Part #   ");
  user.type(second);
  user.press(forms::Key::Enter);
  EXPECT_EQ(user.answer("New Part Number"),
            "Part Number " + second + " is already being used. Please enter a new, unique, Part Number.");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::None);
  // The cell is back at the part's own number, so leaving it asks nothing and changes nothing.
  user.press(forms::Key::Enter);
  EXPECT_EQ(user.cell("parts", 0, "   Manufacturers     Part #   "), first);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Parts Master"));

  user.clickCell("parts", 0, "Cycle Count Day", forms::Click::Double);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Cycle Count Codes"));
  user.click("Exit");
  EXPECT_EQ(user.frontForm(), desk.session.caption("Parts Master"));

  // The loop has no upper limit, so the part must be in the grid. Renaming the plant's own number
  // does not move the row, as the grid is sorted by the maker's.
  const int camLock = [&] {
    for (int row = 0;; ++row) {
      if (user.cell("parts", row, "Quellmont Window Part #") == "LK100WH") return row;
    }
  }();
  user.clickCell("parts", camLock, "Quellmont Window Part #");
  user.type("LK101WH");
  user.press(forms::Key::Enter);
  user.answer("Update Quellmont Window Part #", Answer::Yes);
  // The issue unit is a combo: a unit no part has yet is taken as typed. The part numbers stay in view.
  user.clickCell("parts", camLock, "Pull From Inventory U/I");
  user.type("box\n");
  user.shot("parts_master_scrolled");
  user.clickHeading("parts", "Description");
  EXPECT_TRUE(user.sees("Records Sorted by:  Part Description"));
  // The sorted column's text is blue, and only its; its heading alone is bold and italic, the others plain.
  const auto cells = user.the<forms::DataGrid>("parts").cellsOf(0);
  EXPECT_EQ(cells[2].colours.text, (Colour{0, 0, 255}));
  EXPECT_FALSE(cells[0].colours.text.has_value());
  EXPECT_FALSE(cells[2].colours.background.has_value());
  const auto headings = user.the<forms::DataGrid>("parts").headings();
  using Lettering = forms::RowBrowser::Heading::Lettering;
  EXPECT_EQ(headings[2].lettering, Lettering::BoldItalic);
  EXPECT_EQ(headings[2].sorted, 0);
  EXPECT_EQ(headings[0].lettering, Lettering::Plain);
  user.shot("parts_master");
  user.press(forms::Key::F2);
  EXPECT_TRUE(user.hasEnded());

  const Table bills = desk.session.open(kxbom::table);
  // Counting the renamed bills keeps the loop from passing on an empty table or on bills that lost
  // the part. The new number is looked for with eight blanks after it, filling its fifteen
  // characters.
  int renamed = 0;
  for (const Row& bill : bills.rows()) {
    const std::string memo = bill[kxbom::fbillofmat];
    EXPECT_EQ(memo.find("LK100WH"), std::string::npos) << bill[kxbom::fmodelno];
    renamed += memo.find("LK101WH        ") != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(renamed, 0);
  const Table parts = desk.session.open(kxitm::table);
  const std::optional<Row> camLockPart = parts.find(kxitm::FPARTNO, "CAMLOCK-WH");
  ASSERT_TRUE(camLockPart.has_value());
  EXPECT_EQ(trim((*camLockPart)[kxitm::fissueunit]), "box");
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// The typed number has 21 characters and a bill has room for 15, so CAMLOCK-WH-EXTRA-LONG is kept
// as CAMLOCK-WH-EXTR.
TEST(PartsMasterJourney, APartNumberTakesNoMoreThanABillOfMaterialHasRoomFor) {
  Workstation desk(sample::Kind::Plant);
  {
    // A cam lock without a number of the plant's own, which the bill of a white 3121 names by the maker's.
    Table parts = desk.session.open(kxitm::table);
    Row camLock = parts.find(kxitm::FPARTNO, "CAMLOCK-WH").value();
    // With this field blank the part has only the maker's number to be named by, so a change of
    // that number has to reach the bill.
    parts.update(camLock, [](Row& row) { row.set(kxitm::faltcode, ""); });
    Table bills = desk.session.open(kxbom::table);
    Row bill = bills.find(kxbom::FMODELNO, "3121           WH").value();
    bills.update(bill, [](Row& row) { row.set(kxbom::fbillofmat, "CAMLOCK-WH     EA        ASM1\r"); });
  }
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { partsMaster(desk.session); });
  const int camLock = [&] {
    for (int row = 0;; ++row) {
      if (user.cell("parts", row, "   Manufacturers     Part #   ") == "CAMLOCK-WH") return row;
    }
  }();
  user.clickCell("parts", camLock, "   Manufacturers     Part #   ");
  user.type("CAMLOCK-WH-EXTRA-LONG");
  user.press(forms::Key::Enter);
  user.answer("Update Manufacturers Part #", Answer::Yes);
  EXPECT_EQ(user.cell("parts", camLock, "   Manufacturers     Part #   "), "CAMLOCK-WH-EXTR");
  user.press(forms::Key::F2);
  EXPECT_TRUE(user.hasEnded());
  // The renamed line keeps its unit of issue, routing and formula in their columns.
  const Table bills = desk.session.open(kxbom::table);
  // The new number fills its column completely, so EA follows it without a blank and still starts
  // at the sixteenth character.
  EXPECT_EQ(bills.find(kxbom::FMODELNO, "3121           WH").value()[kxbom::fbillofmat],
            "CAMLOCK-WH-EXTREA        ASM1\r");
}

TEST(CycleCountJourney, ADeletedCodeShowsUntilHiddenAndStaysUntilPacked) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  Table codes = desk.session.open(rvcyclecount::table);
  Row monday = codes.append();
  monday.set(rvcyclecount::fcyclecode, "MON");
  monday.set(rvcyclecount::fcycledesc, "Monday");
  // The form works on the table passed in, so the monday row held here shows the form's changes at
  // once. codes has to outlive the form.
  user.start([&] { rveditcyclecount(desk.session, &codes); });
  EXPECT_EQ(user.frontForm(), desk.session.caption("Cycle Count Codes"));
  user.click("Add New");
  user.type("Tuesday");
  user.press(forms::Key::Enter);
  EXPECT_EQ(user.rows("codes").size(), 2u);
  const int mondayRow = user.cell("codes", 0, "Code") == "MON" ? 0 : 1;
  user.clickCell("codes", mondayRow, "");
  EXPECT_TRUE(monday.isDeleted());
  EXPECT_EQ(user.rows("codes").size(), 2u);  // shown while deleted
  user.check("Hide Deleted Records");
  EXPECT_EQ(user.rows("codes").size(), 1u);
  user.shot("cycle_count_codes");
  user.click("Exit");
  EXPECT_TRUE(user.hasEnded());
  // A deleted row is only marked: count() passes over it, while includingDeleted() still finds it
  // until the table is packed.
  EXPECT_EQ(codes.rows().count(), 1);
  EXPECT_EQ(codes.rows().includingDeleted().count(), 2);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST(PartsMasterJourney, ACycleCountDayChosenByItsDescriptionStoresTheDescription) {
  Workstation desk(sample::Kind::Plant);
  {
    Table codes = desk.session.open(rvcyclecount::table);
    Row monday = codes.append();
    // The code and the description differ, so the stored value tells which of the two was kept.
    monday.set(rvcyclecount::fcyclecode, "MON");
    monday.set(rvcyclecount::fcycledesc, "Monday");
  }
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { partsMaster(desk.session); });
  const int camLock = [&] {
    for (int row = 0;; ++row) {
      if (user.cell("parts", row, "   Manufacturers     Part #   ") == "CAMLOCK-WH") return row;
    }
  }();
  // The list shows each code's description first and its code second; the first is what the part keeps.
  user.clickCell("parts", camLock, "Cycle Count Day");
  user.type("Monday\n");
  user.press(forms::Key::F2);
  EXPECT_TRUE(user.hasEnded());
  const Table parts = desk.session.open(kxitm::table);
  EXPECT_EQ(trim(parts.find(kxitm::FPARTNO, "CAMLOCK-WH").value()[kxitm::fccday]), "Monday");
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// A row is stamped as the grid moves on from an edit of it, and a row only passed through keeps its stamp.
TEST(PartsMasterJourney, ARowIsStampedWhenTheGridMovesOnFromAnEditOfIt) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { partsMaster(desk.session); });
  const auto rowOf = [&](std::string_view part) {
    for (int row = 0;; ++row) {
      if (user.cell("parts", row, "   Manufacturers     Part #   ") == part) return row;
    }
  };
  const int camLock = rowOf("CAMLOCK-WH");
  const int other = camLock == 0 ? 1 : 0;
  const std::string otherPart = user.cell("parts", other, "   Manufacturers     Part #   ");
  // Opens the table afresh at each call, so it sees what is stored at that moment. The grid's text
  // has no trailing blanks, hence the padding to the field's width for the lookup.
  const auto stampOf = [&](std::string_view part) {
    const Table parts = desk.session.open(kxitm::table);
    const Row row = parts.find(kxitm::FPARTNO, kxitm::fpartno.padded(part)).value();
    return row[kxitm::flastupdat].text() + "|" + trim(row[kxitm::fsysname]);
  };
  const std::string otherBefore = stampOf(otherPart);
  user.clickCell("parts", camLock, "Location");
  user.type("B7");
  user.clickCell("parts", camLock, "Description");
  EXPECT_FALSE(user.text("Last Update").empty());
  // The visits to the other row type nothing, so its stamp must match the one taken before.
  user.clickCell("parts", other, "Location");
  user.clickCell("parts", other, "Description");
  user.press(forms::Key::F2);
  EXPECT_TRUE(user.hasEnded());
  // Only the workstation after the bar is compared; the text of the last update before it is left
  // open.
  EXPECT_THAT(stampOf("CAMLOCK-WH"), testing::EndsWith("|" + trim(workstationIdentity())));
  EXPECT_EQ(stampOf(otherPart), otherBefore);
}

}  // namespace
}  // namespace rvde
