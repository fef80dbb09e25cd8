/*
 * Costs a small plant work order and checks the material records, the committed stock, the cost
 * sheet and the error logs that come of it. A test writes a bill of material with billOf(),
 * adjusts parts and lines, and then runs CostRun or comcalccost with an action. VALIDATE turns the
 * bill into kxwtxn rows and stock changes, DELETE_LI takes a line's back, and the cost-array
 * actions fill the sheet. Runs share the order's tables, so a second run meets the rows of the
 * first unless materials().revert() drops them. The fixture's lines count two windows each, so a
 * usage of 1 is recorded as 2.
 */
#include "costing/cost_run.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "costing/cost_sheet.h"
#include "costing/order_costing.h"
#include "platform/base/text.h"
#include "platform/script/expression.h"
#include "schema/error_logs.h"
#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "support/failing_writes.h"
#include "support/stock_glass.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A plant's work order of two lines of 3121 in white, whose bill of material is set by each test.
class CostRunTest : public testing::Test {
 protected:
  // The bill is looked up by model and colour, so the lines need WH to find the one that billOf()
  // writes. fhormfsize gives the formulas a width of 36, and a favailcomp of 2 matches the
  // quantity ordered.
  CostRunTest() {
    for (Row* line : {&first, &second}) {
      line->set(fcolor, "WH");
      line->set(fhormfsize, 36);
      line->set(favailcomp, 2);
    }
  }

  // Builds the memo in fixed columns: 15 characters for the part's alternate code, 10 for the
  // unit, 3 for the code that ends up in frtg, then the formula up to a carriage return. So the
  // formula starts at offset 28, and a code longer than 15 would push it along. A new call
  // replaces the whole bill.
  void billOf(std::initializer_list<std::pair<std::string_view, std::string_view>> parts) {
    std::string memo;
    for (const auto& [part, formula] : parts)
      memo += fmt::format("{:<15}{:<10}{:<3}{}\r", part, "EA", "ASM", formula);
    desk.changeReference(kxbom::table)
        .find(kxbom::FMODELNO, "3121           WH")
        ->set(kxbom::fbillofmat, memo);
  }

  // Finds by part number, while the bills name a part by its alternate code: CAMLOCK-WH is LK100WH
  // and FRAME-EXT is FR100. The row comes from the order's own companion table, so a change to it
  // is seen by the next run. value() throws if the part is missing.
  Row part(std::string_view number) {
    return order.tables().companion(kxitm::table).find(kxitm::FPARTNO, number).value();
  }

  // Gives a record as line serial, alternate code and total usage, such as serial|LK100WH|2 for
  // one lock in each of two windows.
  std::vector<std::string> records() {
    std::vector<std::string> texts;
    for (const Row& record : order.tables().materials().rows()) {
      texts.push_back(fmt::format("{}|{}|{}", trim(record[kxwtxn::fserialno]), trim(record[kxwtxn::faltcode]),
                                  record[kxwtxn::fusetot].text()));
    }
    return texts;
  }

  // Adds up the signed changes gathered so far, over all runs on this order: taking 12 and giving
  // back 2 makes 10.
  Decimal committedChange() const {
    Decimal sum = 0;
    for (const StockChanges::Change& change : stockChangesOf(order).list) sum += change.committed;
    return sum;
  }

  std::string serial(const Row& line) const { return trim(line[fserialno]); }

  // The declaration order matters: the order is opened on the desk and the lines are added to the
  // order. The constructor's body runs after all of them are built.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row first = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
  Row second = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
};

