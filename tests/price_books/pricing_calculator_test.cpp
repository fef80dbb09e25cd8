/*
 * Drives PricingCalculator over small sample orders and checks its working rows, the order totals
 * and what reaches the order's lines. A fixture test typically adds its lines and header values
 * first, then calls open(), which builds the calculator and loads the rows; it edits a row, hands
 * it to rebuildLine() or a leave method, and reads the row and totals() back. leaveDiscount() and
 * leaveListAddOn() write to the line at once, while a target reached by rebuildLine() waits for
 * postChanges(), so the tests look at row and line separately. A failing markup formula shows up
 * as a prompt, and several tests count those. The access tests at the end load no rows: they set
 * up user, order and settings and ask a new calculator for access().
 */
#include "price_books/pricing_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "schema/kxdlr.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/preferences.h"
#include "session/settings.h"
#include "support/calculator_desk.h"
#include "support/failing_writes.h"

namespace rvde {
namespace {

namespace c = calculator;

// The four result cells that a target moves together; the table of targets states them in this
// order, so the members must keep it.
struct Figures {
  Decimal netAddOn;
  Decimal sell;
  Decimal grossProfit;
  Decimal grossPercent;
};

Figures figuresOf(const Row& row) {
  return {row[c::fnetaddon], row[c::fnetprice], row[c::fgrosspro], row[c::fgrossprop]};
}

// Uses EXPECT rather than ASSERT, so one wrong figure does not hide the other three, and `what`
// tells which case of a table failed.
void expectFigures(const Row& row, const Figures& expected, const std::string& what) {
  const Figures got = figuresOf(row);
  EXPECT_EQ(got.netAddOn, expected.netAddOn) << what;
  EXPECT_EQ(got.sell, expected.sell) << what;
  EXPECT_EQ(got.grossProfit, expected.grossProfit) << what;
  EXPECT_EQ(got.grossPercent, expected.grossPercent) << what;
}

// The calculator is optional because a test has to finish its lines, header and preferences before
// the rows are loaded from them.
class PricingCalculatorTest : public testing::Test {
 protected:
  // Calling it again replaces the calculator with a new one, so a reference returned earlier must
  // not be used afterwards.
  PricingCalculator& open() {
    calculator_.emplace(desk.order);
    calculator_->createCursor();
    return *calculator_;
  }

  // Dereferences calculator_, so open() must have been called first.
  Row rowOf(const Row& line) { return desk.rowOf(*calculator_, line); }

