/*
 * Tests which discount percentage a line ends up with and what the search for it leaves behind. An
 * order on a sample workstation gets a line, the function under test runs on it, and many cases
 * compare both the answer and the line's fdiscount, because the two can differ. The percentage can
 * come from the header or the dealer record by series, from a script, from model patterns or from
 * option overrides. Rules are put in the order's DealerRules group before the call, and overrides
 * carry state from one call to the next. The last tests cover filling gaps in dealer records and
 * an increase chosen by model.
 */
#include "pricing/line_discount.h"

#include <gmock/gmock.h>

#include "pricing/dated_increases.h"
#include "pricing/discount_upkeep.h"
#include "pricing/initial_discount.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/price_tables.h"
#include "session/current_line.h"
#include "session/dealer_rules.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The row is a handle onto the table, not a snapshot: a value set on the returned row, even on a
// temporary, is what the next discount call reads.
Row dealerRow(Workstation& desk, std::string_view number) {
  return desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, number).value();
}

Row lineOf(Workstation& desk, const OpenOrder& order, std::string_view productLine, std::string_view model) {
  Row line = desk.addLine(order);
  line.set(fline, productLine);
  line.set(fmodelno, model);
  return line;
}

// A script is filed under its account and the part number OPTIONDISCOUNT, and it leaves its
// percentage in qval.
void giveScript(Workstation& desk, std::string_view account, std::string_view script) {
  Row row = desk.changeReference(rvcstscrpt::table).append();
  row.set(rvcstscrpt::fvendor, account);
  row.set(rvcstscrpt::fpartno, "OPTIONDISCOUNT");
  row.set(rvcstscrpt::fcostscrpt, script);
}

// In each case the work order's percentage lies ten above the quote's. QARN6 is split by model: on
// a quote 6110 gives 43 and 6810 gives 44.
TEST(LineDiscount, FollowsTheSeriesOfTheLine) {
  struct Case {
    const char* productLine;
    const char* model;
    Decimal quote;
    Decimal workOrder;
  };
  const Case cases[] = {
      {"QARN1", "1121", 38, 48}, {"TEVR2", "2121", 39, 49}, {"QARN3", "3121", 40, 50},
      {"TEVR4", "4121", 41, 51}, {"QARN5", "5121", 42, 52}, {"QARN6", "6110", 43, 53},
      {"QARN6", "6810", 44, 54}, {"IGU", "IGU", 30, 40},    {"ADDM", "ADDMULL", 30, 40},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  const OpenOrder& workOrder = desk.newOrder(OrderKind::WorkOrder);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.model);
    Row line = lineOf(desk, quote, test.productLine, test.model);
    EXPECT_EQ(comspecialoptiondiscount(quote, line), test.quote);
    EXPECT_EQ(line[fdiscount], test.quote);
    // The call writes fdiscount as well as answering, so the work order prices a copy and the
    // quote's line keeps its own figure. The copy already holds the quote's 38 in the first case
    // and still answers 48, so a filled fdiscount alone does not count as a manual discount.
    EXPECT_EQ(comspecialoptiondiscount(workOrder, line.copy()), test.workOrder);
  }
}

// ftevko4dis is the header field of the sample line's series, QARN3. A dealer's work order passes
// over the 61 there and answers 50, while the plant's takes the 61.
TEST(LineDiscount, OnlyADealersWorkOrderIgnoresTheHeader) {
  for (const sample::Kind kind : {sample::Kind::Dealer, sample::Kind::Plant}) {
    Workstation desk(kind);
    const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(ftevko4dis, 61);
    const Row line = desk.addLine(order);
    EXPECT_EQ(comspecialoptiondiscount(order, line), kind == sample::Kind::Plant ? 61 : 50);
    // A quote being converted is still the document in hand: its work order's lines take the header's.
    EXPECT_EQ(comspecialoptiondiscount(order, line, {.documentKind = OrderKind::Quote}), 61);

    // With the dealer's wholesale percentage at zero, forced wholesale answers neither 0 nor the
    // header's 61 but falls back to 40, the figure a quote gets for this series.
    dealerRow(desk, "DEMO").set(kxdlr::ftevko4who, 0);
    EXPECT_EQ(comspecialoptiondiscount(order, line, {.forceWholesale = true}), 40);
  }
}

