/*
 * Checks how the text of a dealer's settings becomes rules and how an order takes them over.
 * SettingsMemo splits the memo into sections and reads each in its own form. The account tests
 * then go through an open order: loading fills the order's state from the account of the dealer in
 * its header, and later questions about discounts, defaults and markups are answered from there. A
 * quote and a work order are treated differently when markups are taken over.
 */
#include "dealers/account_settings.h"

#include <gmock/gmock.h>

#include "dealers/settings_memo.h"
#include "pricing/line_discount.h"
#include "pricing/markup_formulas.h"
#include "schema/accounts.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(SettingsMemo, ReadsEachSectionInItsOwnForm) {
  // The memo mixes line ends, blank lines, letter cases and a heading without brackets, none of
  // which may matter. The line before the first heading belongs to no section and is ignored.
  const SettingsMemo memo(
      "stray=line\r\n[PRICINGADJUSTMENTS]\r\nflowe=1000n.tevr2,tevr4{qarn1}\r\nfgrid=-2500p\r\nflowe=15."
      "50p\r\n"
      "[PRICINGDISCOUNTS]\rTEVR4=12\r\r  qarn1=67.50~1*{1021,1031}(62.00) \r[END]\r"
      "OptionDefaults\rflowe=366N{qarn3}[4010,41*](*)\rffoam=t\rflowe=270{}[]()\r"
      "[optionpriceoverride]\rfig_lites=3,71.00,qarn6,,6810 6811\rfgrid=c,52");

  EXPECT_THAT(memo.pricingadjustments(), ElementsAre(FieldsAre("fgrid", -25, "P", "", ""),
                                                     FieldsAre("flowe", 10, "N", "TEVR2,TEVR4", "QARN1"),
                                                     FieldsAre("flowe", 0.01, "5", "50P", "")));
  // Parts left out of a rule are empty or 0, as in TEVR4=12.
  EXPECT_THAT(memo.pricingdiscounts(), ElementsAre(FieldsAre("qarn1", 67.5, "1*", "1021,1031", 62),
                                                   FieldsAre("tevr4", 12, "", "", 0)));
  // A filled list gets a comma at both ends, while an empty one stays empty. The two flowe entries
  // keep the order in which they were written.
  EXPECT_THAT(memo.optiondefaults(), ElementsAre(FieldsAre("ffoam", "", "", "", ""),
                                                 FieldsAre("flowe", "366n", "qarn3", ",4010,41*,", ",*,"),
                                                 FieldsAre("flowe", "270", "", "", "")));
  EXPECT_THAT(memo.optionpriceoverride(),
              ElementsAre(FieldsAre("fgrid", "C", 52, "", "", "", false),
                          FieldsAre("fig_lites", "3", 71, "QARN6", "", "6810 6811", false)));
}

// There are three answers: true, false, and none for an empty section. Blank lines are passed
// over, so the first line with text decides.
TEST(SettingsMemo, OnlyTheFirstSystemDefaultCounts) {
  EXPECT_EQ(SettingsMemo("[SYSTEMDEFAULTS]\r\rApplyStockPricing").systemdefaults(), true);
  EXPECT_EQ(SettingsMemo("[SYSTEMDEFAULTS]\rother\rapplystockpricing").systemdefaults(), false);
  EXPECT_EQ(SettingsMemo("[SYSTEMDEFAULTS]\r[END]\r").systemdefaults(), std::nullopt);
}

/// The line that closes a section is read no further: walking goes on after it, so a heading repeated there
/// opens nothing.
TEST(SettingsMemo, TheLineThatClosesASectionOpensNoSection) {
  const SettingsMemo memo("[OPTIONDEFAULTS]\rflowe=270{}[]()\r[OPTIONDEFAULTS]\rfcolor=w{}[]()\r[END]\r");
  EXPECT_THAT(memo.optiondefaults(), ElementsAre(FieldsAre("flowe", "270", "", "", "")));
}

