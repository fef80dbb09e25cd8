/*
 * Checks the rules for a dealer's account: its number, its cash-in-advance flag, the code for
 * address changes, the holding of its orders, its discount overrides and its markup formulas. Most
 * of these are functions from text to text, tested with literal values; the address code also
 * depends on the session's clock and settings, and holding works on a table. Discount overrides
 * make a round trip: they are read from the settings memo, changed in the list and written back
 * into the same memo.
 */
#include <gmock/gmock.h>

#include "dealers/address_code.h"
#include "dealers/dealer_number.h"
#include "dealers/discount_overrides.h"
#include "dealers/held_orders.h"
#include "dealers/settings_memo.h"
#include "dealers/simple_formula.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// Leading digits are dropped until another kept character comes first: 12AB-C! becomes AB-C, and
// 123 becomes empty. A leading dash stays, and the digit behind it too. The result is padded to 12
// characters.
TEST(DealerNumber, KeepsCapitalsDigitsAndDashesAndNeverBeginsWithADigit) {
  const struct {
    const char* typed;
    const char* cleaned;
  } cases[] = {{"12AB-C!", "AB-C"}, {"0XYZ", "XYZ"}, {"AB C", "ABC"},
               {"123", ""},         {"-5A", "-5A"},  {"A1", "A1"}};
  for (const auto& test : cases) {
    EXPECT_EQ(cleanedDealerNumber(test.typed), padRight(test.cleaned, 12)) << test.typed;
  }
  // The dash within the number is what marks it as cash in advance.
  EXPECT_TRUE(isCashInAdvanceNumber("AB-C"));
  EXPECT_FALSE(isCashInAdvanceNumber("ABC"));
}

TEST(DealerNumber, CashInAdvanceMovesOnlyThePositionTwo) {
  // The flag is the second character, 1 or blank. The rest keeps its place, and an empty text is
  // first filled with blanks so that position two exists.
  EXPECT_EQ(withCashInAdvance("Y1REST", false), padRight("Y REST", 12));
  EXPECT_EQ(withCashInAdvance("", true), padRight(" 1", 12));
  EXPECT_TRUE(isCashInAdvance(" 1"));
  EXPECT_FALSE(isCashInAdvance("Y "));
}

TEST(AddressCode, DependsOnTheYearAndMonthOnly) {
  Workstation desk;
  desk.clock.set(DateTime(Date(2026, 3, 10), 9, 0));
  // The digits of year and two-digit month are each replaced by a number from the setting, and
  // these are added up. The day takes no part, so the 10th and the 31st give the same code.
  const std::optional<std::int64_t> code = comeditdealeraddresscode(desk.session);
  // 2, 0, 2, 6, 0, 3 through the shipped digits.
  EXPECT_EQ(code, 7261 + 4817 + 7261 + 6034 + 4817 + 355);
  desk.clock.set(DateTime(Date(2026, 3, 31), 9, 0));
  EXPECT_EQ(comeditdealeraddresscode(desk.session), code);
  desk.clock.set(DateTime(Date(2026, 4, 1), 9, 0));
  EXPECT_NE(comeditdealeraddresscode(desk.session), code);
  // The setting must hold ten numbers: too few, one as large as 10000 or one that is no number
  // gives no code at all.
  for (const char* wrong : {"1 2 3", "1 2 3 4 5 6 7 8 9 10000", "1 2 3 4 5 6 7 8 9 x"}) {
    desk.session.settings().set(gaddresscodedigits.key, wrong);
    EXPECT_EQ(comeditdealeraddresscode(desk.session), std::nullopt) << wrong;
  }
}

TEST(HeldOrders, AreMarkedOnceAndReleasedOnce) {
  Table held = Table::inMemory(hrwom::table, {.buffered = true});
  for (const char* status : {"POSTED", "*IA*-WAITING", ""}) {
    Row order = held.append();
    order.set(fdealerno, "ABC");
    order.set(fedtstatus, status);
  }
  // ABCD begins with ABC, so this row shows that the dealer number is compared whole.
  Row other = held.append();
  other.set(fdealerno, "ABCD");
  other.set(fedtstatus, "POSTED");
  holdDealersOrders(held, "ABC");
  std::vector<std::string> statuses;
  for (const Row& order : held.rows()) statuses.push_back(order[fedtstatus]);
  // The mark goes in front of the old status, even an empty one, and is not put on twice.
  EXPECT_THAT(statuses, testing::ElementsAre("*IA*-POSTED", "*IA*-WAITING", "*IA*-", "POSTED"));
  releaseDealersOrders(held, "ABC");
  statuses.clear();
  for (const Row& order : held.rows()) statuses.push_back(order[fedtstatus]);
  // Releasing goes by the mark alone, so the order that was already held before the call is
  // released as well.
  EXPECT_THAT(statuses, testing::ElementsAre("POSTED", "WAITING", "", "POSTED"));
}

