#include "costing/ui/cost_reports.h"
#include "header_form/commands.h"
#include "header_form/header_screen.h"
#include "packages/call_out_table.h"
#include "plant/order_standing.h"
#include "plant/ui/work_order_status.h"
#include "platform/base/text.h"
#include "pricing/restrictions.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"

namespace rvde::header_form {
namespace {

/// What must hold before a command runs, tested in this order: the other plant's order swallows the key
/// before anything is asked, a missing dealer is asked for before the user's right is looked at.
enum class Needs {
  Nothing = 0,
  /// The order is not the other plant's. [F5] and [F6] ask no more: their actions ask for the right to edit.
  OwnPlant = 1,
  /// An order without one is asked for its dealer first.
  Dealer = 2,
  /// A half-typed box is validated and stored.
  FinishedEntry = 4 | Dealer,
  /// Nor is the user VIEW or PLANT.
  Right = 8,

  OwnPlantsOrder = OwnPlant | FinishedEntry,
  RightToChange = OwnPlantsOrder | Right,
  /// [F10] replicates a quote, which no plant's lock holds.
  RightToReplicate = FinishedEntry | Right,
};

bool includes(Needs needs, Needs wanted) {
  return (static_cast<int>(needs) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

struct Command {
  KeyStroke key;
  Needs needs;
  void (*run)(HeaderScreen&);
  Button HeaderScreen::*button = nullptr;
  char accessKey = '\0';
  /// Where this fails, the key goes on to the focused control.
  bool (*takesKey)(HeaderScreen&) = nullptr;
};

bool onPlantWorkOrder(HeaderScreen& screen) {
  return isPlantWorkOrder(screen.order);
}

bool mayMarkUp(HeaderScreen& screen) {
  return compassesrestrictions(screen.session, "@MARKUPS");
}

bool hasCalculator(HeaderScreen& screen) {
  return compassesrestrictions(screen.session, "@CALC") &&
         (screen.order.isQuote() || !screen.session.database().isDealer());
}

void escape(HeaderScreen& screen) {
  const bool dealerWasCleared =
      isBlank(screen.primary.dealerNumber.text()) && screen.header()[fdealercod] != 0;
  if (dealerWasCleared) {
    acceptDealer(screen);
  } else {
    exitOrder(screen);
  }
}

bool isMet(Needs needs, HeaderScreen& screen);

/// The button asks every user; the key does nothing on a quote of a user kept to quotes, so nothing asks for
/// its dealer first.
void calculatorButton(HeaderScreen& screen) {
  if (isMet(Needs::OwnPlantsOrder, screen)) openCalculator(screen);
}

void calculatorKey(HeaderScreen& screen) {
  if (screen.order.isQuote() && screen.session.login().gquotesonly) return;
  calculatorButton(screen);
}

void searchOrMarkUp(HeaderScreen& screen) {
  if (!screen.isEditing()) return;
  if (screen.pages.index() == kPrimaryPage) return browseDealers(screen);
  if (screen.acceptEntry()) editMarkupFormulas(screen);
}

const std::vector<Command>& commands() {
  using Screen = HeaderScreen;
  static const std::vector<Command> table{
      {.key = Key::F1,
       .needs = Needs::Nothing,
       .run = openSpecialScreenHandling,
       .takesKey = onPlantWorkOrder},
      {.key = Key::F2, .needs = Needs::Nothing, .run = searchOrMarkUp, .takesKey = mayMarkUp},
      {Key::F3, Needs::Dealer, [](Screen& screen) { screen.pages.turnTo(kPrimaryPage); }},
      {Key::F4, Needs::FinishedEntry, showLines, &Screen::detail, 'D'},
      {Key::F5, Needs::OwnPlantsOrder, [](Screen& screen) { static_cast<void>(editOrSave(screen)); },
       &Screen::editSave},
      {.key = Key::F6, .needs = Needs::Nothing, .run = calculatorKey, .takesKey = hasCalculator},
      {Key::F7, Needs::RightToChange, moveOrderOn, &Screen::moveOn},
      {Key::F8, Needs::FinishedEntry, printFromHeader, &Screen::print, 'P'},
      {Key::F9, Needs::Dealer, [](Screen& screen) { screen.pages.turnTo(kAdditionalPage); }},
      {Key::F10, Needs::RightToReplicate, replicateQuote},
      {Key::F11, Needs::RightToChange, deleteOrder, &Screen::deleteOrder, 'l'},
      {Key::F12, Needs::Nothing, exitOrder, &Screen::exit, 'x'},
      {Key::Escape, Needs::Nothing, escape},
      {ctrl('Z'), Needs::Nothing, [](Screen& screen) { copycoststoexcell(screen.order); }},
      {ctrl('G'), Needs::Nothing, [](Screen& screen) { ashmedow_callout(screen.order); }},
      {.key = ctrl('W'),
       .needs = Needs::Nothing,
       .run = [](Screen& screen) { comwindetstat(screen.order); },
       .takesKey = onPlantWorkOrder},
  };
  return table;
}

bool isMet(Needs needs, HeaderScreen& screen) {
  if (includes(needs, Needs::OwnPlant) && screen.order.state().ginterplantlockheader) return false;
  if (includes(needs, Needs::Dealer) && isBlank(screen.primary.dealerNumber.text())) {
    screen.primary.dealerNumber.focus();
    if (!acceptDealer(screen)) return false;
  }
  if (includes(needs, Needs::Right) && screen.session.login().authorityIn("PLANT VIEW")) return false;
  return !includes(needs, Needs::FinishedEntry) || screen.acceptEntry();
}

void carryOut(const Command& command, HeaderScreen& screen) {
  if (isMet(command.needs, screen)) command.run(screen);
}

}  // namespace

// A key runs its command whatever the state of its button, so the keys belong to the form.
void connectKeys(HeaderScreen& screen) {
  for (const Command& command : commands()) {
    if (!command.button) continue;
    (screen.*command.button).accessKey(command.accessKey).onRun([&] { carryOut(command, screen); });
  }
  screen.calculator.tabStop(false).onRun([&screen] { calculatorButton(screen); });
  screen.exit.skipsValidation();

  screen.onKey([&screen](KeyStroke stroke) {
    for (const Command& command : commands()) {
      if (command.key != stroke || (command.takesKey && !command.takesKey(screen))) continue;
      carryOut(command, screen);
      return true;
    }
    return false;
  });
}

}  // namespace rvde::header_form