TEST(SettingsMemo, SaysWhichModelsAreAvailable) {
  const auto admits = [](const char* entries, const char* productLine, const char* number) {
    Row model(kxwin::table.layout());
    model.set(kxwin::fline, productLine);
    model.set(kxwin::fmodelno, number);
    return ModelFilter{SettingsMemo(std::string("[PRODUCTSAVAILABLE]\r") + entries).productsavailable()}
        .admits(model);
  };
  // Without an equals sign the entry is no rule and restricts nothing; with one, product lines
  // that are not listed are refused.
  EXPECT_TRUE(admits("qarn3", "TEVR4", "4110"));
  EXPECT_FALSE(admits("qarn3=", "TEVR4", "4110"));
  // The numbers after the equals sign may match inside a model number: 41 is found in 3410, but
  // neither 12 nor 41 is in 3010.
  EXPECT_TRUE(admits("tevr4=\rqarn3=12 41", "QARN3", "3410"));
  EXPECT_FALSE(admits("qarn3=12 41", "QARN3", "3010"));
  EXPECT_FALSE(admits("qarn={3411 10t", "QARN3", "3310T"));
}

TEST(AccountSettings, FollowTheDealerOfTheHeader) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder(OrderKind::Quote, "CUSTOM");
  loadAccountSettings(quote);
  EXPECT_EQ(checkpricingdiscounts(quote, "QARN3", "3410"), 45);
  EXPECT_EQ(comsetdefaultoption(quote, "flowe", "QARN3", "3410"), "366N");
  // Loading leaves the stock pricing flag alone; it is taking over that sets it.
  EXPECT_FALSE(quote.state().gapplystockpricing);
  takeOverAccountSettings(quote);
  EXPECT_TRUE(quote.state().gapplystockpricing);

  accountSettingsOf(quote).set(rvdeini::finidata, "[PRICINGDISCOUNTS]\rqarn3=55~34*\rno equals sign");
  comsetpricingdiscounts(quote);
  // The pattern 34* fits model 3410, yet no discount is given while the section holds a line
  // without an equals sign.
  EXPECT_EQ(checkpricingdiscounts(quote, "QARN3", "3410"), 0);

  quote.header().set(fdealerno, "NOBODY");
  takeOverAccountSettings(quote);
  // A dealer without an account must leave nothing of the former dealer's rules behind.
  EXPECT_THAT(quote.group<DealerRules>().goptionpriceoverride, IsEmpty());
  EXPECT_FALSE(quote.group<ModelFilter>().condition);
}

TEST(AccountSettings, AQuoteKeepsItsLineFormulasButNotTheWholeOrderOne) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row account = accountSettingsOf(quote);
  account.set(rvdeini::flinemu, "; spring\r ,NET,*2 \r");
  account.set(rvdeini::fwomu, "+ 75.00");
  quote.header().set(flinemu, ",net,*9\r");
  takeOverAccountSettings(quote);
  // Taking over replaces the header's own formula. The line beginning with a semicolon is left
  // out, and the other is trimmed and put in small letters.
  EXPECT_EQ(quote.header()[flinemu], ",net,*2\r");

  account.set(rvdeini::flinemu, ",net,*3\r");
  account.set(rvdeini::fwomu, "+ 90.00");
  loadOrderMarkups(quote);
  // The account now says *3, but the line formulas come from the header, which still holds *2. The
  // whole-order markup is read from the account and so follows the change to 90.00.
  EXPECT_THAT(quote.group<Markups>().glinemu, ElementsAre(MarkupFormula{"", "net", "*2"}));
  EXPECT_EQ(quote.group<Markups>().gwomu, "+ 90.00");

  const OpenOrder& workOrder = desk.newOrder(OrderKind::WorkOrder);
  takeOverAccountSettings(workOrder);
  loadOrderMarkups(workOrder);
  // A work order takes neither markup, although its account has both.
  EXPECT_EQ(workOrder.header()[flinemu], "");
  EXPECT_EQ(workOrder.group<Markups>().gwomu, "");
}

}  // namespace
}  // namespace rvde
