/*
 * Checks how a dealer's markup text is read and what it adds to a line's price.
 * parseMarkupFormulas turns the text into the glinemu list of the order's Markups group, and
 * comapplymarkup reads that list for a line, summing what the fitting formulas put on the list or
 * net amount it is given. The result is therefore the increase alone, not the marked-up price.
 * Workstation supplies the order, the line and a record of message boxes, through which failures
 * are seen.
 */
#include <gmock/gmock.h>

#include "pricing/markup_amount.h"
#include "pricing/markup_formulas.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(MarkupFormulas, AreCutAtTheFirstFourCommas) {
  // Fields come out trimmed and in small letters, and text past the fourth comma stays whole, as
  // in "4821, 4842". A first or second field counts only when a comma follows it, so "qmt,net"
  // yields just qmt and a bare "qmt" an empty formula. The lines holding a semicolon are dropped
  // whole, which is why the *2 is absent.
  EXPECT_THAT(
      parseMarkupFormulas("; a remark\r\n\r QMT , NET ,*2.75\n,list,$*1.25,,4821, 4842\r"
                          "qmt,net\rqmt,net,,40*,\rqmt\r,net,*2 ; off\rqmt,net,+1,4*,40*, 41*"),
      ElementsAre(MarkupFormula{"qmt", "net", "*2.75"}, MarkupFormula{"", "list", "$*1.25", "", "4821, 4842"},
                  MarkupFormula{"qmt"}, MarkupFormula{"qmt", "net", "", "40*"}, MarkupFormula{},
                  MarkupFormula{"qmt", "net", "+1", "4*", "40*, 41*"}));
  // Text with nothing usable gives one empty formula rather than an empty list, the same as a
  // fresh Markups holds.
  EXPECT_THAT(parseMarkupFormulas("; a remark\r\n  \r"), ElementsAre(MarkupFormula{}));
  EXPECT_THAT(Markups{}.glinemu, ElementsAre(MarkupFormula{}));
  EXPECT_EQ(markedUpTotal(1000, "* 1.1 + 75.00"), 1175);
  EXPECT_EQ(markedUpTotal(1000, "^2"), std::nullopt);
}

TEST(MarkupAmount, SumsTheFormulasThatServeTheLine) {
  struct Case {
    const char* formulas;
    Decimal list;
    Decimal net;
    Decimal markup;
  };
  // With $ as the amount, 358 * 2.75 + 100 is 1084.50, and less 358 leaves 726.50. An empty basis
  // and sell both work on the net: 175 + 75 = 250. For the model patterns 11 is 1 + 2 + 8, where
  // "13121 4010" fits because it contains 3121. A fit in the fifth field shuts the formula out, so
  // there only +4 is left.
  const Case cases[] = {
      {",NET,*2.75,,", 0, 100, 175},
      {",NET,*2.75,,", 358, 0, 0},
      {",list,($*2.75)+100", 358, 0, 726.5},
      {",book,*2.75 + 100", 358, 0, 726.5},
      {",,*2.75\r,sell,+ 75.00", 0, 100, 250},
      {",net,$+$", 0, -10.005, -10.01},
      {"qar,net,+1\r0,net,+2\rqmt,net,+4\rqarn3,net,+8", 0, 100, 3},
      {",net,+1,31*\r,net,+2,3*21\r,net,+4,3*2\r,net,+8,13121 4010\r,net,+16,40*", 0, 100, 11},
      {",net,+1,31*,3121\r,net,+2,,3*\r,net,+4,,40*", 0, 100, 4},
      // Exactly half a cent: taken to cents, 1.52.
      {",net,*1.15", 0, 10.10, 1.515},
  };
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  const Row line = desk.addLine(quote);
  for (const Case& test : cases) {
    quote.group<Markups>().glinemu = parseMarkupFormulas(test.formulas);
    EXPECT_EQ(comapplymarkup(quote, line, test.list, test.net), test.markup) << test.formulas;
  }
  quote.group<Markups>().glinemu = parseMarkupFormulas(",net,*1.15");
  EXPECT_EQ(roundToCents(comapplymarkup(quote, line, 0, 10.10)), 1.52) << "the half cent is the dealer's";
  EXPECT_EQ(comapplymarkup(quote, line, 0, 100, MarkupSet::Second), 0);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST(MarkupAmount, AFailingFormulaIsReportedAndDropsThoseBeforeIt) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  // The bare 2 fails and throws away the 10 summed before it; adding starts again from zero, so 5
  // remains.
  quote.group<Markups>().glinemu = parseMarkupFormulas(",net,+10\r,net,2\r,net,+5");
  EXPECT_EQ(comapplymarkup(quote, desk.addLine(quote), 0, 100), 5);
  ASSERT_THAT(desk.prompts.titles(), ElementsAre(" Sorry!"));
  EXPECT_THAT(desk.prompts.messages[0].text, StartsWith("A mark up formula was not successful."));
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::Warning);

  // Each failing formula is told: two of them, two boxes, and only the last formula's markup is left.
  desk.prompts.messages.clear();
  quote.group<Markups>().glinemu = parseMarkupFormulas(",net,+10\r,net,2\r,net,+5\r,net,%3\r,net,+1");
  EXPECT_EQ(comapplymarkup(quote, desk.addLine(quote), 0, 100), 1);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre(" Sorry!", " Sorry!"));
}

TEST(MarkupAmount, AModelThatTheCatalogueLacksHasNone) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  quote.group<Markups>().glinemu = parseMarkupFormulas(",net,+10");
  Row line = desk.addLine(quote);
  // Proves that the formula fits this line, so the later 0 can only come from the changed model.
  ASSERT_EQ(comapplymarkup(quote, line, 0, 100), 10);

  // The line still names its own product line, but its model is no longer in the catalogue.
  line.set(fmodelno, "NOSUCH9");
  EXPECT_EQ(comapplymarkup(quote, line, 0, 100), 0);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST(MarkupAmount, AWorkOrderHasNoneUnlessItIsSoldOn) {
  Workstation desk;
  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.group<Markups>().glinemu = parseMarkupFormulas(",net,+10");
  const Row line = desk.addLine(order);
  EXPECT_EQ(comapplymarkup(order, line, 0, 100), 0);

  order.header().set(fwpsubacct, "C");
  EXPECT_EQ(comapplymarkup(order, line, 0, 100), 10);

  // Cleared so that the outside sales flag is tested by itself.
  order.header().set(fwpsubacct, "");
  order.state().goutsidesalesorder = true;
  EXPECT_EQ(comapplymarkup(order, line, 0, 100), 10);
}

}  // namespace
}  // namespace rvde
