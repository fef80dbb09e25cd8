#include "header_form/commands.h"

#include <fmt/core.h>

#include "documents/ui/print_run.h"
#include "header_form/header_screen.h"
#include "line_form/line_form.h"
#include "orders/edit_session.h"
#include "orders/order_commit.h"
#include "orders/order_deletion.h"
#include "orders/pending_acknowledgement.h"
#include "plant/order_standing.h"
#include "plant/reporting_mirror.h"
#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "price_books/ui/pricing_calculator.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/lock_down.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "validation/order_checks.h"
#include "widgets/while_hidden.h"

namespace rvde::header_form {
namespace {

void focusFirstDiscount(AdditionalPage& page) {
  for (const std::string_view label : {"6000", "5000", "4000", "2000", "1000", "3000", "IGU"}) {
    if (NumberBox& box = page.discount(label).box; box.isUsable() && box.focus()) return;
  }
}

void focusForEditing(HeaderScreen& screen) {
  const bool isPlantSide = screen.session.login().authorityIn("STAFF SUPER");
  if (screen.pages.index() == kAdditionalPage) {
    if (isPlantSide) return focusFirstDiscount(screen.additional);
    screen.additional.jobName.focus();
  } else if (isPlantSide) {
    screen.primary.dealerNumber.focus();
  } else {
    screen.primary.shipToDealer.focus();
  }
}

bool edit(HeaderScreen& screen) {
  const EditStart start = beginEdit(screen.order, EditingForm::Header);
  if (start == EditStart::SavedElsewhere) exitOrder(screen);
  if (start != EditStart::Started) return false;
  postwomtranlog(screen.order, "Begin Work Order Master file editing session. Edit Mode is now on.");
  screen.showOrder();
  focusForEditing(screen);
  return true;
}

/// These lists pass their choice on when they are left, which a function key does not do.
void leaveLists(HeaderScreen& screen) {
  if (screen.primary.route.hasFocus() || screen.primary.taxCode.hasFocus()) screen.editSave.enter();
}

bool save(HeaderScreen& screen) {
  leaveLists(screen);
  const bool saved = saveOrder(
      screen.order, {.closingLogLine = "End Work Order Master file editing session. Edit Mode is now off."});
  screen.showOrder();
  return saved;
}

/// The header form stands on no line of its own, so a batched line anywhere in the order refuses the action.
bool isLockedDown(const OpenOrder& order) {
  for (const Row& line : order.lines()) {
    if (checklockdownstatus(order, line)) return true;
  }
  return false;
}

void recordDeletion(const OpenOrder& order) {
  Table& headers = order.tables().headers();
  if (headers.stored(order.header())) {
    postwomtranlog(order, fmt::format("Deleted {} {}.", order.gdoctype(), order.number()));
    static_cast<void>(postbuffereddata(order.session(), headers, order.header()));
  }
  postpendingconfirmation(order, PendingAction::Delete);
  const ReportingMirror mirror(order);
  mirror.deleteWorkOrder();
  mirror.commit();
}

Answer askToSave(const OpenOrder& order) {
  const char* what = order.state().gdirtydata ? "changes made" : "Line Item Number changes";
  return order.session().prompts().show(
      {" Save Changes",
       fmt::format("Save {} to {} Number {}\r\r", what, properCase(order.gdoctype()), order.number()),
       Icon::Question, Choices::YesNoCancel, Answer::Yes});
}

bool saveOnExit(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  // Mends: from view mode one [F5] only enters edit mode, and the commit that follows would store the changes
  // without this desk's stamp: a desk that opened the order before could then edit it unwarned and write its
  // older copy over them. So a Yes outside edit mode runs the whole save.
  if (!editIfViewing(screen)) return false;
  const bool saved =
      editOrSave(screen) || (screen.isEditing() && lacksRouteOrDate(order) && storeAsItStands(order));
  if (!saved) return false;
  postwomtranlog(order, "Saved Changes and endded Work Order Detail editing session. Edit Mode is now Off.");
  // The save has seen to the balance of a work order of windows.
  if (order.isQuote() || isScreenOrder(order.header())) postDealerBalance(order);
  postAcknowledgementIfDue(order);
  return true;
}

/// A header that has no dealer is no order. Should it resist, the database check finds it later.
void discardChanges(const OpenOrder& order) {
  abandonEdit(order);
  if (!order.header().isDeleted()) static_cast<void>(cleanemptywoms(order));
}

/// A box that the save of the lines made read-only is no place to come back to: the focus waits on
/// [F4] Detail, the way back to the lines.
void comeBackToDetail(HeaderScreen& screen) {
  const forms::Control* focused = screen.focused();
  if (!screen.isOpen()) return;
  if (focused != nullptr && focused->isUsable() && !focused->isReadOnly()) return;
  if (screen.detail.isUsable()) screen.detail.enter();
}

}  // namespace

bool editOrSave(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  // Mends: a function key or another command reaches this without the button, and a view-only user could
  // otherwise enter edit mode and save the order; so the right to edit is asked here.
  if (order.number().empty() || (!screen.isEditing() && !mayEdit(order))) return false;
  // Settles: the header's Edit/Save runs the order checks right after its order number, with no lock-down
  // test before them, as that button's own rule has it.
  if (!qa_check(order)) return false;
  return screen.isEditing() ? save(screen) : edit(screen);
}

bool saveIfEditing(HeaderScreen& screen) {
  return !screen.isEditing() || editOrSave(screen);
}

bool editIfViewing(HeaderScreen& screen) {
  return screen.isEditing() || editOrSave(screen);
}

void storeTerms(HeaderScreen& screen, const std::string& before) {
  if (screen.isEditing() || screen.header()[fterms] == before) return;
  // The box is open outside edit mode at a plant, but the change is an edit all the same: it takes the lock
  // first and is logged and saved as [F5] would.
  if (editOrSave(screen)) {
    static_cast<void>(editOrSave(screen));
    return;
  }
  if (!screen.isOpen()) return;
  screen.header().set(fterms, before);
  screen.showOrder();
}

void showLines(HeaderScreen& screen) {
  leaveLists(screen);
  whileHidden(screen, [&] { runLineForm(screen.order); });
  screen.activate();
  comeBackToDetail(screen);
}

void openCalculator(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (isLockedDown(order)) return;
  const bool isWanted = screen.isEditing() ||
                        screen.prompts().confirm(
                            "Calculator",
                            "Please click the \"[F5] Edit\" button to enter Edit Mode before using the "
                            "Calculator\r\rDo you want to enter Edit Mode and open the Calclulator now?\r");
  if (!isWanted) return;
  // Mends: after a refused [F5] the calculator would store its prices into an order whose lock another
  // workstation holds for its own edit, and that edit's save would then write over them or they over it.
  if (!saveIfEditing(screen) || !editOrSave(screen)) return;
  if (!screen.session.login().authorityIn("SUPER STAFF ADMIN DEALER")) return;
  compricecalculator(order);
  endEdit(order);
  screen.showOrder();
}

void printFromHeader(HeaderScreen& screen) {
  printOrder(screen.order);
  screen.showOrder();
}

void deleteOrder(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (isLockedDown(order)) return;
  if (!passedrecordlock(order)) {
    return screen.prompts().tell(
        "Record Lock",
        "This Work Order is being edited by another operator and is locked.\r\rYou can view this Work Order, "
        "but "
        "you cannot delete it until the operator actively editing it has finished.\r",
        Icon::Stop);
  }
  const OnLeaving release([&] {
    if (!screen.isEditing()) order.tables().headers().unlock(order.header());
  });
  if (!order.header().isDeleted()) {
    if (!comdeleteworkorder(order)) return;
    recordDeletion(order);
  }
  screen.close();
}

void exitOrder(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  // An entry that is refused does not hold the user here. A half-typed dealer number is not taken at all.
  if (!screen.primary.dealerNumber.hasFocus()) static_cast<void>(screen.acceptEntry());

  if (order.dealerNumber().empty()) {
    discardChanges(order);
  } else if (order.state().gdirtydata || order.state().gdirtyindex) {
    // Mends: after another workstation's save, a Yes would run [F5] again, which meets that save once more
    // and closes through this same question, so the user could leave only by No; the stale changes go
    // unasked.
    const Answer answer = order.state().gexittoupdatechanges ? Answer::No : askToSave(order);
    if (answer == Answer::Cancel || (answer == Answer::Yes && !saveOnExit(screen))) return;
    if (answer == Answer::No) discardChanges(order);
    if (!order.header().isDeleted()) postwomtranlog(order, "Closed Work Order Master File.");
  }
  screen.close();
}

}  // namespace rvde::header_form
