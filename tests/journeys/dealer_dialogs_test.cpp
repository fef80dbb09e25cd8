/*
 * Works the small dealer dialogs as a person would, by typing, clicking and answering messages,
 * and checks what they show and what they leave behind. The fixture pairs a sample workstation
 * with a simulated user: a test starts a dialog in a callback, then steers it while that callback
 * still waits for input. Results are looked for where the dialog puts them, be it a returned
 * formula, a working copy of the dealer row, or a table opened afresh from the data folder. A
 * derived fixture runs further tests at a plant installation, where exempt addresses can be edited
 * and captions begin with the city.
 */
#include <gmock/gmock.h>

#include "dealers/settings_tables.h"
#include "dealers/ui/contact_lists.h"
#include "dealers/ui/delivery_charges.h"
#include "dealers/ui/discount_overrides_dialog.h"
#include "dealers/ui/edt_discount_terms.h"
#include "dealers/ui/quick_dealer_display.h"
#include "dealers/ui/settings_memo_editor.h"
#include "dealers/ui/simple_markup.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/dealer_lists.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/login.h"
#include "session/settings.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

// GoogleTest builds a new fixture object for each test, so changes to the session's login,
// settings or rows held in these members do not carry over to the next test.
struct DealerDialogs : testing::Test {
  explicit DealerDialogs(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {
    // This has to wait for the constructor body: user is declared after desk and does not exist
    // yet while desk is being constructed.
    desk.prompts.screen = &user.prompts();
  }

  // Returns a detached row with the stored row's layout and values, so a dialog can change it
  // without touching the session's table. Calling it again gives the stored values anew, which is
  // how tests compare before and after. The number must exist, as value() throws on an empty
  // result.
  Row working(std::string_view number = "DEMO") const {
    const Row stored = desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, std::string(number)).value();
    Row copy(stored.layout());
    copy.copyFieldsFrom(stored);
    return copy;
  }

  Workstation desk;
  User user;
};

// A markup is entered as a percentage and written as a factor with four decimals: 25 becomes 1 +
// 25/100, the 1.2500 in the expected formula.
TEST_F(DealerDialogs, TheSimpleFormulaBuilderWantsAPercent) {
  // A starting value that the builder would not return shows that the formula really was assigned
  // when the dialog ended.
  std::string formula = "unset";
  user.start([&] { formula = simplemarkup(desk.session); });
  user.pick("Product Line", "6000 Series");
  user.press(Key::Enter);
  // Done without a markup only brings up the message. The builder stays open, so the markup can
  // still be typed afterwards.
  user.click("Done");
  EXPECT_THAT(user.answer("Simple Formula"), HasSubstr("\"Formula Base\""));
  user.type("Markup", "25");
  user.shot("simple_formula_builder");
  user.click("Done");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(formula, "qz6,net,$*1.2500,,");
}

// Each rule reads discount~included{excluded}(override). In the first, 15 is not below 12.50, so
// its override of 10.00 falls to 0.00; in the second, 5 is below 12 and is stored as 5.00. Writing
// also brings the numbers to two decimals, as 12 becomes 12.00, and puts a line end after [END].
TEST_F(DealerDialogs, AnOverrideNotBelowTheDiscountIsResetAndAcceptWritesEveryRule) {
  Table& accounts = desk.session.table(rvdeini::table);
  Row custom = accounts.find(rvdeini::FDEALERNO, "CUSTOM").value();
  // The memo is changed in the session's shared table and not committed here. The dialog works
  // from that table, so it shows these rules all the same.
  custom.set(rvdeini::finidata, "[PRICINGDISCOUNTS]\rqarn6=12.50~41*{4121}(10.00)\rqarn3=12~32*{}\r[END]");
  user.start([&] { discmod(desk.session, "CUSTOM"); });
  EXPECT_EQ(user.cell("grdModelDiscounts", 0, "Line"), "6000");
  EXPECT_EQ(user.cell("grdModelDiscounts", 0, "Include"), "Include All Model Numbers beginning with \"41\"");
  EXPECT_EQ(user.cell("grdModelDiscounts", 0, "Exclude"), "Exclude Model Numbers 4121");
  user.shot("discount_overrides");
  user.clickCell("grdModelDiscounts", 0, "Discount Override");
  user.type("15");
  user.press(Key::Down);
  EXPECT_EQ(user.answer("Discount Override"),
            "The Quote Model Level Discount Override must be less than the assigned Work Order Model Level "
            "Discount.\r\rThe Quote Model Level Discount Override value will be reset to zero.\r");
  // The Down key has moved on to the second rule, so this override belongs to the discount of 12.
  user.type("5");
  user.press(Key::Enter);
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  // Opening the table again from disk proves that F5 stored the memo; the session's own table
  // would also show changes that were merely pending.
  EXPECT_EQ(Table::open(desk.session.gdatadir() / "rvdeini")
                .find(rvdeini::FDEALERNO, "CUSTOM")
                .value()[rvdeini::finidata],
            "[PRICINGDISCOUNTS]\rqarn6=12.50~41*{4121}(0.00)\rqarn3=12.00~32*{}(5.00)\r[END]\r");
}