TEST_F(CostRunTest, TheOrderArgumentNamesTheWholeOrderOrOneLine) {
  billOf({{"LK100WH", "1"}});
  // Order number, a dot and a serial cost that line alone. The action is read without regard to
  // letter case.
  CostRun(order).run(order.number() + "." + serial(second), "validate");
  EXPECT_THAT(records(), testing::ElementsAre(serial(second) + "|LK100WH|2"));
  // A dot with no serial behind it means the whole order. The second line's row is found again and
  // not doubled, so there are 2 rows and 2 + 2 = 4 committed.
  CostRun(order).run(" " + order.number() + ". ", "VALIDATE");
  EXPECT_EQ(records().size(), 2u);
  EXPECT_EQ(committedChange(), 4);
  EXPECT_EQ(CostRun(order).run(order.number(), "POST_COMMITTED_ARRAY_VALUES"), order.currentLine().gmat_cost);
  EXPECT_EQ(committedChange(), 4);
}

TEST_F(CostRunTest, AFormulaThatFailsIsLoggedOnceAndAGlassLineReadsOnlyItsLeadingNumber) {
  // The unknown name and the blank FR100 formula are both errors to be logged; a blank formula on
  // GLASS is not. None of the three yields a record.
  billOf({{"LK100WH", "lnosuchfield * 2"}, {"GLASS", ""}, {"FR100", ""}});
  CostRun(order).run(order.number(), "VALIDATE");
  // The second run meets the same faults, and the log must still hold one entry for each.
  CostRun(order).run(order.number(), "VALIDATE");
  EXPECT_THAT(records(), testing::IsEmpty());
  const Table log = desk.session.open(bfelog::table);
  std::vector<std::string> logged;
  for (const Row& entry : log.rows())
    logged.push_back(trim(entry[bfelog::faltcode]) + "|" + entry[bfelog::fformula]);
  EXPECT_THAT(logged, testing::UnorderedElementsAre("LK100WH|lnosuchfield * 2", "FR100|"));
}

// A name that the line and its model row both have is read from the model row, one that only the line has
// from the line.
TEST_F(CostRunTest, AFormulaReadsItsModelsFieldsOverTheLinesOwn) {
  desk.changeReference(kxwin::table).find(kxwin::FMODELNO, padRight("3121", 15))->set(kxwin::fnumunits, 3);
  // Were the line's own 1 used, the result would be (1 + 1) x 2 = 4.
  first.set(fnumunits, 1);
  billOf({{"LK100WH", "lnumunits + lhormfsize / 36"}});
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|LK100WH|8"));  // (3 + 1) x 2 windows
}

TEST_F(CostRunTest, APartMissingFromTheMasterLeavesAPlaceholderEachRunAndCommitsNothing) {
  billOf({{"NOSUCH01", "1"}});
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  // Unlike an ordinary record, a placeholder is not taken up again by the next run, so two runs
  // leave two rows. The error log, by contrast, gets one entry.
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");

  const std::vector<Row> placeholders = order.tables().materials().rows().toVector();
  ASSERT_EQ(placeholders.size(), 2u);
  for (const Row& record : placeholders) {
    EXPECT_EQ(trim(record[kxwtxn::faltcode]), "NOSUCH01");
    EXPECT_EQ(trim(record[kxwtxn::frtg]), "ASM");
    EXPECT_EQ(record[kxwtxn::fqty], 2);
    EXPECT_EQ(record[kxwtxn::fpartno], "");
    EXPECT_EQ(record[kxwtxn::fusetot], 0);
    EXPECT_EQ(record[kxwtxn::fvalidated], "");
    EXPECT_FALSE(record[kxwtxn::fexpired]);
    // The description holds what its 120 characters can.
    EXPECT_EQ(
        record[kxwtxn::fdescript],
        "Attempted to create and update a new inventory transaction record, but the part # could not be "
        "found in the Parts Master");
  }
  EXPECT_EQ(committedChange(), 0);

  const Table log = desk.session.open(bfelog::table);
  const std::vector<Row> entries = log.rows().toVector();
  ASSERT_EQ(entries.size(), 1u);
  const Row& entry = entries[0];
  EXPECT_EQ(trim(entry[bfelog::faltcode]), "NOSUCH01");
  EXPECT_EQ(entry[bfelog::fpartno], "");
  EXPECT_EQ(entry[bfelog::fformula],
            "Attempted to create and update a new inventory transaction record, but the part # could not be "
            "found in the Parts Master File.");
}

