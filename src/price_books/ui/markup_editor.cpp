/*
 * Edits the markup formulas stored with each dealer account: one set for the order's lines, one
 * for the whole order, and a description. The boxes are bound to the row in current_, which
 * selectAccount() changes, so edits land in the settings table and wait there while the user moves
 * between accounts. Saving posts that table as a whole and cancelling reverts it as a whole. The
 * table may be one that the session already shares or one opened for this window alone. Methods
 * that change the row outside the boxes call refresh() afterwards.
 */
#include "price_books/ui/markup_editor.h"

#include "dealers/settings_memo.h"
#include "dealers/settings_tables.h"
#include "dealers/simple_formula.h"
#include "dealers/ui/discount_overrides_dialog.h"
#include "dealers/ui/settings_memo_editor.h"
#include "dealers/ui/simple_markup.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/commit.h"
#include "session/key_code.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;

// Passed to the help window as it stands, with "\r" as the line end. Nothing in this file works
// out a formula, so the rules and worked figures here have to be kept in step with the code that
// does.
constexpr std::string_view kHelpText =
    "Detail Help for Creating Quote Markup Formula Strings.\r\r"
    "1. Formula strings are stored for each account. Every line of a quote is tested against them, and a "
    "formula string that matches a line marks up the price of that line.\r\r"
    "2. A formula string has five parts, separated by commas:\r\r"
    "   A. The product line, by its series number or its short code. The product-line code names the "
    "series but does not select it:\r"
    "        6000 Series Windows          6000 or QZ6      (not QARN6)\r"
    "        5000 Series Windows          5000 or QZ5      (not QARN5)\r"
    "        4000 Series Windows          4000 or QMT      (not TEVR4)\r"
    "        3000 Series Windows          3000 or QAR      (not QARN3)\r"
    "        2000 Series Windows          2000 or MRD      (not TEVR2)\r"
    "        1000 Series Windows          1000 or QZ1      (not QARN1)\r"
    "        Insulated Glass Units        IGU              (not GLASS)\r"
    "      A blank product line takes every line.\r"
    "   B. The application: LIST or BOOK applies the formula to the list price, NET or SELL to the net "
    "price. A blank or unknown application means NET.\r"
    "   C. The formula: \"*\" multiplies, \"/\" divides, and parentheses may be used. \"$\" stands for the "
    "price; a formula without \"$\" has the price put in front of it. On a list price of 358.00, "
    "\"($*2.75)+100\" gives 358.00 x 2.75 + 100 = 1,084.50, and \"*2.75 + 100\" gives the same. What the "
    "formula gives, less the price, is the markup, which is added before the final price is shown or "
    "printed. A blank formula changes nothing.\r"
    "   D. The inclusions: the models that the string applies to, separated by at least one blank. One \"*\" "
    "in a model is a wildcard. At the end it stands for any characters, so \"40*\" takes every model "
    "beginning with 40; anywhere else it stands for exactly one character, so \"4*21\" takes 4821 but not "
    "4842. Blank inclusions take every model of the product line.\r"
    "   E. The exclusions, written as the inclusions. An exclusion overrides an inclusion.\r\r"
    "3. General rules:\r"
    "   A. Write all five parts, each with its comma, even when it is blank: \"QMT,NET,*2.75,,\" or "
    "\",NET,*2.75,,\".\r"
    "   B. Exclusions win over inclusions.\r"
    "   C. A formula with an error is ignored as a whole, and a message says so.\r"
    "   D. An account may have several formula strings, one to a line. Each one that qualifies adds its "
    "markup to a running total.\r"
    "   E. The formula is joined to the price and worked out as one equation.\r"
    "   F. Use no special characters in a formula but parentheses, operators and \"$\".\r"
    "   G. A string is worked out in this order: product line, application, exclusions, inclusions, "
    "formula.\r"
    "   H. A comment line begins with \";\" and holds nothing else, such as:\r"
    "        ; the patio doors\r"
    "        ,NET,*3.25,48* 28*,\r";

/// The rows that an account gets when it has none.
void validateini(const Table& dealers, Table& settings) {
  for (const Row& dealer : dealers.rows(kxdlr::FDEALERNO)) {
    const std::string number = dealer[kxdlr::fdealerno];
    // An account that already has a row is passed over, so running this again adds nothing.
    if (settings.find(rvdeini::FDEALERNO, number)) continue;
    // The new row is a change to the settings table like any edit in the window: saving posts it
    // and cancelling drops it.
    Row account = settings.append();
    account.set(rvdeini::fdealerno, number);
    account.set(rvdeini::finidata, emptySettingsMemo());
  }
}

/// The accounts that have settings and a dealer, with the dealer's company, in dealer-number order.
TextRows accountRows(const Table& dealers, const Table& settings) {
  TextRows rows;
  for (const Row& account : settings.rows(rvdeini::FDEALERNO)) {
    // The number is padded to the full width of its field, as the key is searched at that width.
    // Settings whose dealer is gone are left out.
    const std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, account.padded(rvdeini::fdealerno));
    // The number has to stay first in each entry, because selectAccount() reads it from there to
    // find the settings row.
    if (dealer) rows.push_back({account[rvdeini::fdealerno], (*dealer)[kxdlr::fcompany]});
  }
  return rows;
}

