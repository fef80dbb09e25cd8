/*
 * Marks production units and their first batch rows as cancelled, or as scheduled again, and
 * writes nothing to the database until `done`. Every edit goes to buffered tables: the caller's
 * own opening where it has one, else a table opened here and held in one of the `own` members.
 * Those members also record which tables this object has to store by itself. `done` stages the
 * tables in one transaction and touches the route lists only after that has succeeded.
 */
#include "plant/batch_cancelling.h"

#include <algorithm>

#include "plant/production_records.h"
#include "plant/route_removal.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kCancelled = "CANCELLED";

// One mark is enough here, though `cancel` writes both, so a unit that carries "CANX" in just one
// of the two fields can still be taken back by `uncancelAll`.
bool hasCanxMark(const Row& unit) {
  return sameTextAnyCase(trim(unit[kxwowd::frectype]), "CANX") ||
         sameTextAnyCase(trim(unit[kxwowd::finvno]), "CANX");
}

}  // namespace

// The initialisers lean on the order in which the class declares its members. `shownOrder_` comes
// before the `orderNumber_` copied from it, and the `own` optionals come before the references,
// because `openUnlessOpen` emplaces into them and they must exist by then.
BatchCancelling::BatchCancelling(const Session& session, std::string_view orderNumber,
                                 const OrderTables* caller)
    : session_(session),
      caller_(caller),
      shownOrder_(trim(orderNumber)),
      orderNumber_(shownOrder_),
      batches_(openUnlessOpen(kxbat::table, ownBatches_)),
      units_(openUnlessOpen(kxwowd::table, ownUnits_)),
      lines_(caller ? caller->lines() : ownLines_.emplace(session.open(kxwot::table, {.buffered = true}))) {}

// `own` stays empty when the caller's table is used, and `tablesToCommit` reads that as "not ours
// to store".
Table& BatchCancelling::openUnlessOpen(const TableDefinition& definition, std::optional<Table>& own) {
  if (caller_ && caller_->isOpen(definition)) return caller_->companion(definition);
  return own.emplace(session_.open(definition, {.buffered = true}));
}

// With a caller that has the batch table open but not the production table, and no units of the
// order shown, the list holds just the production table.
std::vector<Table*> BatchCancelling::tablesToCommit(bool orderShown) const {
  std::vector<Table*> tables;
  const auto add = [&](Table& table, const std::optional<Table>& own) {
    if (orderShown || own) tables.push_back(&table);
  };
  add(batches_, ownBatches_);
  add(units_, ownUnits_);
  if (orderShown && caller_ && caller_->isOpen(kxwds::table)) tables.push_back(&caller_->screens());
  add(lines_, ownLines_);
  return tables;
}

void BatchCancelling::setOrderNumber(std::string_view number) {
  orderNumber_ = trim(number);
}

Rows BatchCancelling::units() const {
  return units_.rowsWith(kxwowd::FWKORDERNO, shownOrder_);
}

// Narrows the units shown and does not look the other order up, so naming another order makes the
// whole-order commands do nothing.
Rows BatchCancelling::unitsOfOrder() const {
  return units().where([&](const Row& unit) { return trim(unit[kxwowd::fwkorderno]) == orderNumber_; });
}

bool BatchCancelling::hasBatchRows(std::string_view orderNumber) const {
  return batches_.find(kxbat::FWKORDERNO, trim(orderNumber)).has_value();
}

// A unit that is already cancelled only gets its tick again and counts as a success, so its ship
// date stays the day it was first cancelled.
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
  // A unit without a batch row is cancelled all the same.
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
    // `cancel` put its own day here, so the date is taken from the batch again: a row batched on 3
    // May and cancelled on 10 May goes back to 3 May.
    batch->set(kxbat::fschddate, (*batch)[kxbat::fbatchdate]);
    batch->set(kxbat::fschdshift, "Standard");
  }
  return true;
}

// A refusal does not stop the loop; an invoiced unit brings up its message and the next unit
// follows.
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
  // Mends: taken off its routes before the cancellations are stored, an order whose commit is given up on
  // would be gone from every route list with its units still scheduled for production.
  const Rows ofOrder = unitsOfOrder();
  const std::vector<Table*> tables = tablesToCommit(ofOrder.count() > 0);
  // Mends: committed one by one, a failure after the first table would leave a unit cancelled without its
  // batch row, or the other way round.
  const bool stored = committransaction(session_, [&](Transaction& transaction) {
    // Stops at the first table that cannot be staged, and the false result makes the whole
    // transaction fail.
    return std::ranges::all_of(
        tables, [&](Table* table) { return stagebuffereddata(session_, transaction, *table); });
  });
  if (!stored) return false;
  // Without this, an order with no units shown would pass the loop below as wholly cancelled and
  // be taken off its routes.
  if (ofOrder.count() == 0) return true;
  for (const Row& unit : ofOrder) {
    if (!isCancelledUnit(unit)) return true;
  }
  Prompts& prompts = session_.prompts();
  prompts.notice("Removing WO from Routes...");
  findanddeleteorderinroute(session_, orderNumber_, units_);
  prompts.clearNotice();
  // The transaction is over by now, so what the route removal left in the buffer of the production
  // table needs a store of its own.
  return postbuffereddata(session_, units_);
}

std::optional<Row> BatchCancelling::firstBatchRowOf(const Row& unit) const {
  return batches_.find(kxbat::FSERIALNO2, unit[kxwowd::fserialno2]);
}

}  // namespace rvde