// It is fdiscadj that makes a discount manual. While it is set the call answers a marker instead
// of a percentage and leaves the 5 alone; the bypass computes 40 and writes it.
TEST(LineDiscount, LeavesManualDiscountsAndGardenWindowsAlone) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote);
  line.set(fdiscount, 5);
  line.set(fdiscadj, 12);
  EXPECT_EQ(comspecialoptiondiscount(quote, line), kManualDiscountStands);
  EXPECT_EQ(line[fdiscount], 5);
  EXPECT_EQ(comspecialoptiondiscount(quote, line, {.bypassManualDiscount = true}), 40);

  // A garden window answers 0 without writing it, so the 40 of the call before stays on the line.
  // Here fdiscount cannot stand in for the answer.
  line.set(fmodelno, "3Garden");
  EXPECT_EQ(comspecialoptiondiscount(quote, line, {.bypassManualDiscount = true}), 0);
  EXPECT_EQ(line[fdiscount], 40);
}

TEST(LineDiscount, TheLoginsScriptServesItsCustomersButNotItsSubAccounts) {
  Workstation desk;
  // For a quantity of two the script gives 61.25, and for one it gives -3. The negative result is
  // not used as a discount: the second call falls back to 35.
  giveScript(desk, "DEMO", "qval = IIF(fqty > 1, 61.25, -3)");
  const OpenOrder& customers = desk.newOrder(OrderKind::Quote, "EXEMPT");
  EXPECT_EQ(comspecialoptiondiscount(customers, desk.addLine(customers, {.quantity = 2})), 61.25);
  EXPECT_EQ(comspecialoptiondiscount(customers, desk.addLine(customers)), 35);

  const OpenOrder& showrooms = desk.newOrder(OrderKind::Quote, "DEMO2");
  EXPECT_EQ(comspecialoptiondiscount(showrooms, desk.addLine(showrooms, {.quantity = 2})), 40);

  // The dealer record that the caller hands over is the one whose kind decides.
  const Row subAccount = dealerRow(desk, "DEMO2");
  EXPECT_EQ(comspecialoptiondiscount(customers, desk.addLine(customers, {.quantity = 2}), {}, subAccount),
            35);
  EXPECT_EQ(comspecialoptiondiscount(showrooms, desk.addLine(showrooms, {.quantity = 2}), {},
                                     dealerRow(desk, "DEMO")),
            61.25);

  const Row single = desk.addLine(showrooms);
  // Asked directly, the lookup hands back the script's -3 as it is, so the caller has to deal with
  // a negative. DEMO2 has no script of its own and still gets 41 for model 4021.
  EXPECT_EQ(comgetversiondiscount(desk.session, "DEMO", "4021", "", single), -3);
  EXPECT_EQ(comgetversiondiscount(desk.session, "DEMO2", "4021", "", single), 41);
  EXPECT_EQ(comgetversiondiscount(desk.session, "DEMO2", "6110", "", single), 0);
  EXPECT_EQ(comgetversiondiscount(desk.session, "DEMO2", "4021", "15140", single), 0);
}

// A star stands for the rest of the model, so 1* takes 1021 but not 3121, and an exclusion beats
// an inclusion: 1031 fails on *31*. A list without stars is searched as text, which is why the
// shorter 102 is found in "1021,1031". An empty pattern or a lone star matches nothing, and 1*1
// needs more than the single character 1.
TEST(DiscountRules, MatchModelsByPattern) {
  struct Case {
    const char* include;
    const char* exclude;
    const char* model;
    bool applies;
  };
  const Case cases[] = {
      {"1*", "", "1021", true},       {"1*", "", "3121", false},        {"*21", "", "4021", true},
      {"*21", "", "2121", false},     {"*02*", "", "1021", true},       {"1*", "*31*", "1031", false},
      {"1021,1031", "", "102", true}, {"1021,1031", "", "1041", false}, {"", "", "1021", false},
      {"*", "", "1021", false},       {"1*1", "", "1", false},          {"1*", "", "1garden", false},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.include) + " " + test.model);
    // Assigning a whole new list drops the rule of the case before. The rule's qarn covers QARN1
    // by its beginning, whatever the case of the letters, but not TEVR4.
    quote.group<DealerRules>().gpricingdiscounts = {{"qarn", 67.5, test.include, test.exclude}};
    EXPECT_EQ(checkpricingdiscounts(quote, "QARN1", test.model), test.applies ? 67.5 : 0);
    EXPECT_EQ(checkpricingdiscounts(quote, "TEVR4", test.model), 0);
  }
}