class MarkupEditor : public Form {
 public:
  MarkupEditor(Session& session, const Table& dealers, Table& settings)
      : Form(session.caption("Mark Up Formulas - ")),
        session_(session),
        settings_(settings),
        gate_(
            session, [&session] { return fastpass(session); }, KeyCodeGate::Count::OwnCount),
        gDealerArray_(accountRows(dealers, settings)) {
    validateini(dealers, settings);
    setSize(1100, 820);
    staysOnTop();
    layOut(Column{
        Across{accountLabel_, account_, Space{}},
        Hint{
            "Each Formula String contains 5 parts separated by commas: LINE, APPLICATION, FORMULA, "
            "INCLUSIONS, EXCLUSIONS. Any of the 5 parts can be left blank, however you must still preceed it "
            "with a comma."},
        Hint{
            "Example: \"QMT,NET,*2.75,,4821\"   Would multiply each net price by 2,75 for all QMT models (No "
            "Inclusions Listed) except model 4821 (Shown as an Exclusion)."},
        Hint{"Enter a formula string to be applied to each \"Line Item\".  This formula is applied only to "
             "windows and not free hand items. Use \"*\" to multiple and \"/\" to divide. Multiple Formula "
             "Strings are allowed with one string per line."},
        Captioned{"[F3]", Grow{lines_}},
        Hint{"Enter the formula to be applied to the total work order price.  This formula is applied to the "
             "total of all items on the work order including free hand items. Use * to multiple and / to "
             "divide."},
        Hint{"This formula is applied after any formula entered above for work order line items."},
        Hint{"For example, if you wanted to add a $75.00 setup fee to a work order that totaled $1,275.00, "
             "you "
             "would enter the following formula:  \"+ 75.00\""},
        Hint{"The computer would perform the following math: $1,275.00 + $75.00 = $1,350.00"},
        wholeOrder_,
        Captioned{"Enter a mark up description: (This will print on all Quotes)", description_},
        Buttons{help_, simple_, copy_, paste_, overrides_, save_, cancel_},
    });
    // The boxes are bound and the buttons set up before an account is selected, because selecting
    // one enables them and refreshes what they show.
    setUpBoxes();
    setUpButtons();
    // Starts on the first account. With no accounts the window still opens, but its boxes and the
    // buttons that need an account are disabled.
    selectAccount(gDealerArray_.empty() ? kNoRow : 0);
  }

 private:
  void setUpBoxes() {
    // Wide enough for the longest account number, which the company beside it in the open list must not cut.
    account_.named("account")
        .width(rvdeini::fdealerno.width + 2)
        .shownColumns(2)
        .setRows(gDealerArray_)
        .onPick([this] { selectAccount(account_.index()); });
    // Reads current_ each time it is called rather than holding a row, so one binding serves
    // whichever account is selected, and none.
    const CurrentRow current = [this] { return current_; };
    lines_.named("line formulas").upperCase().bind(current, rvdeini::flinemu);
    wholeOrder_.named("whole-order formula").upperCase().maxLength(255).bind(current, rvdeini::fwomu);
    description_.named("description")
        .upperCase()
        .maxLength(rvdeini::fwomudesc.width)
        .bind(current, rvdeini::fwomudesc);
    accountLabel_.onDoubleClick([this] { openSettingsMemo(); });
  }