  // Declared before calculator_, so it is destroyed after it: the calculator is built on
  // desk.order and must not outlive it.
  CalculatorDesk desk;
  std::optional<PricingCalculator> calculator_;
};

TEST_F(PricingCalculatorTest, LoadsAWindowRowFromItsLine) {
  const Row line = desk.window();
  open();
  const Row row = rowOf(line);
  EXPECT_EQ(row[c::fretail], 100);
  EXPECT_EQ(row[c::fdiscadj], 40) << "the discount in force";
  EXPECT_EQ(row[c::fmarkup], 0);
  EXPECT_EQ(row[c::fnetprice], 60);
  EXPECT_EQ(row[c::fwhoprice], 50) << "at the dealer's 50 percent";
  EXPECT_EQ(row[c::fgrosspro], 10);
  EXPECT_EQ(row[c::fgrossprop], 20) << "over the purchase price";
  EXPECT_EQ(row[c::fextended], 60);
  EXPECT_EQ(line[fdiscount], 40) << "a quote's discount is put back";
}

// Of the five lines, the models LITE1, blank and 7001 get no row, which leaves the first window
// and the accessory, in that order.
TEST_F(PricingCalculatorTest, LeavesOutLinesThatAreNotWindowsAndTakesEveryAccessory) {
  Row window = desk.window();
  Row lite = desk.window();
  lite.set(fmodelno, "LITE1");
  Row blank = desk.window();
  blank.set(fmodelno, "");
  Row seven = desk.window();
  seven.set(fmodelno, "7001");
  Row accessory = desk.addAccessory(desk.order, "HANDLESET-BRONZE-XL", 100);
  // This goes into fdiscount, not the manual fdiscadj. It therefore lowers the selling price to
  // 70.00 but leaves the purchase at 100.00.
  accessory.set(fdiscount, 30);
  open();
  const std::vector<Row> rows = calculator_->rows();
  // ASSERT, because the lines below index both rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][c::fserialno], window[fserialno]);
  const Row part = rows[1];
  EXPECT_EQ(part[c::fmodelno], "HANDLESET-BRONZ") << "the first 15 characters of the part";
  EXPECT_EQ(part[c::fnetprice], 70);
  EXPECT_EQ(part[c::fwhoprice], 100) << "only a manual discount comes off an accessory's purchase";
  EXPECT_TRUE(part[c::fmisc]);
}

TEST_F(PricingCalculatorTest, AnAccountOnAnotherDealersOrderPaysItsOwnWholesaleUnlessItIsAPlantSubAccount) {
  Table& dealers = desk.session.table(kxdlr::table);
  // The new dealer starts as a copy of the order's own record, so the 30 percent is what tells the
  // two purchase prices apart.
  Row other = dealers.append(*desk.order.dealer());
  other.set(kxdlr::fdealerno, "OTHER");
  other.set(kxdlr::ftevko4who, 30);
  desk.order.header().set(fdealerno, "OTHER");
  const Row line = desk.window();
  open();
  EXPECT_EQ(rowOf(line)[c::fwhoprice], 50) << "DEMO's 50 percent of a list of 100.00";

  desk.order.header().set(fwpsubacct, "Y");
  // Loads the rows again so that the purchase price is worked out with the flag in the header; the
  // row is then fetched anew rather than reused.
  calculator_->createCursor();
  // At 30 percent the increase of 2.00 net lists at 2.86, so 98.86 less 30 percent.
  EXPECT_EQ(rowOf(line)[c::fwhoprice], 69.2);
}

// The static row formulas, checked without a loaded row. The percent is profit over purchase price
// with a floor of 0, whereas the net price has no floor: 150 percent off 100 gives -50. In the
// last case 110 less 40 percent is 66, and 66 + 5 + 3 = 74.
TEST_F(PricingCalculatorTest, RowFiguresFollowThePartsRules) {
  using P = PricingCalculator;
  EXPECT_EQ(P::getGrossProfitP(20, 100), 20);
  EXPECT_EQ(P::getGrossProfitP(12.5, 0), 100) << "the profit is its own divisor without a purchase price";
  EXPECT_EQ(P::getGrossProfitP(-10, 100), 0) << "a row's percent is never below 0";
  EXPECT_EQ(P::getNetPrice(100, -5, 0, 0, 0), 100) << "a negative discount takes nothing off";
  EXPECT_EQ(P::getNetPrice(100, 150, 0, 0, 0), -50);
  EXPECT_EQ(P::getNetPrice(100, 40, 10, 5, 3), 74) << "(100 + 10) less 40 percent, then 5 and 3";
}

TEST_F(PricingCalculatorTest, TargetsAreReachedByTheNetAddOnToWithinTwoCents) {
  struct Case {
    Rebuild basis;
    NumberField field;
    Decimal typed;
    Figures expected;
  };
  // The search may stop just short of its target, so 75 ends at 74.99, which is the starting 60.00
  // plus a net add-on of 14.99. A typed profit or percent keeps its own cell as typed while the
  // others follow the price reached: a typed percent of 50 stands beside a profit of 24.99, but a
  // typed price of 75 gives 24.99 / 50 = 49.98 percent.
  const Case cases[] = {
      {Rebuild::SellPrice, c::fnetprice, 75, {14.99, 74.99, 24.99, 49.98}},
      {Rebuild::SellPrice, c::fnetprice, 62, {1.99, 61.99, 11.99, 23.98}},
      {Rebuild::GrossProfit, c::fgrosspro, 25, {14.99, 74.99, 25, 50}},
      {Rebuild::GrossProfitPercent, c::fgrossprop, 50, {14.99, 74.99, 24.99, 50}},
  };
  // Each case adds its own window and opens a new calculator, so no case starts from the net
  // add-on that the one before it found.
  for (const Case& test : cases) {
    const Row line = desk.window();
    open();
    Row row = rowOf(line);
    row.set(test.field, test.typed);
    calculator_->rebuildLine(row, test.basis);
    expectFigures(row, test.expected, test.field.name() + " " + test.typed.text());
    EXPECT_EQ(line[fnetaddon], 0) << "a target reaches the line only when posted";
  }
}

TEST_F(PricingCalculatorTest, ATargetThatAMarkupRunsAwayFromIsToldOnceAndTheRowsKeepTheirFigures) {
  desk.order.header().set(flinemu, "qar,net,$*13,,");
  // Puts the net add-on inside the amount that the formula multiplies by 13, so every step of the
  // search moves the price thirteenfold and it cannot settle.
  desk.session.preferences().gincludenetaddoninmarkup = true;
  const Row first = desk.window();
  const Row second = desk.window();
  PricingCalculator& calculator = open();
  const Decimal sell = rowOf(first)[c::fnetprice];
  ASSERT_EQ(sell, 780) << "60.00 and twelve times it";
  // The two rows total 1,560.00, so each holds half and is aimed at half of 2,000.00.
  calculator.basedOnTotalOrder(2000, calculator.totals().gTotalOrder);
  EXPECT_EQ(rowOf(first)[c::fnetaddon], 0);
  EXPECT_EQ(rowOf(second)[c::fnetprice], sell);
  // Each row aims at 1000.00 from 50.00, and every pass overshoots by seven sixths of its gap (the gap is
  // 13 X - 1000.00, of which X moves a sixth). From pass 322 on, 13 X at times exceeds what an amount
  // holds: the formula fails and is told, that pass moves the price a sixth of the way back, and the next
  // pass that evaluates it overshoots again. 311 of the 679 passes from pass 322 to the 1000th fail; the
  // figures the rows keep then evaluate the formula at their own prices.
  const std::vector<std::string> sorry(311, " Sorry!");
  // The order of the boxes matters: the first row's failures, the one message that the search gave
  // up, then the second row's failures with no further message.
  std::vector<std::string> expected = sorry;
  expected.push_back("Calculating new Net Price");
  expected.insert(expected.end(), sorry.begin(), sorry.end());
  EXPECT_EQ(desk.prompts.titles(), expected);
}

TEST_F(PricingCalculatorTest, AFailingFormulaIsToldEachTimeARowIsRecomputed) {
  desk.order.header().set(flinemu, "qar,net,2,,");
  const Row first = desk.window();
  const Row second = desk.window();
  PricingCalculator& calculator = open();
  ASSERT_EQ(desk.prompts.titles().size(), 2u) << "once for each line loaded";
  EXPECT_EQ(rowOf(first)[c::fmarkup], 0) << "a failing formula counts as 0";

  // Both edits go to the first row and add up: a list add-on of 5 less 40 percent is 3.00 and the
  // net add-on is 5.00, so it sells at 68.00 while the second row stays at 60.00.
  for (const NumberField& field : {c::fupchgamt, c::fnetaddon}) {
    Row row = rowOf(first);
    row.set(field, 5);
    if (field.name() == c::fupchgamt.name()) {
      calculator.leaveListAddOn(row);
    } else {
      calculator.leaveNetAddOn(row);
    }
  }
  // The count still includes the two boxes of the load, so the two edits added one each.
  EXPECT_EQ(desk.prompts.titles().size(), 4u) << "once for each edited cell";

  // Each row aimed at its share takes the markup for its search and again for its new figures. Where the
  // net add-on is in the markup's base the search asks in every pass: the rows at 68.00 and 60.00 of
  // 128.00 aim at 106.25 and 93.75 from their purchase price of 50.00, in 45 and 44 passes of a sixth of
  // the gap each, so 45 + 1 + 44 + 1 boxes. Otherwise the search asks once.
  for (const auto& [inBase, told] : {std::pair{true, 91u}, {false, 4u}}) {
    // Emptied in each round, so the count belongs to one spread alone.
    desk.prompts.messages.clear();
    desk.session.preferences().gincludenetaddoninmarkup = inBase;
    // The prior total is read again in each round, because the spread before it has changed the
    // rows and the shares are taken from their present figures.
    calculator.basedOnTotalOrder(200, calculator.totals().gTotalOrder);
    EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>(told, " Sorry!")) << inBase;
  }
  EXPECT_EQ(rowOf(second)[c::fmarkup], 0);
}

TEST_F(PricingCalculatorTest, ASearchWithTheNetAddOnInTheMarkupsBaseTellsAFailingFormulaInEveryPass) {
  // Aimed at 75.00 from its purchase price of 50.00, the row's search asks the markup afresh in each pass;
  // with the markup at 0 it takes 41 passes (each a sixth of the gap, to four decimals, until the gap is
  // within 0.019999), and every pass evaluates the failing formula and tells it, as does the markup of the
  // new figures after them.
  desk.order.header().set(flinemu, "qar,net,2,,");
  desk.session.preferences().gincludenetaddoninmarkup = true;
  const Row line = desk.window();
  open();
  // The load has already told the failure once; dropping that box leaves the 41 passes and the one
  // markup after them, 42 in all.
  desk.prompts.messages.clear();
  Row row = rowOf(line);
  row.set(c::fnetprice, 75);
  calculator_->rebuildLine(row, Rebuild::SellPrice);
  const std::vector<std::string> titles = desk.prompts.titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), " Sorry!"), 42);
  EXPECT_EQ(row[c::fnetaddon], 14.99);
}