TEST_F(CostRunTest, AnUnchangedUsageRestampsItsRowWhichFollowsThePartsMaster) {
  billOf({{"LK100WH", "1"}});
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  Row camLock = part("CAMLOCK-WH");
  camLock.set(kxitm::fdesc, "CAM LOCK, WHITE");
  camLock.set(kxitm::fprivendor, "ARLEN");
  camLock.set(kxitm::fusageai, "PC");
  CostRun again(order);
  again.run(order.number() + "." + serial(first), "VALIDATE");

  const std::vector<Row> posted = order.tables().materials().rows().toVector();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(trim(posted[0][kxwtxn::fdescript]), "CAM LOCK, WHITE");
  EXPECT_EQ(trim(posted[0][kxwtxn::fprivendor]), "ARLEN");
  EXPECT_EQ(trim(posted[0][kxwtxn::fusageai]), "PC");
  EXPECT_EQ(trim(posted[0][kxwtxn::fvalidated]), trim(again.sessionTag()));
  // The row is refreshed but its usage is not counted again: still 2, not 4.
  EXPECT_EQ(committedChange(), 2);
}

// The parts master holds the cam lock twice: the one costed, whose description the walk takes, and an older
// twin without one, which a row that changes is compared with. The row keeps its empty description while
// nothing of the twin differs from it, and takes the costed part's once the twin's vendor differs.
TEST_F(CostRunTest, AChangedRowFollowsItsOwnPartOnlyWhereThatPartDiffersFromIt) {
  billOf({{"LK100WH", "1"}});
  Row older = part("CAMLOCK-WH");
  older.set(kxitm::fdesc, "");
  older.set(kxitm::fcycle, false);
  Row costed = order.tables().companion(kxitm::table).append(older);
  costed.set(kxitm::fcycle, true);
  // Both twins have an empty description at this point, so the rows start without one. Only
  // afterwards does the costed part get its text.
  CostRun(order).run(order.number(), "VALIDATE");
  costed.set(kxitm::fdesc, "CAM LOCK, WHITE");

  struct Case {
    Row& line;
    std::string_view twinsVendor;
    std::string_view description;
    std::string_view vendor;
  };
  for (const Case& test :
       {Case{first, "NORVIK", "", "NORVIK"}, Case{second, "ARLEN", "CAM LOCK, WHITE", "ARLEN"}}) {
    older.set(kxitm::fprivendor, test.twinsVendor);
    // Going from 2 to 3 makes this a changed row. With the same usage the run would just restamp
    // it, as in the test before.
    test.line.set(fqty, 3);
    test.line.set(favailcomp, 3);
    CostRun(order).run(order.number() + "." + serial(test.line), "VALIDATE");
    // The index key is the order number padded to 10 characters and then the serial at its field's
    // full width.
    const Row record =
        order.tables()
            .materials()
            .rowsWith(kxwtxn::WO_SERIAL, padRight(order.number(), 10) + test.line.padded(fserialno))
            .first()
            .value();
    EXPECT_EQ(record[kxwtxn::fqty], 3) << test.twinsVendor;
    EXPECT_EQ(trim(record[kxwtxn::fdescript]), test.description) << test.twinsVendor;
    EXPECT_EQ(trim(record[kxwtxn::fprivendor]), test.vendor) << test.twinsVendor;
  }
}

