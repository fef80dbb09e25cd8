// "Mark Up Formulas", from the Mark Up button of the data entry settings.

#include "journeys/shell_journey.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::ElementsAre;

// Fixture for the formula editor, with the desk, the user and the login steps taken from
// ShellJourney. Tests change the tables before openEditor() when the editor must find them so, and
// read saved values through stored().
struct MarkupEditor : testing::Test, ShellJourney {
  // The ASSERT needs a function that returns void, and a failure leaves only this helper; the
  // calling test goes on.
  void openEditor() {
    startAs("ADMIN");
    user.press(Key::F2);
    user.press(Key::F11);
    ASSERT_EQ(user.frontForm(), "Mark Up Formulas -");
  }

  /// As the files hold it, whatever is pending.
  std::optional<Row> stored(std::string_view account) const {
    // The table is opened anew on each call and closes on return, so the row is copied out of it.
    // An account without a record gives nullopt, so a test may dereference the result only for an
    // account that has one.
    const Table settings = desk.files().open(rvdeini::table);
    const std::optional<Row> row = settings.find(rvdeini::FDEALERNO, std::string(account));
    return row ? std::optional(row->copy()) : std::nullopt;
  }

  // Adds the dealer to the dealer table alone. It must run before openEditor(), because opening is
  // what creates the missing settings record.
  void addDealerWithoutSettings() {
    Table dealers = desk.files().open(kxdlr::table);
    Row dealer = dealers.append();
    dealer.set(kxdlr::fdealerno, "NEWCO");
    dealer.set(kxdlr::fcompany, "NEW COMPANY");
  }
};

TEST_F(MarkupEditor, TheEditorStaysInFrontWithoutAMaximiseButton) {
  openEditor();
  EXPECT_TRUE(user.form().isOnTop());
  EXPECT_FALSE(user.titleBar().maximise);
}

TEST_F(MarkupEditor, CopyAndPasteJoinFormulasAndSaveLowersOnlyTheAccountInHand) {
  openEditor();
  EXPECT_EQ(user.text("account"), "ASHMEDOW");
  user.pick("account", "DEMO");
  user.type("line formulas", "qmt,net,*2.75,,4821");
  EXPECT_EQ(user.text("line formulas"), "QMT,NET,*2.75,,4821");
  user.press(Key::F6);
  user.pick("account", "DEMO2");
  user.type("line formulas", "qz1,list,*1.5,,");
  user.type("whole-order formula", "+ 75.00");
  user.type("description", "setup fee");
  user.press(Key::F7);
  // Paste adds the copied text straight after what is there, with no separator; the ",," that ends
  // the first formula keeps the two apart.
  EXPECT_EQ(user.text("line formulas"), "QZ1,LIST,*1.5,,QMT,NET,*2.75,,4821");
  user.shot("markup_formulas");
  user.press(Key::F5);
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");

  // Only DEMO2, in hand at the save, has its line formulas lowered. DEMO was left earlier and
  // keeps the capitals shown in the box, and the description is stored in capitals even for DEMO2.
  EXPECT_EQ((*stored("DEMO2"))[rvdeini::flinemu], "qz1,list,*1.5,,qmt,net,*2.75,,4821");
  EXPECT_EQ((*stored("DEMO2"))[rvdeini::fwomu], "+ 75.00");
  EXPECT_EQ((*stored("DEMO2"))[rvdeini::fwomudesc], "SETUP FEE");
  EXPECT_EQ((*stored("DEMO"))[rvdeini::flinemu], "QMT,NET,*2.75,,4821");
}

TEST_F(MarkupEditor, ADealerWithoutSettingsGetsThemOnOpeningAndCancelDropsThem) {
  addDealerWithoutSettings();
  openEditor();
  EXPECT_EQ(user.rows("account").size(), 8u) << "it is listed only from the next opening";
  user.type("line formulas", "QMT,NET,*2,,");
  // Tab leaves the box first, so this cancel meets a formula already entered; a later test cancels
  // in the middle of typing.
  user.press(Key::Tab);
  user.press(Key::F12);
  const std::optional<Message> question = user.message();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->text,
            "This will cancel all changes and exit.\r\rAre you sure you want to do this?\r\r");
  EXPECT_EQ(question->icon, Icon::Question);
  EXPECT_EQ(question->choices, Choices::YesNo);
  EXPECT_EQ(question->preset, Answer::No);
  user.answer("Cancel Changes?", Answer::No);
  EXPECT_EQ(user.text("line formulas"), "QMT,NET,*2,,");
  user.press(Key::Escape);
  user.answer("Cancel Changes?", Answer::Yes);
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");
  // The record made on opening was only pending, so Yes drops it along with the formula typed for
  // ASHMEDOW.
  EXPECT_FALSE(stored("NEWCO"));
  EXPECT_EQ((*stored("ASHMEDOW"))[rvdeini::flinemu], "");

  user.press(Key::F11);
  // Still eight, because the cancelled record has to be made again. Saving this time stores it,
  // and the third opening lists nine.
  EXPECT_EQ(user.rows("account").size(), 8u);
  user.press(Key::F5);
  ASSERT_TRUE(stored("NEWCO"));
  EXPECT_EQ((*stored("NEWCO"))[rvdeini::finidata],
            "[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]\r[OPTIONDEFAULTS]\r[PRICINGDISCOUNTS]\r"
            "[OPTIONPRICEOVERRIDE]\r[PRICINGADJUSTMENTS]\r[END]\r");
  user.press(Key::F11);
  EXPECT_EQ(user.rows("account").size(), 9u);
}