TEST_F(PricingCalculatorTest, AFormulaThatFailsIsToldForEachLineThatTheLoadMarksUp) {
  // The formula works on the net price, so each line's markup evaluates it once and fails once.
  desk.order.header().set(flinemu, "qar,net,2,,");
  desk.window();
  desk.window();
  open();
  EXPECT_EQ(desk.prompts.titles(), (std::vector<std::string>{" Sorry!", " Sorry!"}));
}

// Five units at 60.00 and one at 300.00 are each half of the 600.00, so each row is aimed at
// 550.00, which is 110.00 a unit for the small one. Five times 109.98 plus 549.98 makes 1,099.88:
// a shortfall within the search's tolerance is multiplied by the quantity, so the total can miss
// its target by more than two cents.
TEST_F(PricingCalculatorTest, AnOrderTotalIsSpreadByEachRowsShare) {
  const Row small = desk.window(100, 40, 5);
  const Row large = desk.window(500, 40, 1);
  PricingCalculator& calculator = open();
  ASSERT_EQ(calculator.totals().gTotalOrder, 600);
  ASSERT_EQ(rowOf(large)[c::fwhoprice], 250);

  calculator.basedOnTotalOrder(1100, 600);
  EXPECT_EQ(rowOf(small)[c::fnetprice], 109.98) << "aimed at 110.00";
  EXPECT_EQ(rowOf(large)[c::fnetprice], 549.98) << "aimed at 550.00";
  EXPECT_EQ(calculator.totals().gTotalOrder, 1099.88);
  EXPECT_EQ(calculator.totals().gTotalWho, 500);

  // A row's share is its part of the prior total, so a prior total of 0 has no shares to give and
  // the rows must keep their prices.
  calculator.basedOnTotalOrder(1200, 0);
  EXPECT_EQ(calculator.totals().gTotalOrder, 1099.88) << "a zero prior total spreads nothing";
}