TEST_F(CostRunTest, DeletingGivesBackOnlyWhatIsUnusedAndNeverTakesMore) {
  billOf({{"LK100WH", "3"}});
  CostRun(order).run(order.number(), "VALIDATE");
  Rows rows = order.tables().materials().rows();
  std::vector<Row> both = rows.toVector();
  // Each line uses 3 x 2 = 6. With 4 used, 2 are given back; with 9 used nothing is left to give,
  // and the 3 used beyond the 6 must not be added to the commitment. That makes 12 - 2 = 10.
  both[0].set(kxwtxn::fused, 4);  // of 6
  both[1].set(kxwtxn::fused, 9);  // more than its 6
  CostRun(order).run(order.number() + "." + serial(first), "DELETE_LI");
  CostRun(order).run(order.number() + "." + serial(second), "DELETE_LI");
  EXPECT_EQ(committedChange(), 12 - 2);
  EXPECT_THAT(records(), testing::IsEmpty());
}

TEST_F(CostRunTest, ALowerQuantityGivesBackNoMoreThanIsUnused) {
  billOf({{"LK100WH", "5"}});
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  order.tables().materials().rows().toVector()[0].set(kxwtxn::fused, 9);
  // Usage falls from 5 x 2 = 10 to 5, but with 9 already used just 1 is free, so 1 is given back
  // instead of 5.
  first.set(fqty, 1);
  first.set(favailcomp, 1);
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  EXPECT_EQ(committedChange(), 10 - 1);
}

// A quote stays on file once it is converted, so what its transactions use is never committed: its work
// order commits it.
TEST_F(CostRunTest, AQuoteCostedAtThePlantRecordsWhatItUsesAndCommitsNothing) {
  billOf({{"LK100WH", "1"}});
  OpenOrder& quote = desk.newOrder(OrderKind::Quote);
  Row line = desk.addLine(quote, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
  // The fixture's constructor prepares the lines of the work order; this line of the quote needs
  // the same values set here.
  line.set(fcolor, "WH");
  line.set(fhormfsize, 36);
  line.set(favailcomp, 2);
  CostRun(quote).run(quote.number(), "VALIDATE");
  const std::vector<Row> recorded = quote.tables().materials().rows().toVector();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0][kxwtxn::fusetot], 2) << "one lock a unit, two units";
  EXPECT_TRUE(stockChangesOf(quote).list.empty());
}

TEST_F(CostRunTest, TheRecordedSheetLeavesWasteOutAtThePriceOfAUsageUnit) {
  Row frame = part("FRAME-EXT");
  frame.set(kxitm::fusetoord, 4);
  frame.set(kxitm::fwasteadd, "cuseper + 1");
  billOf({{"FR100", "lhormfsize / 12"}});  // 3 feet, 4 with waste, at 12.00 for 4 feet
  // The sheet is built from recorded rows, so the usage has to be validated first.
  CostRun(order).run(order.number(), "VALIDATE");
  CostRunTest::first.set(fmat_cost, 0);
  // 12.00 for 4 feet is 3.00 a foot. Leaving the waste out gives 3 x 3.00 = 9.00 a window and
  // 18.00 for two, while the recorded cost is 4 x 3.00 x 2 = 24.
  CostRun(order, {.ignoreWasteAdd = true}).run(order.number() + "." + serial(first), "BUILD_COST_ARRAY");
  const CostSheet& sheet = costSheetOf(order);
  ASSERT_EQ(sheet.perUnit.size(), 1u);
  EXPECT_EQ(sheet.perUnit[0][2].text(), "    3.0000");
  EXPECT_EQ(sheet.perUnit[0][4].text(), "    9.0000");
  EXPECT_EQ(sheet.total[0][4].text(), "   18.0000");
  EXPECT_EQ(order.currentLine().gmat_cost, 24);  // the recorded cost, waste and all
}

TEST_F(CostRunTest, AWasteExpressionReadsTheRunsStateByItsNames) {
  Row frame = part("FRAME-EXT");
  frame.set(kxitm::fpicktouse, 2);
  // Names in an expression are found in any letter case: cUsePer here is the cuseper of the test
  // before.
  frame.set(kxitm::fwasteadd, "cUsePer + cPickToUse");  // one more pick's length
  billOf({{"FR100", "lhormfsize / 12"}});
  CostRun(order).run(order.number(), "VALIDATE");
  // (3 feet + 2 for the pick) x 2 windows on each line.
  EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|FR100|10", serial(second) + "|FR100|10"));
}

