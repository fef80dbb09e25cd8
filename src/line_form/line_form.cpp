#include "line_form/line_form.h"

#include <fmt/core.h>

#include <utility>

#include "line_form/drawing_panel.h"
#include "line_form/entry_bar.h"
#include "line_form/line_commands.h"
#include "line_form/line_list_view.h"
#include "line_form/line_saving.h"
#include "line_form/model_field.h"
#include "line_form/option_pages_view.h"
#include "line_form/pricing_panel.h"
#include "line_form/size_panel.h"
#include "plant/order_standing.h"
#include "plant/ui/work_order_status.h"
#include "platform/base/on_leaving.h"
#include "platform/forms/forms.h"
#include "pricing/restrictions.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/start_parameters.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kOptionsWidth = 420;
constexpr int kDrawingWidth = 500;

/// The pricing card stands so far in from the window's left edge. It lies below the option pages and the
/// drawing, whose width it crosses.
constexpr int kPricingLeft = 336;

/// The calculator's icon lies in the Images folder of the installation's root, the folder above its Data.
// Mends: cutting the data folder's text after seven characters finds that root only where it has a
// three-letter name at the top of a drive; anywhere else the cut falls inside a name and no icon is found.
std::filesystem::path calculatorIcon(const Session& session) {
  return inAnyCase(session.installation().dataRoot / "Images" / "Calculator.ico");
}

std::string captionFor(const OpenOrder& order) {
  const Session& session = order.session();
  const Row& header = order.header();
  std::string caption = session.caption("Detail");
  if (isAtPlant(order) && !isBlank(header[foever])) caption += " " + header[foever];
  if (isBlank(header[fdlorderno])) {
    caption += fmt::format(" - {} - Primary {} # {}", properCase(session.login().gdealername),
                           properCase(order.gdoctype()), order.number());
  } else {
    caption += fmt::format(" - {} - {} / {}", order.dealerNumber(), order.number(), trim(header[fdlorderno]));
  }
  if (const std::string& choice = session.installation().gdatadirsel; !choice.empty()) {
    caption += " - " + properCase(choice);
  }
  return session.work().gviewedt ? caption + " - EDT Review" : caption;
}

/// Places the panes around a LineEditor, runs what the user sets off, and then shows the editor again.
class LineForm : public Form {
 public:
  // A screen in the main window draws no close box of its own; closing the main window goes through Exit.
  explicit LineForm(OpenOrder& order) : Form(captionFor(order), Placement::Screen), editor_(order) {
    layOut(Column{
        entries_,
        Grow{Across{
            Column{Grow{Across{Width{kOptionsWidth, pages_}, Width{kDrawingWidth, Grow{drawing_}}}},
                   pricing_},
            Grow{Column{Across{Heading{"Line Items"}, Space{}, Element("[F10]", TextStyle::Hint)}, lines_,
                        sizes_}},
        }},
        Buttons{showPricing_, editSave_, calculator_, next_, print_, dupe_, delete_, exit_},
    });
    setUpButtons();
    if (editor_.hidesPricing()) pricing_.hide();
    lines_.onKey([this](KeyStroke stroke) { return handleListKey(stroke); });
    onKey([this](KeyStroke stroke) { return keytrap(stroke); });
    onCloseRequest([this] { press(exit_, exitLineForm); });
    holdsWorkWhile([this] { return editor_.isEditing(); });
    onOpened([this] { open(); });
  }

  void finish() { editor_.finish(); }

 private:
  using Command = std::function<void(LineEditor&)>;

  const OpenOrder& order() const { return editor_.order(); }

  void open() {
    runEvent([this] { editor_.open(); });
    // Only the opening shows or hides [F7], [F9] and [F11]; a change of mode later takes them in and out of
    // use.
    const bool editing = order().state().geditmode;
    for (Button* button : {&next_, &dupe_, &delete_}) button->visible(editing && !editor_.isOnlooker());
    tabThroughCommands(!editor_.isEditing());
  }

  // Events.

  /// One event can set off others. The screen is brought up to date when the first is over.
  void runEvent(const Action& event) {
    {
      ++runningEvents_;
      const OnLeaving over([this] { --runningEvents_; });
      event();
    }
    if (runningEvents_ > 0) return;

    const ScreenRequests requests = std::exchange(editor_.requests(), {});
    if (requests.close) return close();
    showEditor(requests);
    editor_.settle();
    moveFocus(requests);
  }