// Both rows cost 250.00 in all, so each takes 125.00 of the profit, and the large row aims at 250
// + 125 = 375.00. The percent is not divided up: each row aims at its own purchase price plus 10
// percent.
TEST_F(PricingCalculatorTest, AGrossProfitIsSpreadOverThePurchasesAndAPercentOverEveryRow) {
  const Row small = desk.window(100, 40, 5);
  const Row large = desk.window(500, 40, 1);
  PricingCalculator& calculator = open();
  calculator.basedOnTotalPro(250);
  EXPECT_EQ(rowOf(small)[c::fgrosspro], 25) << "half of 250 over 5 units";
  EXPECT_EQ(rowOf(large)[c::fgrosspro], 125);
  EXPECT_TRUE(between(rowOf(large)[c::fnetprice], 374.98, 375)) << "aimed at 375.00";

  calculator.basedOnTotalProP(10);
  EXPECT_EQ(rowOf(small)[c::fgrossprop], 10) << "the percent typed stays";
  EXPECT_EQ(rowOf(small)[c::fnetprice], 54.99) << "aimed at 55.00";
  // A range rather than 10, because prices slightly under their aims of 55.00 and 275.00 pull the
  // recomputed total percent just below the one typed.
  EXPECT_TRUE(between(calculator.totals().gTotalGrossProP, 9.96, 10)) << "the rows' sell prices, recomputed";
}