TEST_F(CostRunTest, AWasteThatCannotBeWorkedOutEndsTheRun) {
  // A bill formula that fails is logged and skipped; a waste expression that fails throws through
  // the run and through comcalccost to the caller.
  part("FRAME-EXT").set(kxitm::fwasteadd, "cUsePer + ");
  billOf({{"FR100", "lhormfsize / 12"}});
  EXPECT_THROW(comcalccost(order, CostAction::Validate), ScriptError);
  part("FRAME-EXT").set(kxitm::fwasteadd, "\"four\"");  // a text is no usage
  EXPECT_THROW(CostRun(order).run(order.number(), "VALIDATE"), ScriptError);
}

TEST_F(CostRunTest, WhileAnOrderIsEditedOnlySuperAndStaffUsersCostIt) {
  billOf({{"LK100WH", "1"}});
  order.state().geditmode = true;
  desk.session.login().gauthority = "CSR";
  EXPECT_FALSE(comcalccost(order, CostAction::Validate));
  EXPECT_THAT(records(), testing::IsEmpty());
  desk.session.login().gauthority = "STAFF";
  EXPECT_TRUE(comcalccost(order, CostAction::Validate));
  EXPECT_EQ(records().size(), 2u);
}

TEST_F(CostRunTest, PatioDoorSeriesShareBillsByTheOrdersFlag) {
  for (const std::string_view model : {"3812", "4812"}) {
    Row bill = desk.changeReference(kxbom::table).append();
    bill.set(kxbom::fmodelno, model);
    bill.set(kxbom::fcolor, "WH");
    // 3812 gets LK100WH and 4812 gets SB125, so the recorded part shows which bill was read.
    bill.set(kxbom::fbillofmat,
             fmt::format("{:<15}{:<10}{:<3}{}", model == "3812" ? "LK100WH" : "SB125", "EA", "ASM", "1"));
  }
  // With the flag both models read the bill of 4812, without it both read that of 3812.
  const struct {
    std::string_view model;
    bool flag;
    std::string_view part;
  } kCases[] = {{"3812", true, "SB125"},
                {"4812", true, "SB125"},
                {"4812", false, "LK100WH"},
                {"3812", false, "LK100WH"}};
  for (const auto& [model, flag, part] : kCases) {
    // Drops the rows of the case before, which would otherwise be listed too.
    order.tables().materials().revert();
    order.header().set(fusemodsub, flag);
    first.set(fmodelno, model);
    CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
    EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|" + std::string(part) + "|2"))
        << model << flag;
  }
}

TEST_F(CostRunTest, GlassAloneTakesTheIguBillAndAUnitKeepsItsOwnModel) {
  desk.changeReference(kxbom::table)
      .find(kxbom::FMODELNO, "IGU            WH")
      ->set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}", "LK100WH", "EA", "ASM", "1"));
  // The letters igu after the model, here in small ones, lead to the IGU bill in place of the one
  // for 3121.
  first.set(fmodelno, "3121igu");
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|LK100WH|2"));

  // Under the flag a line of 3812 is costed as 4812, but a unit of 3812 within a line stays 3812.
  Row bill = desk.changeReference(kxbom::table).append();
  bill.set(kxbom::fmodelno, "3812");
  bill.set(kxbom::fcolor, "WH");
  bill.set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}", "SB125", "EA", "ASM", "1"));
  order.tables().materials().revert();
  order.header().set(fusemodsub, true);
  Row mull = desk.addLine(order, {.model = "N7MULL", .width = 70, .height = 50});
  mull.set(favailcomp, 1);
  Row unit = desk.addUnit(order, mull, {.model = "3121", .width = 35, .height = 50});
  unit.set(fmodelno, "3812");
  unit.set(fcolor, "WH");
  unit.set(fqty, 1);
  CostRun(order).run(order.number() + "." + serial(mull), "VALIDATE");
  // The record carries the serial of the unit and not of the mull, and the part from the bill of
  // 3812 although the flag is set.
  EXPECT_THAT(records(), testing::ElementsAre(trim(unit[fserialno]) + "|SB125|1"));
}

