// The material transactions of an order's units, the parts' committed stock that follows them, and the log
// of what costing could not work out.

#include <optional>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "costing/costing_log.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kCombinationMissing =
    "The QMT Part # - Vendor Part # combination cannot be found. Check both part numbers in the parts Master "
    "file to see if either has changed. If so, then the BOM may need to be updated and an Inventory On Hand "
    "Manual Adjustment will may need to be made.";
constexpr std::string_view kPartMissing =
    "Attempted to create and update a new inventory transaction record, but the part # could not be found in "
    "the Parts Master File.";

bool differs(std::string_view a, std::string_view b) {
  return !sameText(upper(trim(a)), upper(trim(b)));
}

}  // namespace

void CostRun::postPart() {
  using namespace kxwtxn;
  const std::string key = padRight(cWkOrderNo, 10) + padRight(cSerialNo, 10) + padRight(cSerialNo2, 10) +
                          padRight(cAltCode, 15) + padRight(cPartNo, 20) + padRight(cBomUi, 10);
  std::optional<Row> record = materials().find(WKOSERPTUI, key);
  if (record) return updateExistingKxwtxnRecord(*record);
  createAndUpdateNewKxwtxnRecord(true);
}

void CostRun::updateExistingKxwtxnRecord(Row& record) {
  using namespace kxwtxn;
  const bool critical = differs(record[fcolor], cColor) || record[fhormfsize] != cHorMfSize ||
                        record[fvermfsize] != cVerMfSize || Decimal(record[fqty]) != cQty ||
                        differs(record[fpartno], cPartNo) || record[fuseper] != cUsePer ||
                        record[fusetot] != cUseTot || record[fcostper] != cCostPer ||
                        record[fcosttot] != cCostTot || record[kxwtxn::fcost] != cCost ||
                        record[kxwtxn::fusetoord] != cUseToOrd || record[kxwtxn::fpicktouse] != cPickToUse;
  // The part in hand is the one the walk costed, unless a critical change finds the row's own part.
  std::optional<Row> recordedPart;
  if (critical) recordedPart = takeCriticalChange(record);
  followPart(record, recordedPart ? *recordedPart : *cPart);
  validateRecord(record);
}

std::optional<Row> CostRun::takeCriticalChange(Row& record) {
  using namespace kxwtxn;
  Decimal change = cUseTot - record[fusetot];
  const Decimal unused = record[fusetot] - record[fused];
  if (change < 0 && unused < -change) change = -unused;
  std::optional<Row> part =
      items_.find(kxitm::ALTCDPART, padRight(record[faltcode], 15) + record.padded(fpartno));
  if (!part) {
    writeBomFormulaError(cModelNo, cColor, cAltCode, cPartNo, cBomUi, kCombinationMissing);
    return std::nullopt;
  }
  record.set(fcolor, cColor);
  record.set(fhormfsize, cHorMfSize);
  record.set(fvermfsize, cVerMfSize);
  record.set(fqty, cQty);
  takeFigures(record);
  if (change != 0) adjustCommitted(change, cPickToUse, *part);
  return part;
}

/// The part and what the run worked out for it: usage, waste and cost.
void CostRun::takeFigures(Row& record) const {
  using namespace kxwtxn;
  record.set(fpartno, cPartNo);
  record.set(fcostcat, cCostCat);
  record.set(fuseper, cUsePer);
  record.set(fusetot, cUseTot);
  record.set(fwastenet, cWasteNet);
  record.set(fcostper, cCostPer);
  record.set(fcosttot, cCostTot);
  record.set(kxwtxn::fcost, cCost);
  record.set(kxwtxn::fusetoord, cUseToOrd);
  record.set(kxwtxn::fpicktouse, cPickToUse);
}

/// Whether the row's routing, description, usage unit, vendor or part cost is no longer what the bill, the
/// special description or the part master gives.
bool CostRun::strayedFromPart(const Row& record, const Row& part) const {
  using namespace kxwtxn;
  return differs(record[frtg], cRtg) || differs(record[fdescript], part[kxitm::fdesc]) ||
         (!lDescriptMod.empty() && differs(record[fdescript], lDescriptMod)) ||
         differs(record[kxwtxn::fusageai], part[kxitm::fusageai]) ||
         differs(record[kxwtxn::fprivendor], part[kxitm::fprivendor]) ||
         record[kxwtxn::fcost] != part[kxitm::fcost];
}