TEST_F(PricingCalculatorTest, AGrossProfitPercentReachesARowOfNoUnitsToo) {
  // A percent is no share of anything, so a row that has a purchase price takes it whatever its quantity.
  const Row none = desk.window(100, 40, 0);
  PricingCalculator& calculator = open();
  // The purchase price is for one unit, so a quantity of 0 does not bring it to 0, and 10 percent
  // over it is still 55.00.
  ASSERT_EQ(rowOf(none)[c::fwhoprice], 50);
  calculator.basedOnTotalProP(10);
  EXPECT_EQ(rowOf(none)[c::fgrossprop], 10) << "the percent typed stays";
  EXPECT_TRUE(between(rowOf(none)[c::fnetprice], 54.98, 55))
      << "aimed at 55.00: " << rowOf(none)[c::fnetprice];
}

// At 55 percent off, a unit sells at 45.00 against a purchase of 50.00. Ten units lose 50.00 on
// purchases of 500.00, which is -10 percent. The row's own percent stops at 0, so a loss can be
// read from the totals but not from that cell.
TEST_F(PricingCalculatorTest, AnOrderThatSellsBelowItsPurchasesShowsANegativePercent) {
  const Row line = desk.window(100, 40, 10);
  PricingCalculator& calculator = open();
  Row row = rowOf(line);
  row.set(c::fupchgamt, 0);
  row.set(c::fdiscadj, 55);
  calculator.rebuildLine(row, Rebuild::Discount);
  EXPECT_EQ(row[c::fgrossprop], 0);
  EXPECT_EQ(calculator.totals().gTotalGrossPro, -50);
  EXPECT_EQ(calculator.totals().gTotalGrossProP, -10);
}

// The load counts an accessory's list as its purchase, but a recomputed row counts just the list
// add-on less the manual discount: 0 without an add-on, then 20 less 10 percent = 18. The leave
// methods also write the typed values through to the line.
TEST_F(PricingCalculatorTest, AnAccessorysPurchaseOnRecomputingIsItsListAddOnAlone) {
  Row accessory = desk.addAccessory(desk.order, "SCREWS", 100);
  PricingCalculator& calculator = open();
  Row row = calculator.rows().front();
  row.set(c::fdiscadj, 10);
  calculator.leaveDiscount(row);
  EXPECT_EQ(row[c::fwhoprice], 0);
  EXPECT_EQ(accessory[fdiscadj], 10);
  row.set(c::fupchgamt, 20);
  calculator.leaveListAddOn(row);
  EXPECT_EQ(row[c::fwhoprice], 18);
  EXPECT_EQ(accessory[fupchgamt], 20);
  row.set(c::fdiscadj, 0);
  calculator.leaveDiscount(row);
  EXPECT_EQ(accessory[fdiscount], 0);
  EXPECT_EQ(accessory[fdiscadj], 0) << "0 clears both discounts";
}