  void showEditor(const ScreenRequests& requests) {
    if (requests.revealNetAddOn) pricing_.revealNetAddOn();
    if (requests.showPricing) pricing_.show();
    if (requests.redraw) showDrawing();
    entries_.show();
    pages_.show();
    if (requests.scrollOptionsHome) pages_.scrollHome();
    lines_.show();
    sizes_.show();
    pricing_.refresh();
    showButtons();
  }

  void showDrawing() {
    if (editor_.hasLine()) return drawing_.showLine();
    drawing_.clearLine();
    editor_.refreshRatings();
  }

  void moveFocus(const ScreenRequests& requests) {
    using enum ScreenRequests::Focus;
    if (requests.focus == Stay) return;
    Control* target = nullptr;
    if (requests.focus == Prompt) target = controlNamed(requests.promptName);
    if (requests.focus == ActivePage) target = pages_.firstControl();
    if (target != nullptr && target->isUsable()) {
      target->enter();
    } else if (requests.focus != ActivePage && lines_.isUsable()) {
      lines_.enter();
    }
  }

  Control* controlNamed(std::string_view name) const {
    if (Control* field = entries_.controlNamed(name)) return field;
    const rvde::Prompt* prompt = editor_.activePage().find(name);
    return prompt != nullptr ? pages_.controlOf(*prompt) : nullptr;
  }

  /// Focus events carry rules, so the field in use is left before a command runs, and may refuse that. The
  /// focus returns to it unless the command sends it elsewhere.
  void press(Button& button, const Command& command, bool dropsModel = false) {
    Button& parking = button.isUsable() ? button : exit_;
    const ControlRef before(focused());
    pressedFrom_ = before;
    if (!(dropsModelEntry(dropsModel) ? parking.focus() : parking.enter())) return;
    runEvent([&] { command(editor_); });
    if (isOpen() && parking.hasFocus() && before && before->isUsable()) before->focus();
  }

  /// An empty model box would hold on to the focus, and a number typed before Esc is not meant to be judged.
  bool dropsModelEntry(bool abandons) {
    TextBox& box = entries_.modelBox();
    if (!box.hasFocus() || !(isBlank(box.text()) || abandons)) return false;
    editor_.field(entry::kModel).text = modelOrPart(editor_.line());
    box.setText(editor_.field(entry::kModel).text);
    return true;
  }

  // Buttons.

  void setUpButtons() {
    const auto offer = [this](Button& button, char accessKey, const Command& command) {
      button.accessKey(accessKey).skipsValidation().onRun(
          [this, &button, command] { press(button, command); });
      button.onKey([this, &button](KeyStroke stroke) { return leaveButton(button, stroke); });
    };
    offer(showPricing_, 'w', [this](LineEditor&) { swapPricing(); });
    offer(editSave_, 'E', editOrSave);
    offer(calculator_, '6', openCalculator);
    calculator_.picture(calculatorIcon(editor_.session()));
    offer(next_, 'N', startNewLine);
    offer(print_, 'P', printFromLineForm);
    offer(dupe_, 'u', duplicateLineInHand);
    offer(delete_, 'D', deleteLineInHand);
    offer(exit_, 'x', exitLineForm);
    dupe_.tooltip("You can also \"Right Click\" on an Index Line Item\rto duplicate that window");
    // The Dupe tooltip offers a right-click on a line as a way to duplicate it, so the list does as it says.
    lines_.onRightClick([this] { dupe_.press(); });

    for (Button* button : {&showPricing_, &editSave_}) button->visible(!editor_.isOnlooker());
    calculator_.visible(offersCalculator(editor_));
  }

  void showButtons() {
    const bool editing = editor_.isEditing();
    const bool free = !editor_.isLockedToOtherPlant();
    const bool onLine = free && !editor_.isStartingLine();
    showPricing_.setCaption(pricing_.buttonCaption());
    editSave_.setCaption(editing ? "[F5] Save" : "[F5]  Edit");
    editSave_.primary(editing).enabled(free && (editing || !editor_.isReadOnlyOrder()));
    calculator_.enabled(onLine);
    print_.enabled(!editor_.isStartingLine());
    for (Button* button : {&next_, &dupe_, &delete_}) button->enabled(editing && onLine);
    if (std::exchange(shownEditing_, editing) != editing) tabThroughCommands(editing);
  }

  /// The pricing button is tabbed to with the other commands in edit mode, and in view mode reached by [F4]
  /// as they are by their keys.
  void tabThroughCommands(bool on) {
    lines_.tabStop(on);
    for (Button* button : {&showPricing_, &editSave_, &next_, &dupe_, &delete_, &exit_}) button->tabStop(on);
  }