TEST_F(DealerDialogs, TheOverridesGridTakesOnlyTheOverrideAndEndsItsResetMessageWithALineEnd) {
  Table& accounts = desk.session.table(rvdeini::table);
  Row custom = accounts.find(rvdeini::FDEALERNO, "CUSTOM").value();
  custom.set(rvdeini::finidata, "[PRICINGDISCOUNTS]\rqarn6=12.50~41*{4121}(10.00)\rqarn3=12~32*{}\r[END]");
  user.start([&] { discmod(desk.session, "CUSTOM"); });
  const std::string name = "grdModelDiscounts";
  auto& grid = user.the<forms::DataGrid>(name);
  // The first four columns describe the rule and are neither editable nor tab stops, which leaves
  // the override in column 4 as the one place to type.
  for (int column = 0; column < 4; ++column) {
    EXPECT_FALSE(grid.column(column).editable) << column;
    EXPECT_FALSE(grid.column(column).tabStop) << column;
  }
  EXPECT_TRUE(grid.column(4).editable);
  EXPECT_EQ(grid.scrollBars(), forms::ScrollBars::DownOnly);
  user.clickCell(name, 0, "Discount Override");
  // Equal counts as too high: 12.5 against a discount of 12.50 is refused, so the comparison must
  // stay strictly "less than".
  user.type("12.5");
  user.press(Key::Down);
  // Not below the row's discount of 12.50.
  EXPECT_EQ(user.answer("Discount Override"),
            "The Quote Model Level Discount Override must be less than the assigned Work Order Model Level "
            "Discount.\r\rThe Quote Model Level Discount Override value will be reset to zero.\r");
  user.press(Key::F12);
}

