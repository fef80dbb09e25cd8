// The commands of the line form that reach beyond the line in hand.

#include <fmt/core.h>

#include "deferred_screens/ui/screen_tracking_form.h"
#include "documents/ui/print_run.h"
#include "line_form/line_commands.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "line_form/series_conversion_dialog.h"
#include "option_controls/captions.h"
#include "option_controls/entry_controls.h"
#include "orders/order_amounts.h"
#include "packages/global_update.h"
#include "packages/series_conversion.h"
#include "plant/order_standing.h"
#include "platform/base/number_text.h"
#include "price_books/ui/pricing_calculator.h"
#include "pricing/net_price.h"
#include "pricing/restrictions.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/current_line.h"
#include "session/lock_down.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kCalculatorAccounts{"gcalculatoraccounts"};

/// The calculator works on the order as it is stored. False when the user would rather not edit.
bool prepareForCalculator(LineEditor& editor) {
  if (editor.isEditing()) {
    saveAndGoOnEditing(editor);
    return true;
  }
  const bool wanted = editor.session().prompts().confirm(
      "Calculator",
      "Please click the \"[F5] Edit\" button to enter Edit Mode before using the Calculator\r\r"
      "Do you want to enter Edit Mode and open the Calclulator now?");
  if (wanted) editOrSave(editor);
  return wanted && !editor.requests().close;
}

void reloadFigures(LineEditor& editor) {
  CurrentLine& current = editor.order().currentLine();
  const Decimal optionDiscount = current.goptiondiscountoverride;
  loadLineFigures(editor.order(), editor.line());
  if (editor.onWindow()) current.goptiondiscountoverride = optionDiscount;
  editor.refreshPricing();
}

/// What the calculator changed is not saved by this, so the order stays marked as changed.
void stopEditingIfPricesLocked(LineEditor& editor) {
  OrderState& state = editor.order().state();
  if (!isPlantWorkOrder(editor.order()) || !state.gackreq || !state.geditmode) return;
  editor.log(editor.endOfEditLine());
  state.geditmode = false;
  editor.rvwindetailreadedit();
}

bool isConvertible(const Row& line) {
  if (isAccessoryLine(line) || line[fwindows] == 0) return false;
  return !beginsWithOneOf(line[fmodelno], {"38", "SM", "34", "35"}) &&
         !sameAsOneOf(line[fline], {"ADDM", "MISC", "ACCY", "GRDN", "IGU", "TEVR2", "TEVR4", "QARN6"}) &&
         !sameAsOneOf(line[fpackname], {"P1N", "SS1", "XV1", "XV2", "XV3", "XV4", "R4", "NP", "CR", "PAVEN"});
}

// Mends: the swap of the first character alone differs from what the series conversion makes for a 2000
// series line and for a mull letter, and the user would agree to one model and be given another; the
// question names the model that the conversion will make.
std::string conversionQuestion(const Row& line) {
  const std::string model = trim(line[fmodelno]);
  const std::string converted = seriesCounterpartOf(line);
  if (converted.empty()) return "";
  return fmt::format("Convert this model {} to new model {}", model, converted);
}

bool mayConvert(LineEditor& editor) {
  if (refusesConversion(editor)) return false;
  if (isAtPlant(editor.order()) && editor.order().state().ginterplantlockdetail) return false;
  // Mends: a conversion, of the line in hand or through the series dialog of the "Model" heading, made in
  // view mode or after [F5] was refused would change the order without its lock, and for a user without the
  // right to edit it; so both take edit mode by [F5] first, and stop where it is refused. An unpriced line is
  // still being entered.
  return editor.isPriced() && ensureEditing(editor);
}

}  // namespace

bool offersCalculator(const LineEditor& editor) {
  Session& session = editor.session();
  const Login& login = session.login();
  const bool atPlant = isAtPlant(editor.order());
  if (login.isDealerSide() && !atPlant) return compassesrestrictions(session, "@CALC");
  if (editor.isOnlooker()) return false;
  return atPlant || session.settings().lists(kCalculatorAccounts, login.gaccountname) ||
         (editor.order().isQuote() && !login.gquotesonly && compassesrestrictions(session, "@CALC"));
}

void openCalculator(LineEditor& editor) {
  if (checklockdownstatus(editor.order(), editor.line()) || editor.isBatched()) return;
  if (!prepareForCalculator(editor)) return;
  editor.reselectLine();
  if (editor.isOnlooker()) return;

  compricecalculator(editor.order());
  reloadFigures(editor);
  stopEditingIfPricesLocked(editor);
}

void printFromLineForm(LineEditor& editor) {
  if (lacksGlassThickness(editor, "printing")) return;
  editor.justrebuilddetailindex();
  // Printing moves no row of the order's tables, so the line in hand needs no finding again afterwards.
  printOrder(editor.order());
  editor.refreshmainwindow();
}

bool refusesConversion(const LineEditor& editor) {
  return refusesConversion(editor.order());
}

void convertLineInHand(LineEditor& editor) {
  Prompts& prompts = editor.session().prompts();
  if (!isConvertible(editor.line())) {
    return prompts.tell(
        "Convert Models",
        "3000 series Patio Doors, Awnings, Casements, 4000, 6000, Some Specialy Glass Packages, "
        "IGU's, and other non-window models cannot be converted.");
  }
  if (!mayConvert(editor)) return;
  if (!prompts.confirm("Convert Models", conversionQuestion(editor.line()), Answer::Yes, Icon::Information)) {
    return;
  }
  convertashmeadowto3000(editor.order(), editor.line());
  editor.reselectLine();
  editor.focusOnLineList();
}

void convertChosenLines(LineEditor& editor) {
  // A line locked to the other plant keeps the dialog shut without a word, even on a batched order.
  if (isAtPlant(editor.order()) && editor.order().state().ginterplantlockdetail) return;
  if (!mayConvert(editor)) return;
  comconvertmodels(editor.order());
  editor.reselectLine();
  editor.focusOnLineList();
}

void applyPackageToAll(LineEditor& editor) {
  if (!editor.onWindow()) return;
  showWholeOrderUpdate(editor, comglobalupdate(editor.order(), editor.line(), "FPACKNAME"));
  whatsavailable(editor);
  editor.refreshmainwindow();
}

void applyColourToAll(LineEditor& editor) {
  if (!editor.onWindow()) return;
  showWholeOrderUpdate(editor, comglobalupdate(editor.order(), editor.line(), "FCOLOR"));
  editor.refreshdetailindex();
  editor.refreshmainwindow();
}

void trackScreens(LineEditor& editor) {
  const OpenOrder& order = editor.order();
  if (!isPlantWorkOrder(order)) return;
  processdeferredscreens(
      order.tables(),
      {.orderNumber = order.number(), .callingProgram = "DEFORMSET", .displayMode = "OE-EDIT"});
  if (order.state().geditmode) return;
  if (!postbuffereddata(editor.session(), order.tables().lines())) order.state().gdirtydata = true;
}

}  // namespace rvde