  /// Enter moves on, so that one Enter too many cannot save or delete.
  bool leaveButton(const Button& button, KeyStroke stroke) {
    if (stroke != Key::Enter && stroke != Key::Tab) return false;
    if (&button == &print_ && calculator_.isUsable()) {
      calculator_.enter();
    } else if ((&button == &print_ || &button == &calculator_) && entries_.modelBox().isUsable()) {
      entries_.modelBox().enter();
    } else {
      focusNext();
    }
    return true;
  }

  /// At a plant the pricing takes the drawing's place for everyone but a PLANT user.
  void swapPricing() {
    if (pricing_.isVisible()) {
      pricing_.hide();
    } else {
      pricing_.show();
    }
    const bool isPlantUser = editor_.session().login().authorityIn("PLANT");
    if (isAtPlant(order()) && !isPlantUser) drawing_.visible(!pricing_.isVisible());
    // The options get the focus, and a prompt among them that had it keeps it.
    if (!isOnOptionPages(pressedFrom_.get())) editor_.focusOnActivePage();
  }

  bool isOnOptionPages(const Control* control) const {
    while (control != nullptr && control != &pages_) control = control->parent();
    return control != nullptr;
  }

  // Keys.

  bool keytrap(KeyStroke stroke) {
    if (entries_.modelBox().hasFocus() && handleModelKey(stroke)) return true;
    if (isFocused(entry::kQuantity) && handleQuantityKey(stroke)) return true;
    if (stroke == Key::F5) return pressLineCommand(editSave_, editOrSave, true);
    if (editor_.isStartingLine()) return handleNewLineKey(stroke);
    return handleCommandKey(stroke) || handlePaneKey(stroke);
  }

  bool handleModelKey(KeyStroke stroke) {
    if (stroke == Key::F2) {
      runEvent([this] { browseModels(editor_); });
    } else if (stroke == ctrl(Key::F2)) {
      runEvent([this] { browseParts(editor_); });
    } else if (stroke == shift(Key::Tab) && !editor_.isStartingLine()) {
      (calculator_.isUsable() ? calculator_ : print_).enter();
    } else if ((stroke == Key::Escape || stroke == Key::F12) && editor_.isStartingLine()) {
      press(exit_, abandonNewLine, true);
    } else {
      return false;
    }
    return true;
  }

  bool isFocused(std::string_view name) const {
    const Control* control = entries_.controlNamed(name);
    return control != nullptr && control->hasFocus();
  }

  /// The arrows move along the bar and never count, and an accessory's quantity leads straight to its page.
  bool handleQuantityKey(KeyStroke stroke) {
    const bool forward = stroke == Key::Down || stroke == Key::Right;
    if (editor_.onAccessory() && (forward || stroke == Key::Tab || stroke == Key::Enter)) {
      pages_.enterPage(0);
    } else if (forward) {
      focusNext();
    } else if (stroke == Key::Up || stroke == Key::Left) {
      focusPrevious();
    } else {
      return false;
    }
    return true;
  }

  bool handleNewLineKey(KeyStroke stroke) {
    if (stroke != Key::F4) return false;
    runEvent([this] { pricing_.visible(!pricing_.isVisible()); });
    return true;
  }

  bool handleCommandKey(KeyStroke stroke) {
    if (stroke == Key::F6) return handleCalculatorKey();
    const bool editing = editor_.isEditing();
    if (stroke == Key::F7) {
      const bool startsAtPlant =
          isAtPlant(order()) && !containsAnyCase(editor_.session().login().gauthority, "PLANT");
      return pressLineCommand(next_, startNewLine, editing || startsAtPlant);
    }
    if (stroke == Key::F9) return pressLineCommand(dupe_, duplicateLineInHand, editing);
    if (stroke == Key::F11) return pressLineCommand(delete_, deleteLineInHand, editing);
    if (stroke == Key::F12 || stroke == Key::Escape) {
      if (stroke == Key::F12 || !insistsOnThickness()) exit_.press();
      return true;
    }
    // F3, F4, F8 and Ctrl+W do their work and still reach the focused control.
    if (stroke == Key::F4) {
      showPricing_.press();
    } else if (stroke == Key::F8) {
      print_.press();
    } else if (stroke == ctrl('W') && isPlantWorkOrder(order())) {
      comwindetstat(order());
    }
    return false;
  }