// Both restore buttons change just the text in the editor, and can be used in turn. The row keeps
// its memo until the editor is left by saving, so cancelling after a restore to empty must leave
// the row as it was.
TEST_F(DealerDialogs, TheRawSettingsEditorRestoresAndCancels) {
  Table& accounts = desk.session.table(rvdeini::table);
  Row custom = accounts.find(rvdeini::FDEALERNO, "CUSTOM").value();
  const std::string before = custom[rvdeini::finidata];
  user.start([&] { comeditfinidata(desk.session, accounts, custom); });
  user.click("Restore to Empty");
  EXPECT_THAT(user.text("settings"), testing::StartsWith("[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]"));
  user.click("Restore Original");
  EXPECT_EQ(user.text("settings"), before);
  // The text is emptied once more so that it differs from the stored memo when the editor is
  // cancelled; otherwise the last check would hold even if cancelling saved.
  user.click("Restore to Empty");
  user.click("Cancel & Exit");
  user.answer("Cancel and Exit!", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(custom[rvdeini::finidata], before);
}

// The dialog is opened twice on the same copy: first to see that Cancel leaves it alone, then to
// see that Done writes to it.
TEST_F(DealerDialogs, TheEdtDiscountTermsGoIntoTheWorkingCopyOnlyWithDone) {
  Row copy = working();
  user.start([&] { setdealeredtdiscount(desk.session, copy); });
  user.type("initial period", "DAYS90");
  user.click("Cancel");
  EXPECT_EQ(copy[kxdlr::fedterm], working()[kxdlr::fedterm]);
  user.start([&] { setdealeredtdiscount(desk.session, copy); });
  user.type("initial value", "NPER3.0");
  user.shot("edt_discount_terms");
  user.click("Done");
  EXPECT_EQ(copy[kxdlr::feddvbt], "NPER3.0");
  // Done changes the caller's row and nothing else. The stored dealer is still blank here, so
  // storing the copy remains the caller's task.
  EXPECT_EQ(working()[kxdlr::feddvbt], "");
}

TEST_F(DealerDialogs, OffAPlantOnlyTheAddOnFollowsTheBaseAmount) {
  Row copy = working();
  // With a base amount of zero there is nothing for an add on to go with, so the add on amount is
  // closed as well.
  copy.set(kxdlr::fdelchgamt, 0);
  user.start([&] { editdeliverycharges(desk.session, copy); });
  EXPECT_FALSE(user.canUse("base amount"));
  EXPECT_FALSE(user.canUse("add on amount"));
  EXPECT_FALSE(user.has("Add New Address"));
  user.shot("dealer_delivery_charges");
  user.click("Exit   (All changes will be saved)");
  // Leaving by the button raises a message that has to be answered before the dialog ends.
  EXPECT_THAT(user.answer("Edit Delivery Charges"), HasSubstr("[F5] Save and Exit"));
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(DealerDialogs, TheQuickDisplayShowsDiscountsOnlyToThoseWhoMaySeeThem) {
  const Row dealer = working();
  for (const auto& [restrictions, shown] :
       std::vector<std::pair<std::string, bool>>{{"", true}, {"@DISC", false}}) {
    desk.session.login().gdealeraccessrestrictions = restrictions;
    user.start([&] { quickdealerdisplay(desk.session, dealer); });
    EXPECT_EQ(user.sees("Quotes:"), shown) << restrictions;
    EXPECT_EQ(user.sees("6800"), shown) << restrictions;
    // The payment terms are expected in both rounds, which shows that the restriction hides the
    // discounts and not the whole display.
    EXPECT_TRUE(user.sees("Payment Terms")) << restrictions;
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

// The login (DEMO) sees the EDT discount wherever it stands in the internal accounts' text, a part of a
// listed account too; the order summary's screen charge asks for a whole one of the same list.
TEST_F(DealerDialogs, TheQuickDisplayShowsTheEdtDiscountToALoginWithinTheInternalAccounts) {
  const Row dealer = working();
  // DEMO is found inside "PLANT, DEMOX" but not in "PLANT, DEM", which stops one letter short.
  for (const auto& [internal, shown] : {std::pair{"PLANT, DEMOX", true}, {"PLANT, DEM", false}}) {
    desk.session.settings().set("ginternalaccounts", internal);
    user.start([&] { quickdealerdisplay(desk.session, dealer); });
    EXPECT_EQ(user.sees("EDT Discount"), shown) << internal;
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST_F(DealerDialogs, TheQuickDisplayKeepsBothDiscountRowsFromAnAccountDeniedEveryArea) {
  const Row dealer = working();
  // The @ALL entry stands behind another one, so it has to be recognised away from the start of
  // the text too.
  desk.session.login().gdealeraccessrestrictions = "@PACKRESTR{QA} @ALL";
  user.start([&] { quickdealerdisplay(desk.session, dealer); });
  EXPECT_FALSE(user.sees("Quotes:"));
  EXPECT_FALSE(user.sees("Orders:"));
  EXPECT_FALSE(user.sees("IGU"));
  EXPECT_TRUE(user.sees("Dealer Billing Address"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

// A note line that holds text is followed by a line end if it is the first or second, whatever
// comes after it. So FIRST and SECOND with an empty third line give "FIRST\rSECOND\r", ending in a
// break, while an empty line adds nothing. Leading blanks are dropped, as "  SECOND" shows.
TEST_F(DealerDialogs, TheQuickDisplaysNotesBreakAfterEachOfTheFirstTwoLinesThatHoldOne) {
  struct Case {
    std::string first, second, third, shown;
  };
  for (const Case& notes : std::vector<Case>{{"", "  SECOND", "THIRD", "SECOND\rTHIRD"},
                                             {"FIRST", "", "THIRD", "FIRST\rTHIRD"},
                                             {"FIRST", "SECOND", "", "FIRST\rSECOND\r"}}) {
    Row dealer = working();
    dealer.set(kxdlr::fmsg1, notes.first);
    dealer.set(kxdlr::fmsg2, notes.second);
    dealer.set(kxdlr::fmsg3, notes.third);
    user.start([&] { quickdealerdisplay(desk.session, dealer); });
    // The label is asked for by the very text it should show, so a wrong break already shows up in
    // the lookup.
    EXPECT_EQ(user.the<forms::Label>(notes.shown).caption(), notes.shown);
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

// The list is chosen by a field name, and " FEMAILCON " shows that case and surrounding blanks do
// not matter. Escape keeps what was typed, but in the working copy alone.
TEST_F(DealerDialogs, TheContactListEditsTheNamedListOfTheWorkingCopy) {
  for (const auto& [name, caption, field] :
       std::vector<std::tuple<std::string, std::string, const MemoField*>>{
           {" FEMAILCON ", "Email addresses for receiving confirmations", &kxdlr::femailcon},
           {"ffaxcon", "Fax numbers for receiving confirmations", &kxdlr::ffaxcon}}) {
    Row copy = working();
    user.start([&] { comemailfaxdata(desk.session, copy, name); });
    EXPECT_EQ(user.frontForm(), caption);
    user.type("contacts", "FIRST");
    user.press(Key::Enter);
    // The second Enter makes an empty line between the two contacts, which must survive into the
    // memo.
    user.press(Key::Enter);
    user.type("SECOND");
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
    // Line ends are brought to a single carriage return first, so the check does not depend on
    // which kind the text box produces.
    EXPECT_EQ(replaceAll(copy[*field], "\r\n", "\r"), "FIRST\r\rSECOND") << name;
    EXPECT_NE(working()[*field], copy[*field]) << name;
  }
}

TEST_F(DealerDialogs, TheRawSettingsEditorTheModelDiscountsAndTheFormulaBuilderStayOnTop) {
  Table& accounts = desk.session.table(rvdeini::table);
  Row custom = accounts.find(rvdeini::FDEALERNO, "CUSTOM").value();
  user.start([&] { comeditfinidata(desk.session, accounts, custom); });
  EXPECT_TRUE(user.form().isOnTop()) << "Edit Rvdeini.Finidata";
  user.click("Cancel & Exit");
  user.answer("Cancel and Exit!", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  user.start([&] { discmod(desk.session, "CUSTOM"); });
  EXPECT_TRUE(user.form().isOnTop()) << "Override Model Level Discounts";
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  user.start([&] { static_cast<void>(simplemarkup(desk.session)); });
  EXPECT_TRUE(user.form().isOnTop()) << "Simple Formula Builder";
  user.click("Cancel");
  EXPECT_TRUE(user.hasEnded());
}

// Differs from its base just in the sample data, and has a constructor without arguments because
// TEST_F creates the fixture that way.
struct PlantDealerDialogs : DealerDialogs {
  PlantDealerDialogs() : DealerDialogs(sample::Kind::Plant) {}
};

TEST_F(PlantDealerDialogs, AnExemptAddressWithoutAddressLinesIsGoneOnExit) {
  Row copy = working();
  user.start([&] { editdeliverycharges(desk.session, copy); });
  EXPECT_TRUE(user.canUse("base amount"));
  EXPECT_FALSE(user.canUse("add on amount"));
  // The rows shown for DEMO are counted before the new one is added, and compared on exit with the
  // rows stored for DEMO.
  const int before = user.rows("exempt addresses").size();
  user.click("Add New Address");
  // This fills the location name and nothing more. A name without address lines is not enough for
  // the row to be kept.
  user.type("CABIN");
  user.press(Key::Enter);
  user.click("Exit   (All changes will be saved)");
  user.answer("Edit Delivery Charges");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(
      Table::open(desk.session.gdatadir() / "nodelivfee").rowsWith(nodelivfee::FDEALERNO, "DEMO").count(),
      before);
}

// The new address is the bottom row, not the sole one: the earlier addresses are still listed
// after it is deleted. The highlight does not jump to one of them, so pressing the button again
// cannot delete an address nobody picked.
TEST_F(PlantDealerDialogs, DeletingTheLastAddressLeavesNothingHighlightedToDelete) {
  Row copy = working();
  user.start([&] { editdeliverycharges(desk.session, copy); });
  const int before = user.rows("exempt addresses").size();
  user.click("Add New Address");
  user.click("Delete Highlighted Address");
  user.answer("Delivery Addresses", Answer::Yes);
  EXPECT_EQ(user.focused(), "Delete Highlighted Address");
  user.click("Delete Highlighted Address");
  EXPECT_EQ(user.answer("Delivery Addresses"), "There is nothing to delete.");
  user.click("Exit   (All changes will be saved)");
  user.answer("Edit Delivery Charges");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(
      Table::open(desk.session.gdatadir() / "nodelivfee").rowsWith(nodelivfee::FDEALERNO, "DEMO").count(),
      before);
}

TEST_F(PlantDealerDialogs, TheOverridesOfARuleOfNothingAreToldAndCaptionedByThePlant) {
  Table& accounts = desk.session.table(rvdeini::table);
  Row custom = accounts.find(rvdeini::FDEALERNO, "CUSTOM").value();
  // The first rule's discount is 0, and no override is below that. Even typing 0 is answered with
  // the reset message, since 0 is not less than 0.
  custom.set(rvdeini::finidata, "[PRICINGDISCOUNTS]\rqarn6=0~41*{}\rqarn3=12~32*{}\r[END]");
  user.start([&] { discmod(desk.session, "CUSTOM"); });
  EXPECT_EQ(user.frontForm(), desk.session.caption("Override Model Level Discounts - Dealer # CUSTOM"));
  // Without this check the one above would also hold if caption() returned its text unchanged.
  EXPECT_NE(user.frontForm(), "Override Model Level Discounts - Dealer # CUSTOM")
      << "the plant city comes first";
  user.clickCell("grdModelDiscounts", 0, "Discount Override");
  user.type("0");
  user.press(Key::Down);
  EXPECT_THAT(user.answer("Discount Override"), HasSubstr("will be reset to zero."));
  user.press(Key::F12);
}

// Authority makes no difference to the address list at a plant: even VIEW gets both buttons and
// all six columns open for typing.
TEST_F(PlantDealerDialogs, EveryUserOfThePlantChangesTheAddresses) {
  for (const char* authority : {"SUPER", "ADMIN", "STAFF", "VIEW"}) {
    desk.session.login().gauthority = authority;
    Row copy = working();
    user.start([&] { editdeliverycharges(desk.session, copy); });
    EXPECT_TRUE(user.canUse("Add New Address")) << authority;
    EXPECT_TRUE(user.canUse("Delete Highlighted Address")) << authority;
    auto& grid = user.the<forms::DataGrid>("exempt addresses");
    EXPECT_EQ(user.cell("exempt addresses", 0, "Location Name"), "WAREHOUSE") << authority;
    for (int column = 0; column < 6; ++column) EXPECT_TRUE(grid.column(column).editable) << authority;
    user.click("Exit   (All changes will be saved)");
    user.answer("Edit Delivery Charges");
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST_F(PlantDealerDialogs, TheContactListsAreCaptionedByThePlant) {
  const std::string city = desk.session.database().gplantcity;
  // With an empty city the captions below would match even if the prefix were left out.
  ASSERT_FALSE(city.empty());
  for (const auto& [name, caption] : std::vector<std::pair<std::string, std::string>>{
           {"femailcon", "Email addresses for receiving confirmations"},
           {"ffaxcon", "Fax numbers for receiving confirmations"}}) {
    Row copy = working();
    user.start([&] { comemailfaxdata(desk.session, copy, name); });
    // City and caption are joined with nothing between them, so any separator has to be part of
    // gplantcity itself.
    EXPECT_EQ(user.frontForm(), city + caption) << name;
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
  }
}

}  // namespace
}  // namespace rvde
