#include "costing/inventory_sweeps.h"

#include <algorithm>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "costing/costing_log.h"
#include "costing/order_costing.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

namespace txn = kxwtxn;

constexpr std::string_view kSweeps[] = {"KXWTXN_FULL_SWEEP", "SWEEP_AND_RESET_COMMITTED_VALUES",
                                        "ON_DEMAND_UPDATE_VALIDATE", "RESET_COMMITTED_VALUES_ONLY",
                                        "RECALC_FMAT_COST"};

constexpr std::string_view kNotAlone =
    "All tables must be opened \"Exclusively\" in order perform the On Demand Costing/Inventory Update.\r\r"
    "Please ensure there are no other users in KTR and then try to run the On Demand Costing/Inventory "
    "Update "
    "again. If the problem persists then report it for resolution\r\rOn Demand Costing/Inventory Update will "
    "now "
    "terminate.";

/// Numbers in the repair texts have 4 decimals and no blanks before them.
std::string figure(Decimal number) {
  return trim(str(number, 20, 4));
}

bool isWholeMultiple(Decimal value, Decimal step) {
  const Decimal times = value / step;
  return times == round(times, 0);
}

bool isComplete(const Row& detail) {
  return !detail[kxwowd::fbccomp].isBlank();
}

}  // namespace

bool isInventorySweep(std::string_view action) {
  for (const std::string_view sweep : kSweeps) {
    if (sameTextAnyCase(trim(action), sweep)) return true;
  }
  return false;
}

int sweepStartOf(std::string_view plantCode) {
  if (sameText(plantCode, "VLM")) return 180300;
  if (sameText(plantCode, "CRV")) return 1000;
  return 100;
}

namespace {

/// The walk passes over this product line: no bill, no production and no expiry.
bool isSkipped(const Row& line) {
  return sameText(trim(line[fline]), "TEVR2");
}

bool recomputes(const std::string& action) {
  return action == "KXWTXN_FULL_SWEEP" || action == "SWEEP_AND_RESET_COMMITTED_VALUES" ||
         action == "ON_DEMAND_UPDATE_VALIDATE";
}

}  // namespace

SweepOutcome runInventorySweep(Session& session, std::string_view action) {
  std::optional<InventorySweep> sweep = InventorySweep::open(session);
  if (!sweep) return SweepOutcome::NotAlone;
  const std::string name = upper(trim(action));
  bool stored = true;
  if (recomputes(name)) stored = sweep->recomputePass(name == "ON_DEMAND_UPDATE_VALIDATE");
  stored = sweep->run(name) && stored;
  return stored ? SweepOutcome::Stored : SweepOutcome::PartlyStored;
}

InventorySweep::InventorySweep(Session& session)
    : session_(session),
      orders_(OrderTables::alone(session, OrderKind::WorkOrder)),
      headers_(orders_.headers()),
      lines_(orders_.lines()),
      units_(orders_.units()),
      transactions_(orders_.materials()),
      parts_(orders_.companion(kxitm::table)),
      production_(orders_.companion(kxwowd::table)),
      log_(orders_.companion(bfelog::table)) {
  start_ = sweepStartOf(trim(session.database().gplantcode));
  skipBelow200000_ = sameText(trim(session.database().gplantcode), "VLM");
}

std::optional<InventorySweep> InventorySweep::open(Session& session) {
  try {
    return InventorySweep(session);
  } catch (const std::exception&) {
    session.prompts().show({.title = "On Demand Costing/Inventory Update",
                            .text = std::string(kNotAlone),
                            .icon = Icon::Information});
    return std::nullopt;
  }
}

bool InventorySweep::recomputePass(bool onDemand) {
  std::vector<Row> headers;
  for (const Row& header : headers_.rowsFrom(kxwom::FVALWKO, Decimal(start_))) headers.push_back(header);
  bool stored = true;
  for (const Row& header : headers) {
    session_.prompts().notice("Updating committed & on hand values based on Order # " +
                              trim(header[fwkorderno]) + "....");
    if (skips(header)) continue;
    stored = recostOrder(header, onDemand) && stored;
  }
  return stored;
}