TEST_F(CostRunTest, ABalancePlaceholderTakesTheUnitsBalancerAndABalancerCostsByItsOrderUnit) {
  billOf({{"BALANCE", "1"}, {"BALANCE2", "1"}});
  // fbal1 and fbal2 hold part numbers; the records show the alternate codes found for them,
  // CR200WH for BALANCE and RL800 for BALANCE2.
  first.set(fbal1, "CRANK-WH");
  first.set(fbal2, "ROLLER-PD");
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|CR200WH|2", serial(first) + "|RL800|2"));
  // A balancer that the master does not hold leaves the line without an alternate code.
  order.tables().materials().revert();
  first.set(fbal2, "NOSUCH");
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  // The second entry has a blank code and a usage of 0, so the missing balancer still leaves a
  // row.
  EXPECT_THAT(records(), testing::ElementsAre(serial(first) + "|CR200WH|2", serial(first) + "||0"));

  // A part numbered BALANCE at 12.00 for 4 usage units, 2 of them a unit: 6.00.
  Row balancer = part("DOORHANDLE-WH");
  balancer.set(kxitm::fpartno, "BALANCE");
  balancer.set(kxitm::fcost, 12);
  balancer.set(kxitm::fusetoord, 4);
  billOf({{"HD800WH", "2"}});
  CostRun(order).run(order.number() + "." + serial(first), "UNRECORDED_COST_ARRAY");
  const CostSheet& sheet = costSheetOf(order);
  ASSERT_EQ(sheet.perUnit.size(), 1u);
  EXPECT_EQ(sheet.perUnit[0][1].text(), "Balancer BALANCE");
  EXPECT_EQ(sheet.perUnit[0][4].number(), 6);
}

TEST_F(CostRunTest, AFaultInARunIsLoggedForThePlantAndFailsItsCaller) {
  // The failing formula has to be logged in bfelog, and writes to that table are made to fail, so
  // the logging itself becomes the fault of the run.
  billOf({{"LK100WH", "lnosuchfield"}});
  {
    const FailingWrites failing({.file = "bfelog"});
    EXPECT_ANY_THROW(comcalccost(order, CostAction::Validate));
  }
  EXPECT_EQ(desk.session.open(rvpoinv_err::table).rowCount(), 1);
}

// Until its tables are open, a costing run's fault is this program's own: it goes to rvde_err under the
// program's file name, and nothing to the purchase-order and invoice program's table.
TEST_F(CostRunTest, AFaultBeforeTheRunsTablesAreOpenIsLoggedAsThisProgramsOwn) {
  billOf({{"LK100WH", "1"}});
  for (const std::filesystem::directory_entry& file :
       std::filesystem::directory_iterator(desk.files().dataDirectory())) {
    // Takes away the files of the kxwtxn table whatever their extension or letter case, so opening
    // the run's tables fails.
    if (lower(file.path().stem().string()) == "kxwtxn") std::filesystem::remove(file.path());
  }
  EXPECT_ANY_THROW(comcalccost(order, CostAction::Validate));
  EXPECT_EQ(desk.session.open(rvpoinv_err::table).rowCount(), 0);
  const std::optional<Row> logged = desk.session.open(rvde_err::table).rows().last();
  ASSERT_TRUE(logged);
  EXPECT_EQ((*logged)[rvde_err::fprogram], "COSTING_TESTS");
  EXPECT_THAT(std::string((*logged)[rvde_err::fnarrative]),
              testing::HasSubstr("Program Name where the error occured: comcalccost\r\n"));
}