/// The routing follows the bill, and the description, usage unit and vendor follow the part master, once
/// any of them has strayed; no stock moves here.
void CostRun::followPart(Row& record, const Row& part) {
  using namespace kxwtxn;
  if (!strayedFromPart(record, part)) return;
  const std::string partDesc = trimRight(part[kxitm::fdesc]);
  if (differs(record[frtg], cRtg)) record.set(frtg, cRtg);
  if (differs(record[fdescript], partDesc) || (!cDescript.empty() && differs(record[fdescript], cDescript))) {
    record.set(fdescript, partDesc.empty() ? cDescript : partDesc);
  }
  if (differs(record[kxwtxn::fusageai], part[kxitm::fusageai])) {
    record.set(kxwtxn::fusageai, part[kxitm::fusageai]);
  }
  if (differs(record[kxwtxn::fprivendor], part[kxitm::fprivendor])) {
    record.set(kxwtxn::fprivendor, part[kxitm::fprivendor]);
  }
}

void CostRun::createAndUpdateNewKxwtxnRecord(bool partFound) {
  using namespace kxwtxn;
  Row record = materials().append();
  record.set(fwkorderno, cWkOrderNo);
  record.set(fitemno, cItemNo);
  record.set(fserialno, cSerialNo);
  record.set(fserialno2, cSerialNo2);
  record.set(fline, cLine);
  record.set(fmodelno, cModelNo);
  record.set(fcolor, cColor);
  record.set(fhormfsize, cHorMfSize);
  record.set(fvermfsize, cVerMfSize);
  record.set(fqty, cQty);
  record.set(faltcode, cAltCode);
  record.set(fbomui, cBomUi);
  record.set(frtg, cRtg);
  record.set(fmachineid, cMachineUser);
  if (partFound) {
    takeFigures(record);
    record.set(fdescript, cDescript);
    record.set(kxwtxn::fusageai, cUsageAi);
    record.set(kxwtxn::fprivendor, cPriVendor);
    adjustCommitted(cUseTot, cPickToUse, *cPart);
  } else {
    record.set(fdescript, kPartMissing);
    writeBomFormulaError(cModelNo, cColor, cAltCode, cPartNo, cBomUi, kPartMissing);
  }
  validateRecord(record);
}

void CostRun::validateRecord(Row& record) {
  if (record[kxwtxn::fuseper] <= 0 || record[kxwtxn::fusetot] <= 0) return;
  record.set(kxwtxn::fvalidated, cSessionTag);
  record.set(kxwtxn::fexpired, false);
}

void CostRun::adjustCommitted(Decimal usage, Decimal factor, const Row& part) {
  // Mends: a quote's transactions would commit its parts too, and a converted quote stays on file with them:
  // its work order then commits the same windows' parts a second time, and nothing gives the quote's back
  // (no sweep walks quotes, and rebuilding the committed pieces counts the work orders only).
  if (usage == 0 || order_.isQuote() || !choices_.records) return;
  stockChangesOf(order_).list.push_back(
      {.part = part.number(), .committed = piecesOf(usage, factor), .onHand = 0});
}

/// Each gives back what it still held and has not used, and is deleted in the order's buffer.
/// Mends: a deletion committed at once, row by row, would leave an order whose own deletion then failed
/// without its material transactions, their committed stock given back; the deletions are stored with the
/// order's deletion or save, in one transaction.
void CostRun::deleteRecords(Rows records) {
  using namespace kxwtxn;
  for (Row& record : records) {
    Decimal unused = record[fusetot] - record[fused];
    // Mends: a row used past its total has nothing left to give back; giving back less than nothing would
    // raise the part's committed stock for an order line that is gone.
    if (unused < 0) unused = 0;
    const std::optional<Row> part = items_.find(kxitm::FPARTNO, record.padded(fpartno));
    if (part) {
      adjustCommitted(-unused, record[kxwtxn::fpicktouse], *part);
    } else {
      writeBomFormulaError(record[fmodelno], record[fcolor], record[faltcode], record[fpartno],
                           record[fbomui], missingPartOnDelete(record[fpartno]));
    }
    record.remove();
  }
}

void CostRun::writeBomFormulaError(std::string_view model, std::string_view color, std::string_view altCode,
                                   std::string_view partNo, std::string_view bomUi, std::string_view text) {
  // A set that holds the log itself, as the sweeps' does, stores its rows with the order's; elsewhere they
  // are written at once.
  const Session& session = order_.session();
  std::optional<Table> own;
  Table& log = order_.tables().isOpen(bfelog::table) ? order_.tables().companion(bfelog::table)
                                                     : own.emplace(session.open(bfelog::table));
  logCostingMistake(log, {model, color, altCode, partNo, bomUi, text}, session.clock().now(), cMachineUser);
}

}  // namespace rvde