TEST(DiscountRules, LaterRulesWinAndQuotesOnlyGetLess) {
  Workstation desk;
  // The last number is the quote's ceiling. Model 1221 meets only the first rule: 60 is below 70,
  // so both kinds get 60. Model 1021 also meets the second, which replaces the first: 65 for a
  // work order, 62 for a quote. Model 1121 gets 60 from the first, and the third rule's exclusion
  // takes it back to 0.
  const std::vector<PricingDiscount> rules = {
      {"qarn1", 60, "1*", "", 70}, {"qarn1", 65, "10*", "", 62}, {"qarn1", 0, "", "11*"}};
  for (const OrderKind kind : {OrderKind::Quote, OrderKind::WorkOrder}) {
    const OpenOrder& order = desk.newOrder(kind);
    order.group<DealerRules>().gpricingdiscounts = rules;
    EXPECT_EQ(checkpricingdiscounts(order, "QARN1", "1221"), 60);
    EXPECT_EQ(checkpricingdiscounts(order, "QARN1", "1021"), order.isQuote() ? 62 : 65);
    EXPECT_EQ(checkpricingdiscounts(order, "QARN1", "1121"), 0);
  }
}

// XXXX as the setting of faccy means some real decor: BC-- passes, while NONE, NONO and --LO count
// as no decor in either case of letters. A rule that names --LO outright does match it. An option
// that is not a field of the line fails quietly.
TEST(OptionOverrides, CompareBySettingLineAndModel) {
  struct Case {
    OptionPriceOverride rule;
    const char* decor;
    bool applies;
  };
  const Case cases[] = {
      {{"fqty", "1", 70}, "", true},
      {{"fqty", "2", 70}, "", false},
      {{"flowe", "270", 70, "QARN3", "3121 3122"}, "", true},
      {{"flowe", "", 70, "TEVR4"}, "", false},
      {{"flowe", "", 70, "", "", "3121"}, "", false},
      {{"fkargon", "F", 70}, "", true},
      {{"fnosuch", "", 70}, "", false},
      {{"faccy", "XXXX", 70}, "BC--", true},
      {{"faccy", "XXXX", 70}, "NONE", false},
      {{"faccy", "XXXX", 70}, "--LO", false},
      {{"faccy", "XXXX", 70}, "nono", false},
      {{"faccy", "XXXX", 70}, "--lo", false},
      {{"faccy", "--LO", 70}, "--LO", true},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.rule.option + "=" + test.rule.setting + " " + test.decor);
    Row line = desk.addLine(quote);
    line.set(faccy, test.decor);
    // A second override of the same option never counts.
    quote.group<DealerRules>().goptionpriceoverride = {test.rule, {test.rule.option, "", 99}};
    EXPECT_EQ(comoptionpriceoverride(quote, line, test.rule.option), test.applies ? 70 : 0);
    // The override writes its percentage to the line only when it applies; otherwise the line
    // keeps what it had.
    EXPECT_EQ(line[fdiscount] == 70, test.applies);
  }
}