TEST_F(CostRunTest, AFormulaAfterAStockLiteSeesTheUnitMarkedForIt) {
  listStockUnit(desk, "22");
  first.set(fglassty1, "CL");
  first.set(flowe, "366N");
  first.set(fglstr, "22");
  first.set(fglstr1, "22");
  first.set(fhorgl1, 25);
  first.set(fvergl1, 40);
  // The fixed lite is a stock unit, and the next line's formula asks whether it is.
  billOf({{"GLASS", "1"}, {"LK100WH", "IIF(lstkgl1, 0, 1)"}});
  CostRun(order).run(order.number() + "." + serial(first), "VALIDATE");
  // The run must have marked the lite for the second formula to mean anything. With the mark set,
  // IIF gives 0, and a usage of 0 leaves no record. The GLASS line has to come first in the bill
  // for that.
  ASSERT_TRUE(first[fstkgl1]);
  EXPECT_THAT(records(), testing::Not(testing::Contains(testing::HasSubstr("|LK100WH|"))));
}

TEST_F(CostRunTest, AFoamScriptReturningAnEmptyTextUsesNoFoamAndLogsNothing) {
  Row mull = desk.addLine(order, {.model = "N7MULL", .width = 70, .height = 50});
  mull.set(favailcomp, 1);
  mull.set(ffoam, "T");
  Row unit = desk.addUnit(order, mull, {.model = "3121", .width = 35, .height = 50});
  unit.set(fcolor, "WH");
  unit.set(fqty, 1);
  // The script hands back a text, and the number is read out of it past the leading blank.
  billOf({{"FOAM", "RETURN \" 2\""}});
  CostRun(order).run(order.number() + "." + serial(mull), "VALIDATE");
  ASSERT_THAT(records(), testing::ElementsAre(trim(unit[fserialno]) + "|FOAM|2"));

  order.tables().materials().revert();
  // An empty returned text counts as no foam. A blank formula, in contrast, is logged as an error
  // for a part such as FR100.
  billOf({{"FOAM", "RETURN \"\""}});
  CostRun(order).run(order.number() + "." + serial(mull), "VALIDATE");
  EXPECT_THAT(records(), testing::IsEmpty());
  EXPECT_EQ(desk.session.open(bfelog::table).rowCount(), 0) << "a returned text is no evaluation error";
}

// The foam script of a sub-unit reads the same names as a usage formula: here the sub-unit's own width.
TEST_F(CostRunTest, AFoamScriptOfASubUnitReadsTheUnitsSizes) {
  Row mull = desk.addLine(order, {.model = "N7MULL", .width = 70, .height = 50});
  mull.set(favailcomp, 1);
  mull.set(ffoam, "T");
  Row unit = desk.addUnit(order, mull, {.model = "3121", .width = 35, .height = 50});
  unit.set(fcolor, "WH");
  unit.set(fqty, 1);
  // The unit's 35 gives 35 / 35 x 2 = 2, which STR turns into the text that the script returns.
  unit.set(fhormfsize, 35);
  billOf({{"FOAM", "RETURN STR(lhormfsize / 35 * 2)"}});
  CostRun(order).run(order.number() + "." + serial(mull), "VALIDATE");
  EXPECT_THAT(records(), testing::ElementsAre(trim(unit[fserialno]) + "|FOAM|2"));
  EXPECT_EQ(desk.session.open(bfelog::table).rowCount(), 0);
}