TEST_F(PricingCalculatorTest, ADiscountCellStoresAManualDiscountOrGoesBackToTheStandardOne) {
  Row line = desk.window();
  PricingCalculator& calculator = open();
  Row row = rowOf(line);
  row.set(c::fdiscadj, 37.5);
  calculator.leaveDiscount(row);
  EXPECT_EQ(line[fdiscadj], 37.5);
  // Worked out from the line's list as it stands after the edit, since 37.5 percent off leaves
  // 0.625 of it.
  EXPECT_EQ(row[c::fnetprice], roundToCents(line[fretail] * 0.625));

  // Typing 0 and typing the standard 40 must end alike: the line keeps no manual discount and the
  // cell shows 40 again, even after 0 was typed.
  for (const Decimal typed : {Decimal(0), Decimal(40)}) {
    row.set(c::fdiscadj, typed);
    calculator.leaveDiscount(row);
    EXPECT_EQ(line[fdiscadj], 0) << typed.text() << " leaves no manual discount";
    EXPECT_EQ(line[fdiscount], 40) << "the header's for a quote";
    EXPECT_EQ(row[c::fdiscadj], 40);
  }
}

// The window counts 1 unit and 60.00, the accessory 2 units and 200.00, so the total moves between
// 60 and 260 as the accessory is hidden and shown.
TEST_F(PricingCalculatorTest, HiddenAccessoriesCountInNoTotalAndStayHiddenOnAFreshLoad) {
  desk.window();
  Row accessory = desk.addAccessory(desk.order, "SCREWS", 100, 2);
  PricingCalculator& calculator = open();
  EXPECT_EQ(calculator.quantityTotal(), 3);
  calculator.hideAccessories(true);
  EXPECT_EQ(calculator.rows().size(), 1u);
  EXPECT_EQ(calculator.totals().gTotalOrder, 60);
  // Reloads while the accessories are hidden; the quantity of 1 shows that the setting belongs to
  // the calculator and outlives its rows.
  calculator.createCursor();
  EXPECT_EQ(calculator.quantityTotal(), 1);
  calculator.zeroNetAddOns();
  // The result is dropped on purpose: what matters here is that the hidden accessory's line was
  // not touched.
  static_cast<void>(calculator.postChanges());
  EXPECT_FALSE(accessory.isPending()) << "posting copies nothing from a hidden row";
  calculator.hideAccessories(false);
  EXPECT_EQ(calculator.totals().gTotalOrder, 260);
}

TEST_F(PricingCalculatorTest, PostingStoresTheAddOnsAndRepricesEveryLine) {
  const Row line = desk.window();
  // Saved before the calculator opens, so that the line exists in the tables for a second
  // workstation to find.
  desk.save(desk.order);
  PricingCalculator& calculator = open();
  Row row = rowOf(line);
  row.set(c::fnetprice, 75);
  calculator.rebuildLine(row, Rebuild::SellPrice);
  // An empty result means that everything was written; a failure would come back as a PostFailure.
  ASSERT_FALSE(calculator.postChanges());

  // A second workstation reads what was stored, not the first one's pending changes.
  Workstation other = desk.another();
  const Row stored = *other.tables().line(line[fserialno]);
  EXPECT_EQ(stored[fnetaddon], 14.99);
  EXPECT_EQ(stored[fdiscadj], 0) << "the grid's discount was the standard one";
  EXPECT_EQ(stored[fretail], 99.33) << "repriced: 96.00 and the increase of 2.00 net at 40 percent";
}

TEST_F(PricingCalculatorTest, APostingThatCannotWriteTheLinesNamesTheirFileAndKeepsThemPending) {
  const Row line = desk.window();
  desk.save(desk.order);
  PricingCalculator& calculator = open();
  Row row = rowOf(line);
  row.set(c::fnetaddon, 5);
  calculator.leaveNetAddOn(row);
  std::optional<PostFailure> failed;
  {
    // Writes to this file fail for as long as the object lives, so the inner block confines the
    // failure to the first posting; `failed` is declared outside to outlast it.
    const FailingWrites failing({.file = "kxqtt"});
    failed = calculator.postChanges();
  }
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->file, "kxqtt.dbf");
  EXPECT_TRUE(line.isPending());
  // The failed posting must leave the stored line unchanged, while the pending one still holds the
  // 5.00 for the second attempt.
  EXPECT_EQ(desk.another().tables().line(line[fserialno]).value()[fnetaddon], 0);

  ASSERT_FALSE(calculator.postChanges()) << "posted again once the disk is well";
  EXPECT_EQ(desk.another().tables().line(line[fserialno]).value()[fnetaddon], 5);
}

