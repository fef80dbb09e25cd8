#include "plant/batch_cancelling.h"

#include "plant/production_records.h"
#include "plant/route_removal.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kCancelled = "CANCELLED";

bool hasCanxMark(const Row& unit) {
  return sameTextAnyCase(trim(unit[kxwowd::frectype]), "CANX") ||
         sameTextAnyCase(trim(unit[kxwowd::finvno]), "CANX");
}

}  // namespace

BatchCancelling::BatchCancelling(const Session& session, std::string_view orderNumber)
    : session_(session),
      shownOrder_(trim(orderNumber)),
      orderNumber_(shownOrder_),
      batches_(session.open(kxbat::table, {.buffered = true})),
      units_(session.open(kxwowd::table, {.buffered = true})) {}

void BatchCancelling::setOrderNumber(std::string_view number) {
  orderNumber_ = trim(number);
}

Rows BatchCancelling::units() const {
  return units_.rowsWith(kxwowd::FWKORDERNO, shownOrder_);
}

Rows BatchCancelling::unitsOfOrder() const {
  return units().where([&](const Row& unit) { return trim(unit[kxwowd::fwkorderno]) == orderNumber_; });
}

bool BatchCancelling::hasBatchRows(std::string_view orderNumber) const {
  return batches_.find(kxbat::FWKORDERNO, trim(orderNumber)).has_value();
}

bool BatchCancelling::cancel(Row& unit) {
  if (isCancelledUnit(unit)) {
    unit.set(kxwowd::fbackord, true);
    return true;
  }
  if (isInvoicedUnit(unit)) {
    session_.prompts().tell("Cancel Item", "This item has already been invoiced and cannot be cancelled");
    unit.set(kxwowd::fbackord, false);
    return false;
  }
  const Date today = session_.clock().today();
  unit.set(kxwowd::fbackord, true);
  unit.set(kxwowd::fshipdate, today);
  unit.set(kxwowd::finvno, "CANX");
  unit.set(kxwowd::fshipfname, kCancelled);
  unit.set(kxwowd::frectype, "CANX");
  if (std::optional<Row> batch = firstBatchRowOf(unit)) {
    batch->set(kxbat::fadded, true);
    batch->set(kxbat::fschddate, today);
    batch->set(kxbat::fschdshift, kCancelled);
  }
  return true;
}

bool BatchCancelling::uncancel(Row& unit) {
  // The shop floor may have ticked an invoiced unit; its invoice, ship date and list must stay.
  if (isInvoicedUnit(unit)) {
    unit.set(kxwowd::fbackord, true);
    session_.prompts().tell("Cancel Item", "This item has already been invoiced and cannot be un-cancelled");
    return false;
  }
  unit.set(kxwowd::fbackord, false);
  unit.set(kxwowd::fshipdate, Date());
  unit.set(kxwowd::finvno, "");
  unit.set(kxwowd::fshipfname, "");
  unit.set(kxwowd::frectype, "SCHD");
  if (std::optional<Row> batch = firstBatchRowOf(unit)) {
    batch->set(kxbat::fadded, false);
    batch->set(kxbat::fschddate, (*batch)[kxbat::fbatchdate]);
    batch->set(kxbat::fschdshift, "Standard");
  }
  return true;
}

void BatchCancelling::cancelAll() {
  for (Row unit : unitsOfOrder()) {
    if (!isCancelledUnit(unit)) cancel(unit);
  }
}

void BatchCancelling::uncancelAll() {
  for (Row unit : unitsOfOrder()) {
    if (hasCanxMark(unit)) uncancel(unit);
  }
}

bool BatchCancelling::done() {
  // Ticks made before the box named another order are stored all the same.
  // Mends: taken off its routes before the cancellations are stored, an order whose commit is given up on
  // would be gone from every route list with its units still scheduled for production.
  const Rows ofOrder = unitsOfOrder();
  const bool stored = committransaction(session_, [&](Transaction& transaction) {
    return stagebuffereddata(session_, transaction, batches_) &&
           stagebuffereddata(session_, transaction, units_);
  });
  if (!stored) return false;
  if (ofOrder.count() == 0) return true;
  for (const Row& unit : ofOrder) {
    if (!isCancelledUnit(unit)) return true;
  }
  Prompts& prompts = session_.prompts();
  prompts.notice("Removing WO from Routes...");
  findanddeleteorderinroute(session_, orderNumber_, units_);
  prompts.clearNotice();
  return postbuffereddata(session_, units_);
}

std::optional<Row> BatchCancelling::firstBatchRowOf(const Row& unit) const {
  return batches_.find(kxbat::FSERIALNO2, unit[kxwowd::fserialno2]);
}

}  // namespace rvde