  /// The key is the calculator's only where the dealer may have it; a quote of a user kept to quotes takes
  /// it and does nothing.
  bool handleCalculatorKey() {
    Session& session = editor_.session();
    const bool applies =
        compassesrestrictions(session, "@CALC") && (order().isQuote() || !session.database().isDealer());
    if (!applies) return false;
    if (order().isQuote() && session.login().gquotesonly) return !order().state().ginterplantlockdetail;
    return pressIfFree(calculator_, openCalculator);
  }

  bool handlePaneKey(KeyStroke stroke) {
    if (stroke == Key::F1) {
      if (drawing_.isVisible()) drawing_.focusOptionText();
    } else if (stroke == Key::F2) {
      if (entries_.modelBox().isUsable()) entries_.modelBox().enter();
    } else if (stroke == Key::F3) {
      pages_.enterPage(0);
      return false;
    } else if (stroke == Key::F10) {
      if (lines_.isUsable()) lines_.enter();
    } else {
      return false;
    }
    return true;
  }

  /// Under the other plant's lock the key does nothing and reaches the focused control.
  bool pressIfFree(Button& button, const Command& command) {
    if (order().state().ginterplantlockdetail) return false;
    press(button, command);
    return true;
  }

  /// [F5], [F7], [F9] and [F11]: under the other plant's lock the key reaches the focused control; on an
  /// acknowledged plant order, and where the command does not apply, it is taken and does nothing.
  bool pressLineCommand(Button& button, const Command& command, bool applies) {
    if (order().state().ginterplantlockdetail) return false;
    if (applies && !(isPlantWorkOrder(order()) && order().state().gackreq)) press(button, command);
    return true;
  }

  bool insistsOnThickness() const {
    const rvde::Prompt* thickness = editor_.linePage().find("optFgloa");
    const Control* control = thickness != nullptr ? pages_.controlOf(*thickness) : nullptr;
    if (control == nullptr || !control->hasFocus() || !isBlank(thickness->value())) return false;
    editor_.session().prompts().tell("Overall Thickness",
                                     "You must select the IGU Overall Thickness before proceeding.");
    return true;
  }

  /// Where the drawing has made way for the pricing, Shift+Tab goes to the pricing.
  bool stepBackFromList() {
    if (pricing_.isVisible() && !drawing_.isVisible()) return pricing_.enterFromLineList();
    if (!drawing_.isVisible()) return false;
    drawing_.focusOptionText();
    return true;
  }

  // The batched order's message comes with the keys that reach the list; a function key has gone to its
  // command before, and a save or an exit is not held up by a word on converting models.
  bool handleListKey(KeyStroke stroke) {
    if (refusesConversion(editor_)) return false;
    if (stroke == shift(Key::Tab)) return stepBackFromList();
    return (stroke == Key::Enter || stroke == Key::Tab) && editSave_.isUsable() && editSave_.enter();
  }

  LineEditor editor_;
  const EventRunner runEvent_ = [this](const Action& event) { runEvent(event); };
  int runningEvents_ = 0;
  bool shownEditing_ = false;
  /// Where the focus was when the last button or its key was pressed.
  ControlRef pressedFrom_;

  EntryBar entries_{editor_, runEvent_};
  OptionPagesView pages_{editor_, runEvent_};
  DrawingPanel drawing_{editor_, [this] { lines_.enter(); }};
  PricingPanel pricing_{editor_, runEvent_, kPricingLeft - forms::kScreenMargin};
  LineListView lines_{editor_, runEvent_};
  SizePanel sizes_{editor_, runEvent_};

  Button showPricing_{"[F4]   Show Detail"};
  Button editSave_{"[F5]  Edit"};
  Button calculator_{"[F6] "};
  Button next_{"[F7]  Next"};
  Button print_{"[F8]    Print"};
  Button dupe_{"[F9]  Dupe"};
  Button delete_{"[F11] Del"};
  Button exit_{"[F12]  Exit"};
};

void warnOfRemoteSession(const Session& session) {
  if (!session.database().gplantdatabase || session.startParameters().gautodisplaydocument.empty()) return;
  session.prompts().tell(
      "Remotely Called Sessions",
      "Please fully close and exit this session of the Order Entry Program.\r\r"
      "Failure to exit will result in multiple session of the same program, resulting in slower "
      "overall performance of your KTR applications.\r");
}

}  // namespace

void runLineForm(OpenOrder& order) {
  LineForm form(order);
  form.run();
  warnOfRemoteSession(order.session());
  form.finish();
}

}  // namespace rvde