TEST(InitialDiscount, TakesTheHeadersDiscountOfTheLinesSeries) {
  struct Case {
    const char* productLine;
    const char* model;
    int discount;
    // This is the function's answer, which is separate from the percentage: TEVR4 gets its 11 and
    // yet answers false, while a garden window gets 0 and answers true.
    bool settled;
  };
  const Case cases[] = {
      {"TEVR4", "4121", 11, false},  {"TEVR2", "2121", 12, true}, {"QARN1", "1121", 13, true},
      {"QARN3", "3121", 14, true},   {"QARN6", "6121", 15, true}, {"QARN6", "6832", 16, true},
      {"QARN5", "5800", 17, true},   {"IGU", "IGU", 18, true},    {"ADDM", "ADDMULL", 0, false},
      {"QARN3", "GARDEN3", 0, true},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  int percent = 11;
  // The fields receive 11 to 18 in this order, so each expected discount tells which field was
  // read. For example, 14 is the fourth, ftevko4dis, and belongs to QARN3.
  for (const NumberField& field :
       {f2000dis, ftevkondis, fqarn1dis, ftevko4dis, fqarn6dis, fqarn68dis, fqarn5dis, ftevko2dis}) {
    quote.header().set(field, percent++);
  }
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.productLine) + " " + test.model);
    Row line = lineOf(desk, quote, test.productLine, test.model);
    EXPECT_EQ(getinitialdiscount(quote, line), test.settled);
    EXPECT_EQ(line[fdiscount], test.discount);
  }
}

TEST(OptionOverrides, TheLargestOfThoseThatApplyIsAnswered) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote);
  std::vector<OptionPriceOverride>& rules = quote.group<DealerRules>().goptionpriceoverride;
  EXPECT_EQ(checkforoptiondiscount(quote, line), 0);

  // The two overrides that match carry 0, and the one with 30 has an empty setting, which does not
  // match the line's coating. Nothing is answered, and a zero percentage does not overwrite the
  // line's discount.
  rules = {{"fqty", "1", 0}, {"flowe", "", 30}, {"fkargon", "F", 0}};
  const Decimal before = line[fdiscount];
  EXPECT_EQ(checkforoptiondiscount(quote, line), 0);
  EXPECT_EQ(line[fdiscount], before);

  // The line keeps the discount of the last one that applied, not the largest.
  rules = {{"fqty", "1", 15}, {"flowe", "", 30}, {"fkargon", "F", 12}, {"fnosuch", "X", 50}};
  EXPECT_EQ(checkforoptiondiscount(quote, line), 15);
  EXPECT_EQ(line[fdiscount], 12);
  EXPECT_TRUE(rules[0].applied);
  EXPECT_TRUE(rules[2].applied);
  EXPECT_FALSE(rules[3].applied);

  // An option without a name is the first override's, and fails its test.
  EXPECT_EQ(comoptionpriceoverride(quote, line, ""), 0);
  EXPECT_FALSE(rules[0].applied);
  EXPECT_TRUE(rules[2].applied);
}

TEST(OptionOverrides, LastUntilTheirOptionChangesAgain) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  quote.group<DealerRules>().goptionpriceoverride = {{"flowe", "270", 70}};
  Row line = desk.addLine(quote);
  const Row unit = desk.addUnit(quote, line, {});
  EXPECT_TRUE(getinitialdiscount(quote, line));

  // Judged on the unit, the override does not apply, and the line above it keeps its 40.
  optionpriceoverride(quote, {line, unit}, "flowe");
  EXPECT_EQ(comoptionpriceoverride(quote, unit, "flowe"), 0);
  EXPECT_EQ(line[fdiscount], 40);

  // Judged on the line itself it applies and is remembered for the order, so the next line starts
  // at 70 instead of 40.
  optionpriceoverride(quote, line, "flowe");
  const Row next = desk.addLine(quote);
  getinitialdiscount(quote, next);
  EXPECT_EQ(next[fdiscount], 70);

  // Once the option no longer matches, the same call puts the line back to 40 and clears the
  // remembered override, so that later lines do not inherit it.
  line.set(flowe, "366");
  EXPECT_EQ(optionpriceoverride(quote, line, "flowe"), 40);
  EXPECT_EQ(quote.currentLine().goptiondiscountoverride, 0);

  EXPECT_FALSE(getinitialdiscount(quote, lineOf(desk, quote, "TEVR4", "4121")));
  const Row mull = lineOf(desk, quote, "ADDM", "ADDMULL");
  EXPECT_FALSE(getinitialdiscount(quote, mull));
  EXPECT_EQ(mull[fdiscount], 0);
}