TEST_F(CostRunTest, APaintedCasementCreditsTheScreensOfAGreyPaintedScreen) {
  Row bill = desk.changeReference(kxbom::table).append();
  bill.set(kxbom::fmodelno, "3421");
  bill.set(kxbom::fcolor, "WH");
  bill.set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}", "PAINT", "EA", "PNT", "1"));
  first.set(fmodelno, "3421");
  first.set(fhormfsize, 30);
  first.set(fvermfsize, 50);
  first.set(faccy, "NOBR");
  first.set(foperate, 2);
  first.set(fscreenclr, "GP");
  order.currentLine().gmat_cost = 0;
  CostRun(order).run(order.number() + "." + serial(first), "UNRECORDED_COST_ARRAY");
  const CostSheet& sheet = costSheetOf(order);
  // 18.00 for one side less the 9.00 credit for the two screens leaves 9.00 a window, and 18.00
  // for both windows.
  EXPECT_EQ(sheet.perUnit[0][4].number(), 9);
  EXPECT_EQ(sheet.perUnit[0][1].text(),
            "Paint Cost - One Side ( 18.00 x 1 ) ( 2 Screens - No Charge for Screen - Credit -9.00 )");
  EXPECT_EQ(order.currentLine().gmat_cost, 18);  // two units

  // With faccy at NNLO the same paint line comes to no cost, so the 0 set before the run remains.
  first.set(faccy, "NNLO");
  order.currentLine().gmat_cost = 0;
  CostRun(order).run(order.number() + "." + serial(first), "UNRECORDED_COST_ARRAY");
  EXPECT_EQ(order.currentLine().gmat_cost, 0);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

constexpr CostAction kEveryAction[] = {CostAction::Validate, CostAction::DeleteOrder, CostAction::DeleteLine,
                                       CostAction::BuildCostArray, CostAction::UnrecordedCostArray};

TEST_F(CostRunTest, ADealersDatabaseIsNeverCostedAndNoCallFails) {
  billOf({{"LK100WH", "1"}});
  desk.session.database().gplantdatabase = false;
  // True although nothing is done: a dealer's database has no costing to do, which callers can
  // tell from a refusal, since that is false.
  for (const CostAction action : kEveryAction)
    EXPECT_TRUE(comcalccost(order, action, serial(first))) << static_cast<int>(action);
  postcosts(order, CostAction::Validate);
  EXPECT_THAT(records(), testing::IsEmpty());
}

TEST_F(CostRunTest, WhileEditingTheOfficeIsRefusedEveryActionAndTheWalkCostsNothing) {
  billOf({{"LK100WH", "1"}});
  order.state().geditmode = true;
  for (const char* authority : {"ADMIN", "DEALER"}) {
    desk.session.login().gauthority = authority;
    for (const CostAction action : kEveryAction)
      EXPECT_FALSE(comcalccost(order, action, serial(first))) << authority << static_cast<int>(action);
    postcosts(order, CostAction::Validate);
  }
  EXPECT_THAT(records(), testing::IsEmpty());

  desk.session.login().gauthority = "SUPER";
  postcosts(order, std::nullopt);
  EXPECT_THAT(records(), testing::IsEmpty()) << "without an action nothing is costed";
  postcosts(order, CostAction::Validate);
  EXPECT_EQ(records().size(), 2u);
}

// Only SUPER and STAFF, in capitals, may cost while an order is edited: an authority is one of them when it
// begins with it, letter case counting, and not when it merely lies within "SUPER STAFF".
TEST_F(CostRunTest, WhileEditingOnlyAnAuthorityBeginningWithSuperOrStaffInCapitalsMayCost) {
  billOf({{"LK100WH", "1"}});
  order.state().geditmode = true;
  const std::pair<const char*, bool> cases[] = {{"staff", false}, {"Super", false}, {"PER", false},
                                                {"TAFF", false},  {"STAFF", true},  {"SUPER", true}};
  for (const auto& [authority, mayCost] : cases) {
    desk.session.login().gauthority = authority;
    // No costing has been run, so there are no records to delete and the result shows the
    // permission alone.
    EXPECT_EQ(comcalccost(order, CostAction::DeleteLine, serial(first)), mayCost) << authority;
  }
}

}  // namespace
}  // namespace rvde