  void setUpButtons() {
    help_.key(Key::F1).onRun([this] { comshowformulahelp(session_, kHelpText); });
    simple_.key(Key::F2).onRun([this] { addSimpleFormula(); });
    copy_.key(Key::F6).onRun([this] { copyFormulas(); });
    paste_.key(Key::F7).onRun([this] { pasteFormulas(); });
    overrides_.key(Key::F11).onRun([this] { overrideDiscounts(); });
    save_.key(Key::F5).accessKey('S').primary().onRun([this] { saveAll(); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { cancelAll(); });
    // F3 belongs to no button; it takes the user to the line formulas, and does nothing while that
    // box is disabled for want of an account.
    key(Key::F3, [this] {
      if (current_) lines_.focus();
    });
  }

  // Makes another account the one being edited. kNoRow, or a number without a settings row, leaves
  // current_ empty, which the other methods take as nothing to work on.
  void selectAccount(int index) {
    // Cleared first, so that a failed choice cannot leave the boxes bound to the account before
    // it.
    current_.reset();
    if (index != kNoRow) {
      account_.setIndex(index);
      // The index from the list is also the place in gDealerArray_, and the number is padded to
      // the key's full width before the search.
      current_ =
          settings_.find(rvdeini::FDEALERNO, padRight(gDealerArray_[index][0], rvdeini::fdealerno.width));
    }
    // The list type is spelled out because the three pointers are of different classes and no
    // common one can be deduced; the buttons below share one class and need no such help.
    for (Control* box : std::initializer_list<Control*>{&lines_, &wholeOrder_, &description_}) {
      box->setEnabled(current_.has_value());
    }
    for (Button* button : {&simple_, &copy_, &paste_, &overrides_}) button->enabled(current_.has_value());
    // Comes last, when current_ is settled, so the boxes load the new account's values, or go
    // without a row.
    refresh();
  }

  // Keeps the formulas in the window, not on the system's clipboard, so they last until the next
  // copy or until the window closes. Copying from an account without formulas empties what was
  // held.
  void copyFormulas() {
    if (current_) xFormulaCopy_ = trim((*current_)[rvdeini::flinemu]);
  }

  /// Copy and Paste carry formulas from one account to another; nothing comes between them.
  void pasteFormulas() {
    if (!current_) return;
    // Adds to what the account has rather than replacing it. Before the first copy xFormulaCopy_
    // is empty, and the formulas stay as they are.
    current_->set(rvdeini::flinemu, (*current_)[rvdeini::flinemu] + xFormulaCopy_);
    refresh();
  }

  void addSimpleFormula() {
    if (!current_) return;
    const std::string formula = simplemarkup(session_);
    // An empty answer means that there is no formula to add, and the account is left untouched.
    if (formula.empty()) return;
    // The new formula is joined to those already there, and the blanks at both ends are trimmed.
    current_->set(rvdeini::flinemu, trim(withFormula((*current_)[rvdeini::flinemu], formula)));
    refresh();
  }

  /// The override dialog commits every pending change of the settings on its Accept and reverts them on its
  /// Cancel: the edits made here are saved or dropped with it.
  void overrideDiscounts() {
    if (!current_) return;
    discmod(session_, settings_, trim((*current_)[rvdeini::fdealerno]));
    // The dialog works on the same table, and its Cancel can take back edits made here, so the
    // boxes must be read again whichever way it ended.
    refresh();
  }

  void openSettingsMemo() {
    // The gate stands first in the condition, so it learns of each double click even when no
    // account is selected. The memo opens only once the gate agrees and there is a row to edit.
    if (!gate_.doubleClicked() || !current_) return;
    comeditfinidata(session_, settings_, *current_);
    refresh();
  }

  /// Only the account in hand is put in lower case; the others are stored as they were typed.
  void saveAll() {
    if (current_) {
      // Stored trimmed and in lower case, though the box takes capitals: "QMT,NET,*2.75,," becomes
      // "qmt,net,*2.75,,". The description is not touched, as it is printed as typed.
      current_->set(rvdeini::flinemu, lower(trim((*current_)[rvdeini::flinemu])));
      current_->set(rvdeini::fwomu, lower(trim((*current_)[rvdeini::fwomu])));
    }
    // Posts the pending changes of all accounts, not just the one shown. If that fails the window
    // stays open with the edits still in it.
    if (postbuffereddata(session_, settings_)) close();
  }

  void cancelAll() {
    // No is the default answer, so a hasty Enter does not throw the changes away.
    const bool sure = session_.prompts().confirm(
        "Cancel Changes?", "This will cancel all changes and exit.\r\rAre you sure you want to do this?\r\r",
        Answer::No);
    if (!sure) return;
    // Takes back each change in the table that is not yet posted, whichever account it belongs to,
    // including rows added when the window opened.
    settings_.revert();
    close();
  }

  Session& session_;
  Table& settings_;
  KeyCodeGate gate_;
  // Fixed for the life of the window, because positions in the drop-down are used as positions
  // here.
  const TextRows gDealerArray_;
  // The settings row being edited; empty while no account is selected, which each method that uses
  // it checks first.
  std::optional<Row> current_;
  std::string xFormulaCopy_;

  Label accountLabel_{"Select the Account Name:", TextStyle::Caption};
  DropDown account_;
  MemoBox lines_;
  TextBox wholeOrder_;
  TextBox description_;
  Button help_{"[F1]  Help with Formulas"};
  Button simple_{"[F2]  Simple Markup"};
  Button copy_{"[F6]  Copy Formulas"};
  Button paste_{"[F7]  Paste Formulas"};
  Button overrides_{"[F11]   Override Model Level Discounts for Quotes"};
  Button save_{"[F5]   Save All Changes & Exit"};
  Button cancel_{"[F12]   Cancel All Changes & Exit"};
};

}  // namespace

void commarkup(Session& session) {
  SettingsTables* held = settingsTables(session);
  // Declared out here so that a table opened for this window lives until run() has returned;
  // settings refers into it.
  std::optional<Table> own;
  // Tables that are already held are used in place, so saving and cancelling act on them too.
  // Otherwise the settings are opened buffered, which is what lets edits wait for saveAll() or be
  // dropped by cancelAll().
  Table& settings = held ? held->rvdeini : own.emplace(session.open(rvdeini::table, {.buffered = true}));
  const Table& dealers = held ? held->kxdlr : session.table(kxdlr::table);
  MarkupEditor(session, dealers, settings).run();
}

}  // namespace rvde
