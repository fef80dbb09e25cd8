// The commands that hide behind the captions of the first page, and replication.

#include <fmt/core.h>

#include <memory>
#include <string>

#include "documents/ui/print_run.h"
#include "header_form/commands.h"
#include "header_form/header_screen.h"
#include "orders/edit_session.h"
#include "orders/order_access.h"
#include "orders/order_amounts.h"
#include "orders/order_opening.h"
#include "orders/quote_replication.h"
#include "orders/recalculation.h"
#include "orders/ui/replica_chooser.h"
#include "packages/series_conversion.h"
#include "plant/order_standing.h"
#include "plant/reporting_mirror.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "session/settings.h"
#include "session/work_in_hand.h"
#include "widgets/small_dialogs.h"

namespace rvde::header_form {
namespace {

constexpr AccountList kRepricingUsers{"grepricingusers"};

/// What a plant user other than the dealer's own converter must type. Empty lets nobody through.
constexpr TextSetting kSeriesConversionCode{"gseriesconversioncode"};

std::string seriesQuestion(const OpenOrder& order) {
  return fmt::format(
      "Convert this {} as follows:\r\r  1000 series items will be converted to 3000\r"
      "  3000 series items will be converted to 1000\r\r( 3000 series patio doors will not be converted )\r",
      order.isQuote() ? "Quote" : "Work Order");
}

/// The dealer whose orders are converted routinely needs no code.
bool maySkipCode(const OpenOrder& order) {
  return sameAsOneOf(trim(order.dealerNumber()), {"ASHMEDOW", "ASHMEDOW2"});
}

bool knowsConversionCode(const HeaderScreen& screen) {
  const std::string code = screen.session.settings()[kSeriesConversionCode];
  return !code.empty() && trim(fastpass(screen.session)) == code;
}

void reprice(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  const bool isListed = screen.session.settings().lists(kRepricingUsers, screen.session.login().gusername);
  const bool mayReprice = order.isQuote() || (isAtPlant(order) && screen.isEditing() && isListed);
  if (!mayReprice || isPlantScreenOrder(order)) return;
  for (const Row& line : order.lines()) {
    screen.prompts().notice(fmt::format("Calclulating price on item {}", line[fitemno]));
    comcalcprice(order, line, {.quiet = true, .force = true});
  }
  // Mends: outside edit mode the new prices would be dropped unasked at the exit, after the notice that the
  // order was repriced.
  if (mayEdit(order) && order.tables().lines().hasPendingChanges()) order.state().gdirtydata = true;
  screen.prompts().waitWithNotice("Recalc completed on pricing only....", 0);
}

/// A family can span accounts. Another account's quote opens through the lookup, which makes it read-only.
bool isForViewingOnly(const OpenOrder& order, const Row& header) {
  return header[fdealerno] != order.dealerNumber() &&
         OrderAccess(order.session(), order.tables().kind()).isVisit(header[fdealerno]);
}

/// Puts another quote of the same family in the place of the open one.
void turnTo(HeaderScreen& screen, const Row& header) {
  OpenOrder& order = screen.order;
  if (header == order.header() || isForViewingOnly(order, header)) return;
  closeOrder(order);
  const Row previous = std::exchange(order.header(), header);
  order.state().ginputaction = InputAction::View;
  if (!admitToOrder(order)) order.header() = previous;
  openOrder(order);
  screen.session.work().gactiveworkordernumber = order.number();
  screen.primary.dealerNumber.setText(order.dealerNumber());
  screen.activate();
}

void lockOrUnlock(HeaderScreen& screen) {
  if (!isAtPlant(screen.order)) return;
  screen.typedKeyCode.clear();
  screen.keyCodeGate.doubleClicked(KeyCodeGate::AtPlant::ThirdDoubleClick);
  const std::string& code = screen.session.plantSwitches().gedtrestrictedlist;
  if (code.empty() || trim(screen.typedKeyCode) != code) return;

  const bool locks = !screen.header()[flocked];
  const char* question = locks ? "Lock this order and prevent further processing?"
                               : "Unlock this order and allow full processing?";
  if (!screen.prompts().confirm("Lock Order", question)) return;
  // The lock is the maintenance's own: it holds whatever [F5] made of the edit.
  if (locks) static_cast<void>(editOrSave(screen));
  screen.header().set(flocked, locks);
  storeHeaderUnlocked(screen.order);
  screen.primary.lockCaption.setText(locks ? "LOCKED" : "");
}

/// Makes the replica of the chosen quote the open one. False when the user wanted none or it was not made.
bool replicateChosen(HeaderScreen& screen, const ReplicaChoice& choice) {
  const OpenOrder& order = screen.order;
  if (!choice.numbering || choice.header != order.header()) return false;
  const std::optional<Row> replica = comreplica(order.tables(), choice.header, *choice.numbering);
  if (!replica) return false;
  turnTo(screen, *replica);
  return true;
}

}  // namespace

void recalculate(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (!screen.isEditing() || isPlantScreenOrder(order)) return;
  const Recalculated result = validatecalcs(order, {.caller = "RVDLRPROF.LBLFTERMS.DBLCLICK"});
  // Settles: the header form's own recalculation posts the recalculated order into the mirror's open
  // transaction, which the next save commits and leaving without saving rolls back.
  ReportingMirror(order).postWorkOrder();
  screen.prompts().notice(result.note.empty() ? "Recalc Completed" : "Recalc Completed - " + result.note);
}

void convertOrderSeries(HeaderScreen& screen) {
  // Unlike the line list's conversion, the header's asks without looking whether the order is batched.
  if (!screen.prompts().confirm("Product Series Conversion", seriesQuestion(screen.order))) return;
  if (!maySkipCode(screen.order) && !knowsConversionCode(screen)) return;
  // Mends: converted outside an edit, the lines would stay pending with no save to store them, and be dropped
  // at the exit; so the order is taken for editing first, under its lock.
  if (!editIfViewing(screen)) return;
  convertashmeadowto3000(screen.order);
  screen.showOrder();
}

void replicateQuote(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  // Mends: a replica is a new quote stored at once, which the links would let a user who may only look store.
  if (!order.isQuote() || order.dealerNumber().empty() || !mayEdit(order)) return;
  if (!screen.acceptEntry() || !saveIfEditing(screen)) return;
  screen.pages.setIndex(kPrimaryPage);

  const ReplicaChoice choice = combrowreplica(order, &screen.primary.orderNumber);
  turnTo(screen, choice.header);
  const bool replicated = replicateChosen(screen, choice);
  setformcaption(screen);
  if (!replicated) {
    // Outside edit mode the box is closed, and the focus then stays where it was.
    screen.primary.orderNumber.focus();
  } else if (editOrSave(screen)) {
    screen.primary.replicateNote.focus();
  }
}

void connectOrderTools(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  const OpenOrder& order = screen.order;
  const Action replicate = [&] { replicateQuote(screen); };
  const Action showArea = [&] { tellSquareFeet(order); };

  page.orderNumber.onDoubleClick(replicate).onKey([&](KeyStroke stroke) {
    if (stroke == Key::F2) replicateQuote(screen);
    return stroke == Key::F2;
  });
  page.numberCaption.onDoubleClick(replicate).onRightClick(showArea);
  page.replicate.onClick(replicate);
  screen.additional.replicate.onClick(replicate);

  page.termsCaption.onDoubleClick([&] { recalculate(screen); });
  const auto termsBefore = std::make_shared<std::string>();
  page.terms.onFocusGained([&screen, termsBefore] { *termsBefore = screen.header()[fterms]; })
      .onEntered([&screen, termsBefore] { storeTerms(screen, *termsBefore); });
  page.resaleCaption.onDoubleClick([&] { reprice(screen); });
  page.lockCaption.onDoubleClick([&] { lockOrUnlock(screen); });
  page.averageCaption.onClick([&] { weightednfrcdetail(order); })
      .onMiddleClick([&] { weightednfrcdetail(order, DetailOutput::PreviewOnly); })
      .onRightClick(showArea);
}

}  // namespace rvde::header_form