/// Each order that has lines is costed from its bills of material again, and under the on-demand sweep each
/// of its lines then takes what the shop floor has made of it and gives back what its bill no longer holds.
/// Every order, with lines or without, ends in a commit. The order is stored whole with its parts' pieces, or
/// not at all, so that the next order's commit does not carry it.
bool InventorySweep::recostOrder(const Row& header, bool onDemand) {
  const OpenOrder order(orders_, header);
  const bool posted = order.lines().empty() || walkOrder(order, onDemand);
  const bool stored = posted && commitOrder();
  if (!stored) orders_.revert();
  return stored;
}

/// False when the parts' pieces that the costing moved could not be posted.
bool InventorySweep::walkOrder(const OpenOrder& order, bool onDemand) {
  CostRun run(order);
  run.run(order.number(), "VALIDATE");
  validatedBy_.push_back(trim(run.sessionTag()));
  const bool posted = postCommittedQuantities(order);
  forgetStockChanges(order);
  if (posted && onDemand) {
    for (const Row& line : order.lines()) {
      if (isSkipped(line)) continue;
      cycleLine(line);
      expireNonValidatedRecords(order, line, run.sessionTag());
    }
  }
  return posted;
}

/// What the shop floor has made of the line: each sub-unit's, then the mull's own bill; or the single unit's.
void InventorySweep::cycleLine(const Row& line) {
  if (line[fnumunits] > 0) {
    for (const Row& unit : units_.rowsWith(kxwow::FSERIALNO2, line[fserialno])) cycleWowd(line, &unit, false);
    if (!line[ftbar]) cycleWowd(line, nullptr, true);
  } else {
    cycleWowd(line, nullptr, false);
  }
}

/// Whether the walk costed the line again: it does not once any of its units is complete.
bool InventorySweep::wasWalked(const Row& line) {
  const int units = line[fnumunits];
  const Decimal whole = units <= 0 || line[ftbar] ? Decimal(line[fqty]) : Decimal(line[fqty]) * units;
  return line[favailcomp] == whole;
}

/// What a walked unit's bill no longer holds is expired: its unused commitment goes back, in pieces by its
/// own factor, and its usage and cost become 0.
void InventorySweep::expireNonValidatedRecords(const OpenOrder& order, const Row& line,
                                               const std::string& runTag) {
  // Mends: the expiry of a line that was not walked would zero the recorded figures of a line partly made,
  // which keeps them, and give back stock that its made units still hold.
  if (!wasWalked(line)) return;
  // Mends: expiring only the last sub-unit walked would leave a part dropped from another unit's bill
  // committed for good.
  std::vector<std::string> serials = {line[fserialno]};
  for (const Row& unit : order.unitsOf(line)) serials.push_back(unit[fserialno]);
  for (const std::string& serial : serials) {
    for (Row record :
         transactions_.rowsWith(txn::WO_SERIAL, order.header().padded(fwkorderno) + padRight(serial, 10))) {
      if (record[txn::fexpired] || trim(record[txn::fvalidated]) == trim(runTag)) continue;
      const Decimal unused = record[txn::fusetot] - record[txn::fused];
      if (unused <= 0) continue;
      if (std::optional<Row> part = parts_.find(kxitm::FPARTNO, record.padded(txn::fpartno))) {
        // Mends: committed counts pieces, the usage over the row's factor. Giving the usage back at a factor
        // of 1 would take back more than this row committed (twelve pieces for one 12-foot piece) and wipe
        // out other orders' commitments.
        const Decimal pieces = piecesOf(unused, record[txn::fpicktouse]);
        part->set(kxitm::fcommitted, max((*part)[kxitm::fcommitted] - pieces, 0));
      }
      for (const NumberField& field : {txn::fuseper, txn::fusetot, txn::fcostper, txn::fcosttot})
        record.set(field, 0);
      record.set(txn::fvalidated, "");
      record.set(txn::fexpired, true);
      // Mends: stored at once, row by row, the expired row would stand zeroed while the pieces it gives back
      // wait for the order's commit; should that fail, the row is expired for good and its part keeps the
      // stock committed. It is stored with the order and its parts, or not at all.
    }
  }
}

