#include <fmt/core.h>

#include "edt/order_sending.h"
#include "edt/received_order_posting.h"
#include "edt/ui/order_mailing_screen.h"
#include "header_form/commands.h"
#include "header_form/header_screen.h"
#include "orders/edit_session.h"
#include "orders/edt_selection.h"
#include "orders/header_lock.h"
#include "orders/invoice_refresh.h"
#include "orders/order_opening.h"
#include "orders/quote_conversion.h"
#include "orders/screen_order_posting.h"
#include "packages/dealer_order_rules.h"
#include "plant/order_standing.h"
#include "platform/base/clock.h"
#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde::header_form {
namespace {

constexpr const char* kEdtTitle = " Electronic Data Transfer";

void send(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  const std::string logBefore = order.header()[ftranlog];
  if (occursIn(lower(trim(order.session().database().gcompmeth)), "email,manual")) {
    calledtemailtransmit(order);
  } else {
    calledttransmit(order);
  }
  // Every outcome that is recorded logs its line, a manual send made again too, and the user may then reset
  // it, while editing.
  if (order.header()[ftranlog] != logBefore)
    screen.additional.resetEdtStatus.visible(true).enabled(screen.isEditing());
}

bool isSelectedForEdt(const OpenOrder& order) {
  const Session& session = order.session();
  return order.isWorkOrder() && order.header()[fedt] && !isAtPlant(order) &&
         !containsAnyCase(session.login().gaccountname, "PLANT") && !session.work().gviewedt;
}

void withdrawOrSend(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  Prompts& prompts = order.session().prompts();
  Row& header = order.header();
  if (containsAnyCase(header[fedtstatus], "TRANSMITTED")) {
    prompts.tell(
        " Already Transmitted via EDT!",
        fmt::format("This Work Order has already been transmitted via EDT.\r\rThe Status Stamp is : {}\r\rIf "
                    "you suspect that a problem might exist with this Work Order then please contact The "
                    "Quellmont Window Company.\r",
                    trim(header[fedtstatus])));
  } else if (prompts.confirm(
                 " Already Selected for EDT!",
                 "This Work Order has already been selected for Electronic Data Transfer processing.\r\r"
                 "Do you want to remove this Work Order's Electronic Data Transfer status?\r")) {
    // Mends: stored without the order's lock, the header as this workstation read it would be written over
    // an edit another workstation has saved, and that save's changes lost; so it is taken back under the
    // lock.
    if (beginEdit(order, EditingForm::Header) != EditStart::Started) return;
    checkandpurgeedtdupes(order.session(), order.number());
    clearEdtStatus(header);
    postwomtranlog(order, "Removed EDT Selection Status - Now not selected.");
    storeHeaderUnlocked(order);
    endEdit(order);
  } else if (prompts.confirm(kEdtTitle, fmt::format("Would you like to transmit Work Order {} via EDT now?",
                                                    order.number()))) {
    send(screen);
  }
}

struct Conversion {
  std::string workOrder;  // empty when the user declined to convert a converted quote again
  bool opensIt = false;
};

/// The quote's lock is held from the conversion until its log line is stored, after the question, so that no
/// other workstation's save can come in between and be written over by this header.
Conversion convertAndLog(HeaderScreen& screen) {
  const OpenOrder& quote = screen.order;
  const HeaderLock lock(quote);
  const std::string workOrder = comconvertquote(quote, lock);
  screen.showOrder();
  if (workOrder.empty()) return {};
  postwomtranlog(quote, fmt::format("Converted Quote to WO# {}.", workOrder));
  const bool opensIt = screen.prompts().confirm(
      " Convert Quote",
      fmt::format(
          "Quote number {0} has been successfully converted\rto a Work Order.\r\rThe new Primary Work Order "
          "Number is:  {1}\r\rDo you want to open Work Order {1} now?\r",
          quote.number(), workOrder));
  // A failure has been shown and logged, and the work order is made whatever becomes of this line.
  static_cast<void>(postbuffereddata(quote.session(), quote.tables().headers(), quote.header()));
  return {workOrder, opensIt};
}

void convertQuote(HeaderScreen& screen) {
  const OpenOrder& quote = screen.order;
  const std::string question = fmt::format("Convert Quote # {} to a Work Order?\r", quote.number());
  if (!screen.prompts().confirm("Convert Quote", question, Answer::No)) return;
  if (!editIfViewing(screen) || !editOrSave(screen)) return;

  std::string& handOver = screen.session.work().gconvertedworkordernumber;
  handOver.clear();
  const Conversion conversion = convertAndLog(screen);
  if (!conversion.opensIt) return;
  handOver = "PUT" + conversion.workOrder;
  exitOrder(screen);
}

void postReviewedOrder(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (isAtPlant(order) && vorbysnopo(order)) return;
  if (order.state().gnotaudited) {
    return screen.prompts().tell(
        "Audit Required",
        "You must audit the detail records before you transfer the\rWork Order to the Main KTR "
        "Database.\r\rAccess "
        "the details records in \"Edit\" mode, review each line item for correctness. Then press either "
        "\"Save\" to "
        "confirm, or \"Exit\" to cancel.\r\rOnce saved, the order can be posted to KTR.\r",
        Icon::Stop);
  }
  bool& reviewing = screen.session.work().gviewedt;
  reviewing = false;
  const OnLeaving resume([&reviewing] { reviewing = true; });
  // Posted or not, the user goes back to the review list, where a held order can be opened again.
  static_cast<void>(comtransedtreject(order, !isAtPlant(order)));
  screen.close();
}

void selectForEdt(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (!comedtmark(order)) return;
  postwomtranlog(order, "Selected for EDT Transmission.");
  // Mends: a forced write would store this header over an edit another workstation has saved; it is stored
  // as storeHeaderUnlocked says.
  storeHeaderUnlocked(order);
  screen.showOrder();

  const std::string offer = fmt::format(
      "Work Order {0} has been selected for Electronic Data Transfer?\r\rWould you like to transmit Work "
      "Order {0} "
      "now?",
      order.number());
  while (!screen.prompts().confirm(kEdtTitle, offer)) {
    const bool meantIt = screen.prompts().confirm(
        "DO NOT submit via EDT at this time",
        "This order WILL NOT be submitted via EDT at this time.\r\rIs this what you want to do?", Answer::Yes,
        Icon::Stop);
    if (meantIt) return;
  }
  send(screen);
}

void transferToPrimary(const OpenOrder& order) {
  Prompts& prompts = order.session().prompts();
  if (!prompts.confirm("Transfer to Primary Database",
                       "Do you want to transfer this Work Order to the Primay Database?")) {
    return;
  }
  const std::string number = comimporttomain(order);
  if (number.empty()) return;
  prompts.tell(" Primary DBF Transfer",
               fmt::format("Work Order number {} has been successfully transfered\rto the Primary Data Entry "
                           "Database.\r\rThe new Primary Work Order Number is:  {}\r",
                           order.number(), number),
               Icon::Warning);
}

void releaseToProduction(HeaderScreen& screen) {
  Prompts& prompts = screen.prompts();
  Row& header = screen.header();
  if (isBlank(header[fpono])) {
    return prompts.tell("PO # Required",
                        "Cash in Advance orders require a PO # be assigned before it can be released to "
                        "Production.\r");
  }
  const bool isWanted = prompts.confirm("Release Cash in Advance Order to Production",
                                        "If a PO # is assigned to this order then it will be released to "
                                        "Production, the priority code will change "
                                        "to \"999\" and it will no longer display in the Cash In Advance "
                                        "processing window.\r\rAre sure this is what "
                                        "you want to do?\r");
  // Mends: a release saved without the order's lock would store this header over an edit another
  // workstation has saved, so it is taken under the lock, and stored by the save with its rules.
  if (!isWanted || beginEdit(screen.order, EditingForm::Header) != EditStart::Started) return;

  const DateTime now = screen.session.clock().now();
  header.set(fpriority, priority::kNew);
  header.set(forddate, now.date());
  header.set(fordtime, now);
  if (!editOrSave(screen)) return;
  screen.pages.setIndex(kPrimaryPage);
  prompts.tell(
      "Cash in Advance Order Released",
      "This Cash in Advance order has been released to Production. The Priority Code should now read "
      "\"999\". If not then please report this for resolution.");
}

void takeNextStep(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (isScreenOrder(screen.header()) && screen.header()[fdspri] == priority::kScreensPending) {
    updatekxinvdeliverycharge(order);
    return postdeferredscreenorder(order);
  }
  screen.pages.setIndex(kAdditionalPage);
  if (isSelectedForEdt(order)) return withdrawOrSend(screen);
  if (order.isQuote()) {
    // Mends: the key runs the hidden button's action, so a user limited to quotes would convert a quote into
    // a work order by [F7]. The save and the second page are no conversion, and stay.
    if (!screen.session.login().gquotesonly) convertQuote(screen);
    return;
  }
  if (screen.session.work().gviewedt) return postReviewedOrder(screen);

  const Installation& installation = screen.session.installation();
  if (!installation.gprimarydbf && installation.gprimaryavailable) {
    transferToPrimary(order);
  } else if (!isAtPlant(order)) {
    selectForEdt(screen);
  }
  // However the order was opened: the button's caption says Release only from the lists.
  if (isAtPlant(order) && order.isWorkOrder() && screen.header()[fpriority] == priority::kCashInAdvance) {
    releaseToProduction(screen);
  }
}

}  // namespace

void moveOrderOn(HeaderScreen& screen) {
  // Mends: going on after a refused save would store an edit that failed the order's checks, for the posting
  // of a deferred-screen order and the selection for EDT store the edit in hand, and would send or post the
  // stored order as if the edit in hand were in it.
  if (!saveIfEditing(screen)) return;
  takeNextStep(screen);
  if (!screen.isOpen()) return;
  if (screen.order.state().gexittoupdatechanges) return exitOrder(screen);
  screen.showOrder();
}

}  // namespace rvde::header_form