TEST_F(PricingCalculatorTest, ResettingTheWholeOrderPutsBackEverySnapshot) {
  Row line = desk.window();
  // Set before open(), so that it is part of the state a reset goes back to. The two header
  // changes made after open() are the ones it has to undo, together with the row's list add-on.
  desk.order.header().set(flinemu, "qar,list,*1.10,,");
  PricingCalculator& calculator = open();
  Row row = rowOf(line);
  row.set(c::fupchgamt, 12);
  calculator.leaveListAddOn(row);
  desk.order.header().set(ftevko4dis, 33);
  desk.order.header().set(flinemu, "");
  calculator.resetEntireOrder();
  EXPECT_EQ(line[fupchgamt], 0);
  EXPECT_EQ(desk.order.header()[ftevko4dis], 40);
  EXPECT_EQ(desk.order.header()[flinemu], "qar,list,*1.10,,");
  // The markup follows from the restored formula: 100.00 times 1.10 is 110.00, so 10.00 is added.
  EXPECT_EQ(rowOf(line)[c::fmarkup], 10) << "the formula's 10 percent of 100.00 again";
}

// An on-factor is what remains after the discount: 1 - 45.5 / 100 = 0.5450. It shows four decimals
// there but two for a discount of 50.00, and lines end in a bare carriage return. No rows are
// loaded for this text.
TEST_F(PricingCalculatorTest, TheDealersDiscountsReadAsOnFactors) {
  Row dealer = *desk.order.dealer();
  dealer.set(kxdlr::fqarn6who, 0);
  dealer.set(kxdlr::fqarn6dis, 45.5);
  const std::string text = PricingCalculator(desk.order).dealerDiscounts().value();
  EXPECT_TRUE(text.starts_with("Quellmont Window Plant\rAssigned Discounts (On-Factors)\r\r6000")) << text;
  EXPECT_NE(text.find("6000 Series (QZ6):           \t45.50 (0.5450)\r"), std::string::npos) << text;
  EXPECT_NE(text.find("Insulated Glass Units (IGU):  \t50.00 (0.50)\r"), std::string::npos) << text;
}

TEST_F(PricingCalculatorTest, ChoosingTheCurrentPriceTableClearsTheManualDiscounts) {
  Row line = desk.window();
  line.set(fdiscadj, 30);
  desk.order.header().set(fversion, "1.5.149");
  PricingCalculator& calculator = open();
  calculator.choosePriceTable("1.5.149");
  // The order already holds 1.5.149, so choosing that version again leaves the manual discount of
  // 30 in place.
  EXPECT_EQ(line[fdiscadj], 30);
  calculator.choosePriceTable("1.5.150");
  EXPECT_EQ(line[fdiscadj], 0);
  EXPECT_EQ(desk.order.header()[fversion], "1.5.150");
}