bool InventorySweep::run(std::string_view action) {
  action_ = upper(trim(action));
  bool stored = true;
  if (recomputes(action_)) {
    stored = orphanPass() && stored;
    stored = placeholderPass() && stored;
    session_.prompts().notice("Updating all tables...");
    stored = commitOrder() && stored;
  }
  if (action_ == "KXWTXN_FULL_SWEEP" || action_ == "SWEEP_AND_RESET_COMMITTED_VALUES" ||
      action_ == "RESET_COMMITTED_VALUES_ONLY") {
    stored = resetCommittedValues() && stored;
  }
  if (action_ == "KXWTXN_FULL_SWEEP" || action_ == "RECALC_FMAT_COST")
    stored = recalcMaterialCosts() && stored;
  session_.prompts().clearNotice();
  return stored;
}

bool InventorySweep::skips(const Row& header) const {
  return skipBelow200000_ && val(header[fwkorderno]) < 200000;
}

/// The sweep's tables, stored with the patience of every commit of the program: a failure is tried again
/// and then asked about, and the sweep goes on with the next order.
bool InventorySweep::commitOrder() {
  return committransaction(session_, [this](Transaction& transaction) {
    for (Table* table : {&lines_, &units_, &log_, &transactions_, &parts_}) {
      if (!stagebuffereddata(session_, transaction, *table)) return false;
    }
    return true;
  });
}

/// How many of the line's, or the unit's, windows the shop floor has scanned complete, and so how many
/// windows' material its transactions have used.
void InventorySweep::cycleWowd(const Row& line, const Row* unit, bool mullMaster) {
  const std::string lineSerial = line[fserialno];
  int completed = 0;
  bool anyDetail = false;
  const bool byUnit = unit && !line[ftbar];
  const Rows details = byUnit ? production_.rowsWith(kxwowd::FSERIALNO, (*unit)[fserialno])
                              : production_.rowsWith(kxwowd::FSERIALNO2, lineSerial);
  for (const Row& detail : details) {
    anyDetail = true;
    completed += isComplete(detail) ? 1 : 0;
  }
  if (!anyDetail) return;
  if (mullMaster) {
    const int units = line[fnumunits];
    completed = completed == units * line[fqty] && units > 0 ? completed / units : 0;
  }
  const Rows records = byUnit || mullMaster
                           ? transactions_.rowsWith(txn::FSERIALNO, byUnit ? (*unit)[fserialno] : lineSerial)
                           : transactions_.rowsWith(txn::FSERIALNO2, lineSerial);
  // Mends: an expired row's material has left the bill and its usage per unit is 0, so recounting it against
  // the completed quantity would give what production really used back to committed and on hand.
  for (Row record : records) {
    if (!record[txn::fexpired]) validateUsedAndCommitted(record, completed);
  }
}

void InventorySweep::validateUsedAndCommitted(Row& record, int completed) {
  const Decimal change = record[txn::fuseper] * completed - record[txn::fused];
  if (change == 0) return;
  const Decimal costChange = record[txn::fcostper] * completed - record[txn::fcostused];
  if (costChange != 0) record.set(txn::fcostused, record[txn::fcostused] + costChange);
  record.set(txn::fused, record[txn::fused] + change);
  record.set(txn::fusedqty, completed);
  std::optional<Row> part = parts_.find(kxitm::FPARTNO, record.padded(txn::fpartno));
  if (!part) return;
  // Completion moves the material out of committed and out of the racks; fewer completed puts it back.
  const Decimal pieces = piecesOf(-change, record[txn::fpicktouse]);
  part->set(kxitm::fcommitted, max((*part)[kxitm::fcommitted] + pieces, 0));
  part->set(kxitm::fonhand, (*part)[kxitm::fonhand] + pieces);
  // Mends: stored at once, on its own, the row would show its windows used while the part's committed and
  // on-hand pieces that they move wait for the order's commit; should that fail, the part keeps the stock
  // for good. It is stored with the order and its parts, or not at all.
}