TEST_F(MarkupEditor, NoToCancelKeepsTheFormulaStillBeingTyped) {
  openEditor();
  user.shot("markup_formulas_account");
  user.pick("account", "DEMO");
  // Both keys raise the same question. The second round types over the first, so the formula is
  // still there once, not twice.
  for (const Key key : {Key::F12, Key::Escape}) {
    user.type("line formulas", "QMT,NET,*2,,");
    user.press(key);
    user.answer("Cancel Changes?", Answer::No);
    EXPECT_EQ(user.text("line formulas"), "QMT,NET,*2,,");
    EXPECT_EQ(user.focused(), "line formulas");
  }
  user.shot("markup_formulas_cancel_refused");
  user.press(Key::F5);
  EXPECT_EQ((*stored("DEMO"))[rvdeini::flinemu], "qmt,net,*2,,");
}

TEST_F(MarkupEditor, WithoutAccountsOnlySaveAndCancelWork) {
  {
    // The block closes the table before the editor opens it.
    Table settings = desk.files().open(rvdeini::table);
    for (Row account : settings.rows()) account.remove();
  }
  openEditor();
  EXPECT_EQ(user.rows("account").size(), 0u);
  for (const char* control : {"line formulas", "whole-order formula", "description", "Copy Formulas"}) {
    EXPECT_FALSE(user.canUse(control)) << control;
  }
  // With no account in hand F7 has nowhere to paste and must do no harm; F5 then saves as usual.
  user.press(Key::F7);
  user.press(Key::F5);
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");
  EXPECT_TRUE(stored("DEMO")) << "the records made on opening are saved";
}

TEST_F(MarkupEditor, TheDiscountOverridesSaveOrDropTheFormulasTypedSoFar) {
  openEditor();
  user.pick("account", "DEMO");
  user.type("line formulas", "QMT,NET,*2,,");
  user.press(Key::F11);
  ASSERT_EQ(user.frontForm(), "Override Model Level Discounts - Dealer # DEMO");
  // Cancelling the overrides also discards the formula typed in the editor beneath, both on screen
  // and in the file.
  user.press(Key::F12);
  EXPECT_EQ(user.text("line formulas"), "");
  EXPECT_EQ((*stored("DEMO"))[rvdeini::flinemu], "");

  user.type("line formulas", "QMT,NET,*3,,");
  user.press(Key::F11);
  // Saving the overrides stores the formula as well, but without lowering it as the editor's own
  // F5 does. The editor stays open with DEMO in hand.
  user.press(Key::F5);
  EXPECT_EQ(user.frontForm(), "Mark Up Formulas -");
  EXPECT_EQ((*stored("DEMO"))[rvdeini::flinemu], "QMT,NET,*3,,");
}

TEST_F(MarkupEditor, TheSimpleBuilderPutsItsFormulaOnALineOfItsOwn) {
  openEditor();
  user.type("line formulas", "QMT,NET,*2,,");
  user.press(Key::F2);
  user.pick("Product Line", "All Product Lines");
  user.press(Key::Enter);
  user.pick("Markup Base", "ListPrice");
  user.press(Key::Enter);
  user.type("Markup", "5");
  user.click("Done");
  // The built formula starts after a carriage return and ends with another. All Product Lines
  // leaves the part before the first comma empty, ListPrice gives list, and a markup of 5 becomes
  // 1 + 5/100 = 1.0500.
  EXPECT_EQ(user.text("line formulas"), "QMT,NET,*2,,\r,list,$*1.0500,,\r");
}

TEST_F(MarkupEditor, TheThirdDoubleClickOnTheAccountLabelOpensTheRawSettings) {
  openEditor();
  user.clickLabel("Select the Account Name:", Click::Double);
  user.clickLabel("Select the Account Name:", Click::Double);
  EXPECT_EQ(user.frontForm(), "Mark Up Formulas -");
  user.clickLabel("Select the Account Name:", Click::Double);
  // The third double-click asks for a code before the raw settings open; the first two show
  // nothing.
  giveKeyCode();
  EXPECT_EQ(user.frontForm(), "Edit Rvdeini.Finidata");
  user.click("Cancel & Exit");
  user.answer("Cancel and Exit!", Answer::Yes);
  EXPECT_EQ(user.frontForm(), "Mark Up Formulas -");
}

TEST_F(MarkupEditor, EachOpeningCountsItsDoubleClicksAfresh) {
  openEditor();
  user.clickLabel("Select the Account Name:", Click::Double);
  user.clickLabel("Select the Account Name:", Click::Double);
  // The question comes even though nothing was typed. If the count of two outlived this closing,
  // the single double-click after reopening would be the third and would ask for the code.
  user.press(Key::F12);
  user.answer("Cancel Changes?", Answer::Yes);
  ASSERT_EQ(user.frontForm(), "Data Entry Settings");
  user.press(Key::F11);
  ASSERT_EQ(user.frontForm(), "Mark Up Formulas -");
  user.clickLabel("Select the Account Name:", Click::Double);
  EXPECT_EQ(user.frontForm(), "Mark Up Formulas -")
      << "the first double-click of this opening asks for no code";
}

}  // namespace
}  // namespace rvde