TEST_F(PricingCalculatorTest, AnOrderWithoutAVersionIsStampedWithTheCurrentOneUntilItIsReverted) {
  desk.window();
  desk.order.header().set(fversion, "");
  // The blank version is saved first, so the stamp made on opening is the one change to it that
  // revert() has to take back.
  desk.save(desk.order);
  PricingCalculator& calculator = open();
  EXPECT_EQ(desk.order.header()[fversion], "1.5.150");
  calculator.revert();
  EXPECT_EQ(desk.order.header()[fversion], "");
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST(CalculatorAccess, FollowsTheSituationOfTheOrder) {
  struct Case {
    const char* name;
    OrderKind kind;
    sample::Kind where;
    const char* user;
    int priority;
    bool edit;
    CalculatorAccess expected;
  };
  // Each entry names just the members that differ from the defaults of CalculatorAccess. The two
  // dealer entries differ in the order kind alone, which shows that the formulas go with a quote.
  const Case cases[] = {
      {"dealer quote",
       OrderKind::Quote,
       sample::Kind::Dealer,
       "",
       2,
       true,
       {.totalsEditable = true,
        .postEnabled = true,
        .resetEnabled = true,
        .discountsEnabled = true,
        .showsFormulas = true,
        .formulasEnabled = true}},
      {"dealer work order",
       OrderKind::WorkOrder,
       sample::Kind::Dealer,
       "",
       2,
       true,
       {.totalsEditable = true, .postEnabled = true, .resetEnabled = true, .discountsEnabled = true}},
      {"staff at 99, viewing",
       OrderKind::WorkOrder,
       sample::Kind::Plant,
       "STAFF",
       99,
       false,
       {.showsLock = true, .hideEnabled = false}},
      {"staff at 2",
       OrderKind::WorkOrder,
       sample::Kind::Plant,
       "STAFF",
       2,
       true,
       {.showsLock = true, .totalsDisabled = true}},
      {"super",
       OrderKind::WorkOrder,
       sample::Kind::Plant,
       "SUPER",
       2,
       true,
       {.showsLock = true,
        .readsLock = true,
        .lockEnabled = true,
        .totalsEditable = true,
        .postEnabled = true,
        .resetEnabled = true,
        .discountsEnabled = true}},
  };
  for (const Case& test : cases) {
    CalculatorDesk desk(test.kind, test.where);
    // An empty user keeps the desk's own login.
    if (*test.user) desk.logIn("PLANT", test.user);
    desk.order.header().set(fpriority, test.priority);
    // User, priority and edit mode all have to be in place before access() is asked, which needs
    // no loaded rows.
    desk.order.state().geditmode = test.edit;
    const CalculatorAccess access = PricingCalculator(desk.order).access();
    const CalculatorAccess& expected = test.expected;
    EXPECT_EQ(access.showsLock, expected.showsLock) << test.name;
    EXPECT_EQ(access.readsLock, expected.readsLock) << test.name;
    EXPECT_EQ(access.lockEnabled, expected.lockEnabled) << test.name;
    EXPECT_EQ(access.totalsEditable, expected.totalsEditable) << test.name;
    EXPECT_EQ(access.totalsDisabled, expected.totalsDisabled) << test.name;
    EXPECT_EQ(access.hideEnabled, expected.hideEnabled) << test.name;
    EXPECT_EQ(access.postEnabled, expected.postEnabled) << test.name;
    EXPECT_EQ(access.resetEnabled, expected.resetEnabled) << test.name;
    EXPECT_EQ(access.showsFormulas, expected.showsFormulas) << test.name;
    EXPECT_EQ(access.formulasEnabled, expected.formulasEnabled) << test.name;
    EXPECT_FALSE(access.showsVersion) << test.name << ": no account with its own books";
  }
}

TEST(CalculatorAccess, ThePriceTableIsChosenAtThePlantByItsUsersForTheAccountsWithTheirOwnBooks) {
  CalculatorDesk desk(OrderKind::WorkOrder, sample::Kind::Plant);
  desk.order.header().set(fdealerno, "ASHMEDOW2");
  desk.session.settings().set("gpricetableusers", "STAFF,SUPER");
  EXPECT_TRUE(PricingCalculator(desk.order).access().showsVersion);
  // Differs from the first account in a leading blank, in its letter case and in the missing 2, so
  // it covers the second account as well as the clean-up of the name.
  desk.order.header().set(fdealerno, " ashmedow");
  EXPECT_TRUE(PricingCalculator(desk.order).access().showsVersion)
      << "the account is read trimmed, in capitals";
  desk.order.header().set(fdealerno, "ASHMEDOW3");
  EXPECT_FALSE(PricingCalculator(desk.order).access().showsVersion) << "only the two accounts";
  desk.order.header().set(fdealerno, "ASHMEDOW2");
  // The account qualifies again here, so it is the missing SUPER in the list that hides the
  // choice: account and user must both fit.
  desk.session.settings().set("gpricetableusers", "STAFF");
  EXPECT_FALSE(PricingCalculator(desk.order).access().showsVersion);
}

}  // namespace
}  // namespace rvde