/// The transactions from the first line serial at the start order on, in line-serial order, while the serial
/// as a number does not fall below that one's.
std::vector<Row> InventorySweep::fromStartSerial() const {
  const std::optional<Row> first = transactions_.findNear(txn::VALWO, Decimal(start_));
  if (!first) return {};
  const std::string startSerial = (*first)[txn::fserialno2];
  std::vector<Row> records;
  for (const Row& record : transactions_.rowsFrom(txn::FSERIALNO2, startSerial)) {
    if (val(record[txn::fserialno2]) < val(startSerial)) break;
    records.push_back(record);
  }
  return records;
}

bool InventorySweep::orphanPass() {
  std::string removing;
  for (Row& record : fromStartSerial()) {
    session_.prompts().notice("Processing non-validated record " + trim(record[txn::fwkorderno]));
    const std::string key = record.padded(txn::fwkorderno) + record.padded(txn::fserialno2);
    if (key != removing) {
      removing.clear();
      if (record[txn::fexpired] || isValidatedBySweep(record) || record[txn::fusetot] <= record[txn::fused])
        continue;
      if (lines_.find(kxwot::FSERIALNO, record[txn::fserialno2])) continue;
      removing = key;
    }
    removeOrphan(record);
  }
  return commitOrder();
}

bool InventorySweep::isValidatedBySweep(const Row& record) const {
  const std::string tag = trim(record[txn::fvalidated]);
  return !tag.empty() && std::ranges::find(validatedBy_, tag) != validatedBy_.end();
}

/// What it used stays used: only the rest goes back to the part, and never more than it held.
void InventorySweep::removeOrphan(Row& record) {
  // Mends: a later row of the removed line used past its total has nothing left to give back; giving back
  // less than nothing would raise the part's committed stock for an order line that is gone.
  const Decimal unused = max(record[txn::fusetot] - record[txn::fused], 0);
  std::optional<Row> part = parts_.find(kxitm::FPARTNO, record.padded(txn::fpartno));
  if (part) {
    part->set(kxitm::fcommitted,
              max((*part)[kxitm::fcommitted] - piecesOf(unused, record[txn::fpicktouse]), 0));
  } else {
    logRepair(record, missingPartOnDelete(record[txn::fpartno]));
  }
  record.remove();
}

bool InventorySweep::placeholderPass() {
  session_.prompts().notice("Removing non-validated records...");
  for (Row record : transactions_.rowsFrom(txn::VALWO, Decimal(start_))) {
    session_.prompts().notice("Scanning & Removing non-validated records - " + trim(record[txn::fwkorderno]));
    if (record[txn::fexpired] || !isBlank(record[txn::fvalidated])) continue;
    if (record[txn::fuseper] > 0 || record[txn::fusetot] > 0) continue;
    record.remove();
  }
  return commitOrder();
}

bool InventorySweep::resetCommittedValues() {
  for (Row part : parts_.rows()) part.set(kxitm::fcommitted, 0);
  session_.prompts().notice("Updating Committed Values....");
  for (Row record : transactions_.rows(txn::FWKORDERNO)) {
    if (record[txn::fexpired]) continue;
    validateUsedCostValues(record);
    // The waste of the windows not yet made counts on top of the total use, which already holds it.
    const Decimal stillToUse = record[txn::fusetot] - record[txn::fused] +
                               record[txn::fwastenet] * (record[txn::fqty] - record[txn::fusedqty]);
    const Decimal net = piecesOf(stillToUse, record[txn::fpicktouse]);
    if (net <= 0) continue;
    std::optional<Row> part = parts_.find(kxitm::FPARTNO, record.padded(txn::fpartno));
    if (part) part->set(kxitm::fcommitted, (*part)[kxitm::fcommitted] + net);
  }
  return commitOrder();
}

