/*
 * Edits the markup formulas of one order: the line formulas, the whole-order formula and a
 * description. The form opens with the texts of the order header, and F6 switches the boxes
 * between those and the texts in the dealer's settings record. Boxes and header stay apart until
 * acceptFormulas() copies the one into the other, which is why the order's own texts can be
 * brought back at any time before. The formulas are handled here as plain text and are not worked
 * out. comwoformulas() reports whether they were accepted.
 */
#include "dealers/ui/order_formulas.h"

#include "dealers/settings_tables.h"
#include "dealers/simple_formula.h"
#include "dealers/ui/discount_overrides_dialog.h"
#include "dealers/ui/simple_markup.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;

constexpr std::string_view kFormulaHelp =
    "Each account may have formula strings, which are worked out for each line of a quote: where one "
    "applies, "
    "it marks up the price of that line.\r\r"
    "A formula string has five parts, separated by commas:\r\r"
    "1. The product line: an alias or a line code, such as QMT or TEVR4, MRD or TEVR2, IGU or GLASS. Blank "
    "applies to every line.\r"
    "2. The application: LIST or BOOK marks up the list price, NET or SELL the net price. Blank or anything "
    "else "
    "means NET.\r"
    "3. The formula: \"*\" multiplies, \"/\" divides, and parentheses may be used. \"$\" marks where the "
    "price "
    "goes; without one the price stands in front of the formula. What the formula gives, less the price, is "
    "the "
    "markup. A blank formula changes nothing. For example \"$*1.25\" adds a quarter, and \"+ 25.00\" adds "
    "25.00.\r"
    "4. The inclusions: model numbers separated by at least one blank, each with at most one \"*\" wildcard. "
    "Blank takes every model of the line.\r"
    "5. The exclusions, in the same form. An exclusion wins over an inclusion.\r\r"
    "Every part must be there, preceded by its comma, even when it is empty. Exclusions are tested before "
    "inclusions. A formula with an error is ignored as a whole, and a message says so. An account may have "
    "several strings, one a line, and the markups of all that apply are added up. Any formula that can "
    "follow "
    "the price will do; use no special characters but parentheses, operators and \"$\". A string is worked "
    "out "
    "in this order: line, application, exclusions, inclusions, formula. A line that begins with \";\" is a "
    "comment.";

// The three texts that travel together. The order header and the settings record both carry them,
// so show() can fill the boxes from either.
struct Formulas {
  std::string lines;
  std::string wholeOrder;
  std::string description;
};

class OrderFormulasForm : public Form {
 public:
  explicit OrderFormulasForm(const OpenOrder& order)
      : Form(order.session().caption("Mark Up Formulas - " + upper(trim(order.dealerNumber())))),
        order_(order),
        session_(order.session()) {
    setSize(1000, 760);
    staysOnTop();
    layOut(Column{
        Fields{{"Account Name:", account_}},
        Hint{"Each Formula String contains 5 parts separated by commas: LINE, APPLICATION, FORMULA, "
             "INCLUSIONS, "
             "EXCLUSIONS. Any of the 5 parts can be left blank, however you must still preceed it with a "
             "comma."},
        Hint{
            "For example \"QMT,NET,*2.75,,4821\" multiplies the net price of every 4000 series line by 2.75, "
            "except model 4821. A string is applied to each line item, to windows only and not to free-hand "
            "items; use \"*\" to multiply and \"/\" to divide. Several strings may be entered, one a line."},
        Captioned{"[F3]", Grow{lines_}},
        Hint{"The whole-order formula is applied to the total of all items of the order, free-hand items "
             "included, after the line formulas. A setup fee, for example: on an order of $1,275.00 the "
             "formula "
             "\"+ 75.00\" gives $1,350.00."},
        Captioned{"Whole-order formula", wholeOrder_},
        Captioned{"Enter a mark up description: (This will print on all Quotes)", description_},
        Buttons{help_, simple_, accept_, swap_, overrides_, cancel_},
    });
    // Shows whose order this is and takes no input; the lookups use the order's dealer number, not
    // this box.
    account_.readOnly().tabStop(false).setText(order.dealerNumber());
    lines_.named("line formulas").upperCase().lines(8);
    wholeOrder_.named("whole-order formula").upperCase().maxLength(255);
    // Limited to the width of the header field that the description is stored in.
    description_.named("description").upperCase().maxLength(fwomudesc.width);
    help_.key(Key::F1).onRun([this] { comshowformulahelp(session_, kFormulaHelp); });
    simple_.key(Key::F2).onRun([this] { addSimpleFormula(); });
    accept_.key(Key::F5).primary().onRun([this] { acceptFormulas(); });
    swap_.key(Key::F6).onRun([this] { swapSource(); });
    // The account is looked up at each press, not once when the form opens.
    overrides_.key(Key::F11).onRun([this] { discmod(session_, settingsAccount()); });
    cancel_.key(Key::F12).cancels().onRun([this] { cancel(); });
    key(Key::F3, [this] { lines_.focus(); });
    // Must agree with gCurrentFormulaDisplayedIsKxwom_ starting as true: the first F6 then offers
    // the dealer's formulas.
    show(useFormulaFromKxwom());
  }

  bool accepted() const { return gEditResult_; }