TEST(DiscountOverrides, ShowTheRuleInWordsAndWriteEachRuleBackInItsOwnLine) {
  // A rule reads line=discount~included*{excluded}(quote override). The two qarn3 rules are the
  // same text, so writing back must tell them apart by position and not by content.
  const std::string memo =
      "[OPTIONDEFAULTS]\rflowe=270{}[]()\r "
      "[PRICINGDISCOUNTS]\rqarn6=12.50~41*{4121}(10.00)\r\rqarn3=12~32*{}\r"
      "qarn3=12~32*{}\r[END]";
  std::vector<DiscountOverride> rules = discountOverrides(memo);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(shownProductLine(rules[0].line), "6000");
  EXPECT_EQ(rules[0].discount, 12.5);
  // The side of the star decides the wording: 41* is a beginning, *21 an ending, and numbers
  // without a star are a list.
  EXPECT_EQ(shownInclusion(rules[0].include), "Include All Model Numbers beginning with \"41\"");
  EXPECT_EQ(shownExclusion(rules[0].exclude), "Exclude Model Numbers 4121");
  EXPECT_EQ(shownExclusion(""), "No Exclusions");
  EXPECT_EQ(shownInclusion("*21"), "Include All Model Numbers ending with \"21\"");
  EXPECT_EQ(shownInclusion("4121 4131"), "Include Model Numbers 4121 4131");
  EXPECT_EQ(rules[0].quoteOverride, 10);
  rules[0].quoteOverride = 0;
  rules[1].quoteOverride = 5;
  rules[2].quoteOverride = 4;
  // Amounts come back with two decimals, so 12 turns into 12.00. An override of 0 is written as
  // (0.00), the blank line stays, and the text ends with a carriage return.
  EXPECT_EQ(withDiscountOverrides(memo, rules),
            "[OPTIONDEFAULTS]\rflowe=270{}[]()\r[PRICINGDISCOUNTS]\rqarn6=12.50~41*{4121}(0.00)\r\r"
            "qarn3=12.00~32*{}(5.00)\rqarn3=12.00~32*{}(4.00)\r[END]\r");
}

TEST(DiscountOverrides, AcceptLeavesALineThatHoldsNoRuleAsItStood) {
  // Neither line holds a whole rule, so Accept finds nothing in them to replace.
  for (const char* line : {"qarn6 12.50", "qarn6=12.50"}) {
    // The qarn5 rule is already in the form that is written back, so the whole memo can be
    // compared unchanged.
    const std::string memo = std::string("[PRICINGDISCOUNTS]\r") + line + "\rqarn5=10.00~*{}(5.00)\r[END]\r";
    EXPECT_EQ(withDiscountOverrides(memo, discountOverrides(memo)), memo) << line;
  }
}

TEST(DiscountOverrides, AHeadingThatClosesTheSectionOpensItsOwnRules) {
  const std::string memo =
      "[PRICINGDISCOUNTS]\rqarn6=12.50~41*{}(10.00)\r[PRICINGDISCOUNTS]\rqarn5=8.00~5*{}(6.00)\r[END]\r";
  const std::vector<DiscountOverride> rules = discountOverrides(memo);
  EXPECT_EQ(rules.size(), 2u);
  // EXPECT does not stop the test, so the size is asked again before the second rule is touched.
  if (rules.size() == 2) {
    EXPECT_EQ(shownProductLine(rules[1].line), "5000");
  }
  const std::vector<PricingDiscount> priced = SettingsMemo(memo).pricingdiscounts();
  ASSERT_EQ(priced.size(), 2u);
  // The settings memo gives the rules ordered by product line, so qarn5 comes first although it
  // stands later in the text.
  EXPECT_EQ(priced[0].productLine, "qarn5");
  EXPECT_EQ(priced[0].discount, 8);
  EXPECT_EQ(priced[1].productLine, "qarn6");
}

TEST(SimpleFormula, BuildsTheFiveParts) {
  // The percentage becomes a factor with four decimals: 25 gives 1 + 25 / 100 = 1.2500. Line and
  // price basis turn to small letters, and the last two parts stay empty.
  EXPECT_EQ(simpleFormula("QZ6", "NET", 25), "qz6,net,$*1.2500,,");
  EXPECT_EQ(simpleFormula("", "LIST", 5), ",list,$*1.0500,,");
  EXPECT_EQ(simpleFormula("QMT", "NET", 99.99), "qmt,net,$*1.9999,,");
  EXPECT_EQ(withFormula("", "qz6,net,$*1.2500,,"), "qz6,net,$*1.2500,,\r");
  // Each formula is trimmed and ends in one carriage return; a missing one is added to the old
  // text, an existing one is not doubled.
  EXPECT_EQ(withFormula("a", " b "), "a\rb\r");
  EXPECT_EQ(withFormula("a\r", "b"), "a\rb\r");
}

}  // namespace
}  // namespace rvde