void InventorySweep::validateUsedCostValues(Row& record) {
  const std::string origin = " during a ValidateUsedCostValues call originating from " + action_ + ".";
  const Decimal usePer = record[txn::fuseper];
  const Decimal quantity = record[txn::fqty];
  if (record[txn::fusetot] != usePer * quantity) {
    const Decimal prior = record[txn::fusetot];
    record.set(txn::fusetot, usePer * quantity);
    logRepair(record, "Adjusted kxwtxn.fusetot" + origin + "\rPrior fusetot   = " + figure(prior) +
                          "\rCurrent fuseper = " + figure(usePer) + "\rCurrent fqty    = " +
                          figure(quantity) + "\rNew fusetot     = " + figure(record[txn::fusetot]));
  }
  const Decimal used = record[txn::fused];
  if (used < 0) {
    record.set(txn::fused, 0);
    logRepair(record, "Adjusted kxwtxn.fused" + origin + "\rPrior fused      = " + figure(used) +
                          "\rNew fused        = " + figure(0) +
                          "\rUpdated fused value to 0 so it is not negative.");
  } else if (used > 0 && usePer > 0 && !isWholeMultiple(used, usePer)) {
    record.set(txn::fused, usePer * record[txn::fusedqty]);
    logRepair(record, "Adjusted kxwtxn.fused" + origin + "\rPrior fused      = " + figure(used) +
                          "\rCurrent fuseper  = " + figure(usePer) +
                          "\rCurrent fusedqty = " + figure(record[txn::fusedqty]) +
                          "\rNew fused        = " + figure(record[txn::fused]) +
                          "\rPrior fused was not evenly divisible by fuseper. This ajustment corrects this "
                          "inconsistency.");
  }
  const Decimal costPer = record[txn::fcostper];
  if (record[txn::fcosttot] != costPer * quantity) {
    const Decimal prior = record[txn::fcosttot];
    record.set(txn::fcosttot, costPer * quantity);
    logRepair(record, "Adjusted kxwtxn.fcosttot" + origin + "\rPrior fcosttot   = " + figure(prior) +
                          "\rCurrent fcostper = " + figure(costPer) + "\rCurrent fqty     = " +
                          figure(quantity) + "\rNew fcosttot     = " + figure(record[txn::fcosttot]));
  }
  const Decimal costUsed = record[txn::fcostused];
  if (costUsed < 0) {
    record.set(txn::fcostused, 0);
    logRepair(record, "Adjusted kxwtxn.fcostused" + origin + "\rPrior fcostused  = " + figure(costUsed) +
                          "\rNew fcostused    = " + figure(0) +
                          "\rUpdated fcostused value to 0 so it is not negative.");
  } else if (costUsed > 0 && costPer > 0 && !isWholeMultiple(costUsed, costPer)) {
    record.set(txn::fcostused, costPer * record[txn::fusedqty]);
    logRepair(record,
              "Adjusted kxwtxn.fcostused" + origin + "\rPrior fcostused  = " + figure(costUsed) +
                  "\rCurrent fcostper = " + figure(costPer) + "\rCurrent fusedqty = " +
                  figure(record[txn::fusedqty]) + "\rNew fcostused    = " + figure(record[txn::fcostused]) +
                  "\rPrior fcostused was not evenly divisible by fcostper. This ajustment corrects this "
                  "inconsistency.");
  }
}

/// One log row a model, colour, alternate code and part: the first mend of them is the one kept.
void InventorySweep::logRepair(const Row& record, const std::string& text) {
  logCostingMistake(log_,
                    {record[txn::fmodelno], record[txn::fcolor], record[txn::faltcode], record[txn::fpartno],
                     record[txn::fbomui], text},
                    session_.clock().now(), workstationIdentity());
}

bool InventorySweep::recalcMaterialCosts() {
  session_.prompts().notice("Updated Material Costs in Order Master File...");
  for (Row line : lines_.rows(kxwot::FWKORDERNO)) {
    const Rows records =
        transactions_.rowsWith(txn::WO_SERIAL2, line.padded(fwkorderno) + line.padded(fserialno));
    bool any = false;
    Decimal cost;
    for (const Row& record : records) {
      any = true;
      if (!record[txn::fexpired] && !isBlank(record[txn::fvalidated])) cost += record[txn::fcosttot];
    }
    if (any) line.set(fmat_cost, cost);
  }
  return commitOrder();
}

}  // namespace rvde