 private:
  // Reads the header afresh on each call. As the header is written only on Accept, this gives the
  // order's original texts however often the boxes have changed.
  Formulas useFormulaFromKxwom() const {
    const Row& header = order_.header();
    return {header[flinemu], header[fwomu], header[fwomudesc]};
  }

  /// The settings record that the order's dealer loaded, as the settings table holds it.
  std::optional<Row> dealersSettings() const {
    // Settings tables held for the session take precedence over the session's own table, so the
    // form sees the same rows as whoever holds them.
    SettingsTables* held = settingsTables(session_);
    const Table& settings = held ? held->rvdeini : session_.table(rvdeini::table);
    return settings.find(rvdeini::FDEALERNO, order_.dealerNumber());
  }

  /// The account of that record; blank when the dealer has none, and the overrides then do not open.
  std::string settingsAccount() const {
    const std::optional<Row> account = dealersSettings();
    return account ? trim((*account)[rvdeini::fdealerno]) : std::string();
  }

  std::optional<Formulas> useFormulaFromRvdeini() const {
    const std::optional<Row> account = dealersSettings();
    // No record is told apart from a record with blank formulas: the first stops the swap with a
    // message, the second may still be used after a question.
    if (!account) return std::nullopt;
    return Formulas{(*account)[rvdeini::flinemu], (*account)[rvdeini::fwomu], (*account)[rvdeini::fwomudesc]};
  }

  // Replaces all three boxes at once, so anything typed in them is lost; swapSource() therefore
  // asks before it calls this.
  void show(const Formulas& formulas) {
    lines_.setText(formulas.lines);
    wholeOrder_.setText(formulas.wholeOrder);
    description_.setText(formulas.description);
  }

  bool ask(std::string text) const {
    return session_.prompts().confirm("Formula Check", std::move(text), Answer::No);
  }

  // Switches the boxes to the source that is not shown now. Each way out before the end, whether
  // no record or a refusal, leaves boxes, flag and caption as they were.
  void swapSource() {
    if (gCurrentFormulaDisplayedIsKxwom_) {
      const std::optional<Formulas> account = useFormulaFromRvdeini();
      if (!account) {
        session_.prompts().tell("Formula Check", "Cannot find any formulas for the current Dealer");
        return;
      }
      const bool yes =
          isBlank(account->lines)
              ? ask("The current System Formula is empty.\r\rDo you want to use it anyway?")
              : ask("Do you want to replace this Quotes current Formulas with\rthe current System "
                    "Formulas for this Dealer?");
      if (!yes) return;
      show(*account);
    } else {
      const Formulas order = useFormulaFromKxwom();
      const bool yes = isBlank(order.lines)
                           ? ask("The original Quote Formula was empty.\r\rDo you want to use it anyway?")
                           : ask("Do you want to revert back to this?\rQuotes original Formulas?");
      if (!yes) return;
      show(order);
    }
    // Flipped only after show(), so that the flag names the source the boxes were last filled
    // from. Typing in the boxes does not change it.
    gCurrentFormulaDisplayedIsKxwom_ = !gCurrentFormulaDisplayedIsKxwom_;
    // The caption names what the next press will do, not what is shown now.
    swap_.setCaption(gCurrentFormulaDisplayedIsKxwom_ ? "[F6]  Re-Load Current Dealer Formulas"
                                                      : "[F6]  Revert to Quote Formulas");
  }

  void addSimpleFormula() {
    const std::string formula = simplemarkup(session_);
    // An empty result means there is no formula to add, and the box is left untouched. Otherwise
    // the new formula is combined with the text now in the box, including edits not yet accepted.
    if (!formula.empty()) lines_.setText(withFormula(lines_.text(), formula));
  }

  void acceptFormulas() {
    // The order is held as const, yet its header can be written through this reference, so the
    // change shows in the open order at once.
    Row& header = order_.header();
    // Trimming means that a box with nothing but blanks is stored as empty text.
    header.set(flinemu, trim(lines_.text()));
    header.set(fwomu, trim(wholeOrder_.text()));
    header.set(fwomudesc, trim(description_.text()));
    // Set here and nowhere else, so that accepted() is true only after the header has been
    // written.
    gEditResult_ = true;
    close();
  }

  void cancel() {
    // Asked on every cancel, whether or not anything was changed. After a yes gEditResult_ is
    // still false, which tells the caller that the header was left alone.
    if (session_.prompts().confirm(
            "Cancel Changes?", "This will cancel all changes and exit.\r\rAre you sure you want to do this?",
            Answer::No)) {
      close();
    }
  }

  const OpenOrder& order_;
  Session& session_;
  bool gCurrentFormulaDisplayedIsKxwom_ = true;
  bool gEditResult_ = false;
  TextBox account_;
  MemoBox lines_;
  TextBox wholeOrder_;
  TextBox description_;
  Button help_{"[F1]  Help with Formulas"};
  Button simple_{"[F2]  Simple Markup"};
  Button accept_{"[F5]  Accept"};
  // Must be the same text that swapSource() sets while the order's formulas are shown, or the
  // caption would change after two presses.
  Button swap_{"[F6]  Re-Load Current Dealer Formulas"};
  Button overrides_{"[F11]   Override Model Level Discounts for Quotes"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

bool comwoformulas(const OpenOrder& order) {
  OrderFormulasForm form(order);
  form.run();
  // The answer comes from the form's own flag and not from run(), so the form must still exist
  // here.
  return form.accepted();
}

}  // namespace rvde
