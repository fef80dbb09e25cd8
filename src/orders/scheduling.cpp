/*
 * Settles an order's priority, dates and route as it is saved. applySchedulingRules takes at most
 * one of three paths, chosen by the kind of order, the user's authority, the two dates and the
 * present priority, and each path writes straight into the order's header row.
 */
#include "orders/scheduling.h"

#include "orders/pending_acknowledgement.h"
#include "orders/please_wait.h"
#include "orders/waiting_orders.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/work_in_hand.h"
#include "validation/po_requirement.h"

namespace rvde {
namespace {

void scheduleScreenOrder(const OpenOrder& order) {
  Row& header = order.header();
  // An order already scheduled, or one without a ship date, is left as it stands, so a repeated
  // save changes nothing here.
  if (header[fdspri] == priority::kScheduled || header[feshpdate].isBlank()) return;
  header.set(fpriority, priority::kScheduled);
  header.set(fdspri, priority::kScheduled);
  leaveWaitingList(order);
}

void schedule(const OpenOrder& order, EditingForm form) {
  const bool fromLines = form == EditingForm::Lines;
  const bool accepted = checkforpo(order, fromLines ? PoNotice::WithAssurance : PoNotice::Plain);
  // The PO check has to come first, as its answer picks the priority.
  order.header().set(fpriority, accepted ? priority::kScheduled : waitingPriorityOf(order.header()));
  // The PO message took the wait notice down; the line form's save goes on under it.
  if (fromLines && !accepted) order.session().prompts().notice(kUpdatingDatabase);
  if (fromLines) postAcknowledgementIfDue(order);
  leaveWaitingList(order);
}

void leaveUnscheduled(const OpenOrder& order) {
  Row& header = order.header();
  header.set(fcompldate, Date());
  header.set(feshpdate, Date());
  header.set(fdistrib, "");
  header.set(fdistseq, "");
  postAcknowledgementIfDue(order);
}

}  // namespace

void applySchedulingRules(const OpenOrder& order, EditingForm form) {
  Row& header = order.header();
  const bool maySchedule = order.session().login().gauthority == "SUPER";
  if (isScreenOrder(header)) {
    if (maySchedule) scheduleScreenOrder(order);
  } else if (maySchedule && !header[fcompldate].isBlank() && !header[feshpdate].isBlank()) {
    schedule(order, form);
  } else if (header[fpriority] != priority::kScheduled) {
    // Reached without SUPER authority or with a date missing. An order already at kScheduled takes
    // neither branch and keeps its dates and route.
    leaveUnscheduled(order);
  }
}

}  // namespace rvde
