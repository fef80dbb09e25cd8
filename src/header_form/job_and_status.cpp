/*
 * Gives the controls of the additional page their behaviour, from checks on leaving a box to
 * buttons that open reports or the log. The connecting function at the end runs once, while the
 * screen is being built; everything above it runs later, as the handlers it hands out. These share
 * no state of their own: they work on the order's header row and state through the screen, and a
 * change to the EDT status is followed by a redraw.
 */
#include <fmt/core.h>

#include "costing/ui/cost_reports.h"
#include "documents/contact_check.h"
#include "edt/ui/edt_dialogs.h"
#include "header_form/header_screen.h"
#include "orders/edt_selection.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/key_code.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "validation/po_requirement.h"

namespace rvde::header_form {
namespace {

class LogViewer : public Form {
 public:
  explicit LogViewer(const OpenOrder& order)
      : Form(order.session().caption("Transaction Log - " + order.number())) {
    log_.fixedPitch().lines(28).readOnly().named("Log").setText(order.header()[ftranlog]);
    exit_.key(Key::F12).cancels().onRun([this] { close(); });
    layOut(Column{log_, Buttons{exit_}});
    setSize(1200);
    onOpened([this] { log_.scrollToEnd(); });
  }

 private:
  MemoBox log_;
  Button exit_{"[F12]  Exit"};
};

// The result is the box's verdict: false refuses the entry. A blank number is refused only when
// all three order tests agree, so a quote, for example, may be left without one.
bool acceptPoNumber(const OpenOrder& order, std::string_view typed) {
  const Row& header = order.header();
  if (isBlank(typed) && isPlantWorkOrder(order) && needsPoNumber(order) && !awaitsScheduling(header)) {
    order.session().prompts().tell(
        "PO # Required",
        fmt::format(
            "This order requires that a PO # must be assigned before it can be accepted by Production. Since "
            "this order has already been accepted by production you must enter a PO #\r\rYou can remove all "
            "production dates, change the Priority Code to {}, and then remove the PO #.",
            waitingPriorityOf(header)));
    return false;
  }
  // Logged only past the refusal, so a rejected blank leaves no line in the log.
  postwomtranlog(order, "Modified PO # to read " + trim(typed));
  return true;
}

/// Checked on leaving in view mode as well: a wrong list keeps the focus, and [F5] still opens the edit that
/// corrects it, or [F12] the way out.
void connectContacts(Prompts& prompts, MemoBox& list, ContactKind kind) {
  list.onValidate([&, kind] { return evaluateemailfaxdata(prompts, list.text(), kind); });
}

void switchSizeOverride(HeaderScreen& screen) {
  CheckBox& box = screen.additional.overrideSizes;
  OrderState& state = screen.order.state();
  // With `gsomearebatched` set, the user's click is undone before the flag is read: ticking a
  // clear box gives true, is turned back to false, and false is stored.
  if (state.gsomearebatched) box.setChecked(!box.isChecked());
  state.goverrideminimumrestrictions = box.isChecked();
}

void resetEdtStatus(HeaderScreen& screen) {
  if (!resetedt(screen.order)) {
    return screen.prompts().tell(
        "Reset EDT",
        "The EDT Reset Code you entered unsuccessful. Try it again and if the problem "
        "persists contact the Quellmont Window Company for assistance.");
  }
  // The header must be cleared before the redraw, which takes the status tooltip from it.
  clearEdtStatus(screen.header());
  screen.showOrder();
  screen.prompts().tell(
      "Reset EDT",
      "The EDT status has been successfully reset. You can now choose to select and re-send this "
      "order via EDT to the Quellmont Window Company.");
}

void showLogBehindSubtotal(HeaderScreen& screen) {
  // Empty until enough double-clicks have been counted, and the count is shared with the screen's
  // other hidden entry.
  const std::optional<std::string> typed = screen.keyCodeGate.askWhenDue();
  if (typed && isMaintenanceKeyCode(screen.session, *typed)) LogViewer(screen.order).run();
}

}  // namespace

void connectAdditionalPage(HeaderScreen& screen) {
  // Both locals are references, so the handlers that capture them reach the screen's own page and
  // order after this function has returned.
  AdditionalPage& page = screen.additional;
  const OpenOrder& order = screen.order;
  page.poNumber.onValidate([&] { return acceptPoNumber(order, page.poNumber.text()); });
  onRealChange(page.jobState, [&] { deriveSalesAccount(screen); });
  connectContacts(screen.prompts(), page.emailContacts, ContactKind::Email);
  connectContacts(screen.prompts(), page.faxContacts, ContactKind::Fax);

  page.overrideSizes.onChange([&] { switchSizeOverride(screen); });
  page.resetEdtStatus.onClick([&] { resetEdtStatus(screen); });
  page.costReport.onRun([&] { comcosttemplate2(order); });
  page.transactionLog.onRun([&] { LogViewer(order).run(); });
  page.subtotalCaption.onDoubleClick([&] { showLogBehindSubtotal(screen); });
}

}  // namespace rvde::header_form