TEST(PackageDiscount, GoesWithThePackagesGlass) {
  struct Case {
    FieldName field;
    Value value;
    bool reverts;
  };
  const Case cases[] = {
      {fglassty2, "P5", false}, {flowe, "270N", true},   {flowe, "", true},        {fkargon, true, true},
      {flowe2, "366N", true},   {fglassty2, "OB", true}, {fglovride1, "TS", true}, {fnumunits, 2, true},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.field.name());
    Row line = desk.addLine(quote);
    line.set(fpackname, "NP");
    for (const TextField& coating : {flowe, flowe1, flowe2}) line.set(coating, "270");
    // This has to follow the loop over the coatings, which would otherwise put 270 back over the
    // value being tested.
    line.setValue(test.field, test.value);
    // The answer is the discount to go back to, or 0 where the package stands. A manual discount
    // in fdiscadj also gives 0, whatever the glass.
    EXPECT_EQ(validatenpdiscount(quote, line), test.reverts ? 48 : 0);
    line.set(fdiscadj, 10);
    EXPECT_EQ(validatenpdiscount(quote, line), 0);
  }
}

TEST(DiscountUpkeep, FillsOtherAccountsFromThePrimaryOne) {
  Workstation desk;
  Row primary = dealerRow(desk, "DEMO");
  Row other = dealerRow(desk, "EXEMPT");
  for (const NumberField& field : {kxdlr::fqarn1dis, kxdlr::fqarn1who, kxdlr::fqarn5who}) {
    primary.set(field, 0);
    other.set(field, 0);
  }
  primary.set(kxdlr::fdelchgamt, 75);

  // Only fields at zero are filled. EXEMPT keeps its f2000dis of 35, takes the delivery amount of
  // 75 from DEMO, and gets 60 for fqarn1dis although DEMO has 0 there too. The primary account's
  // own zero stays.
  validatesubaccountdiscounts(desk.session, "DEMO");
  other = dealerRow(desk, "EXEMPT");
  EXPECT_EQ(other[kxdlr::fqarn1dis], 60);
  EXPECT_EQ(other[kxdlr::fqarn1who], 0);
  EXPECT_EQ(other[kxdlr::fqarn5who], 42);
  EXPECT_EQ(other[kxdlr::f2000dis], 35);
  EXPECT_EQ(other[kxdlr::fdelchgamt], 75);
  EXPECT_EQ(dealerRow(desk, "DEMO")[kxdlr::fqarn1dis], 0);
  EXPECT_EQ(pseudoDiscountOf(desk.session.pseudoDiscounts(), "QARN6"), 53);
  EXPECT_EQ(pseudoDiscountOf(desk.session.pseudoDiscounts(), "ADDM"), 0);

  // No new lookup is needed after this call, since the handle shows the filled values.
  other.set(kxdlr::fqarn6dis, 0);
  other.set(kxdlr::fqarn68who, 0);
  fix6000discounts(desk.session);
  EXPECT_EQ(other[kxdlr::fqarn6dis], 35);
  EXPECT_EQ(other[kxdlr::fqarn68who], 64);

  // At the plant the same call leaves the pseudo discounts unfilled.
  Workstation plant(sample::Kind::Plant);
  validatesubaccountdiscounts(plant.session, "DEMO");
  EXPECT_EQ(pseudoDiscountOf(plant.session.pseudoDiscounts(), "QARN6"), 0);
}

TEST(DatedIncreases, GoByTheBeginningOfTheModel) {
  // The figures are net dollars, which pricing divides by the net share: at 60 percent off, 2
  // becomes 2 / 0.40 = 5.00 on the line. The letters' case does not matter, as nmull shows.
  EXPECT_EQ(priceincreasemay172021("3810"), 7);
  EXPECT_EQ(priceincreasemay172021("nmull"), 25);
  EXPECT_EQ(priceincreasemay172021("4021"), 2);
  EXPECT_EQ(priceincreasemay172021("1410"), 0);
}

}  // namespace
}  // namespace rvde
