/*
 * Starts a costing run and sends it to the walk of the bills, the sheet built from recorded
 * transactions, or a deletion. The run's state lives in the members: run() sets the order, serial
 * and posting mode first, and the walk then fills in the line and part values as it goes.
 * runState() hands those members to a part's waste expression under their own names.
 */
#include "costing/cost_run.h"

#include <random>

#include "costing/cost_sheet.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/current_line.h"
#include "session/open_order.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

/// An underscore and nine letters and digits: new for every run.
std::string newSessionTag() {
  static constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  // Both bounds are inclusive, so the last index is the size less one: 0 to 35 for the 36 symbols.
  std::uniform_int_distribution<size_t> pick(0, kSymbols.size() - 1);
  std::string tag = "_";
  for (int i = 0; i < 9; ++i) tag += kSymbols[pick(random)];
  return tag;
}

// Tells the actions whose order argument is not split into order and serial number; case and outer
// blanks do not count.
bool isSweep(std::string_view action) {
  for (const std::string_view sweep :
       {"ON_DEMAND_UPDATE_VALIDATE", "RESET_COMMITTED_VALUES_ONLY", "SWEEP_AND_RESET_COMMITTED_VALUES",
        "RECALC_FMAT_COST", "KXWTXN_FULL_SWEEP"}) {
    if (sameTextAnyCase(trim(action), sweep)) return true;
  }
  return false;
}

std::string withoutPoints(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != '.') kept += c;
  }
  return kept;
}

}  // namespace

// The total starts from the current line's gmat_cost, so an action that run() has no branch for
// returns that figure.
CostRun::CostRun(const OpenOrder& order, CostChoices choices)
    : order_(order),
      choices_(std::move(choices)),
      items_(order.tables().companion(kxitm::table)),
      matCost_(order.currentLine().gmat_cost),
      sheet_(costSheetOf(order)) {}

// The table aliases and the open flags of the run's tables are not kept here: the order's tables are opened
// and given back by the order itself.
NamedValues CostRun::runState() const {
  // The posting mode is given as text, and as empty text while no posting action has been chosen.
  const std::string_view posting = cPostingAction == Posting::UpdateRecords    ? "UPDATE_KXWTXN_RECORDS"
                                   : cPostingAction == Posting::UnrecordedOnly ? "UNRECORDED_ARRAY_ONLY"
                                                                               : "";
  // These keys are the names that a waste expression reads, so renaming one makes the expressions
  // that use it fail. usageWithWaste() asks for them before it works out the totals: cUsePer is
  // then the usage without waste, while cUseTot, cWasteNet and the costs are still the 0 that
  // takePart() set.
  return NamedValues{{"cMachineUser", Value(cMachineUser)},
                     {"cSessionTag", Value(cSessionTag)},
                     {"cCostAction", Value(cCostAction)},
                     {"cPostingAction", Value(posting)},
                     {"cWkOrderNo", Value(cWkOrderNo)},
                     {"cPassedSerialNo", Value(cPassedSerialNo)},
                     {"cSerialNo", Value(cSerialNo)},
                     {"cSerialNo2", Value(cSerialNo2)},
                     {"cItemNo", Value(cItemNo)},
                     {"cModelNo", Value(cModelNo)},
                     {"cColor", Value(cColor)},
                     {"cLine", Value(cLine)},
                     {"cQty", Value(cQty)},
                     {"cQtyOverride", Value(choices_.quantityOverride)},
                     {"cHorMfSize", Value(cHorMfSize)},
                     {"cVerMfSize", Value(cVerMfSize)},
                     {"cFoam", Value(cFoam)},
                     {"cHorSash2", Value(cHorSash2)},
                     {"cVerSash2", Value(cVerSash2)},
                     {"cUseModSub", Value(cUseModSub)},
                     {"cIgnoreWasteAdd", Value(choices_.ignoreWasteAdd)},
                     {"cIgnoreStockGlass", Value(choices_.ignoreStockGlass)},
                     {"cIgnoreBuyOut", Value(choices_.ignoreBuyOut)},
                     {"cSinglePart", Value(choices_.singlePart)},
                     {"cSinglePartWOWser", Value(choices_.singlePartUnit)},
                     {"cBarCode", Value(choices_.barCode)},
                     {"cXoxSash", Value(choices_.xoxSash)},
                     {"cAltCode", Value(cAltCode)},
                     {"cBomUi", Value(cBomUi)},
                     {"cRtg", Value(cRtg)},
                     {"cFormula", Value(cFormula)},
                     {"cPartNo", Value(cPartNo)},
                     {"cCostCat", Value(cCostCat)},
                     {"cDescript", Value(cDescript)},
                     {"cCost", Value(cCost)},
                     {"cUsageAi", Value(cUsageAi)},
                     {"cUseToOrd", Value(cUseToOrd)},
                     {"cPickToUse", Value(cPickToUse)},
                     {"cPriVendor", Value(cPriVendor)},
                     {"cBurnIn", Value(cBurnIn)},
                     {"cWasteAdd", Value(cWasteAdd)},
                     {"cUsePer", Value(cUsePer)},
                     {"cUseTot", Value(cUseTot)},
                     {"cWasteNet", Value(cWasteNet)},
                     {"cCostPer", Value(cCostPer)},
                     {"cCostTot", Value(cCostTot)}};
}

Table& CostRun::materials() const {
  return order_.tables().materials();
}

Decimal CostRun::run(std::string_view orderArgument, std::string_view action) {
  // A blank argument answers 0 before any state of the run is touched.
  if (isBlank(orderArgument) || isBlank(action)) return 0;
  cMachineUser = workstationIdentity();
  cSessionTag = newSessionTag();
  cCostAction = upper(trim(action));
  if (!isSweep(action)) {
    const std::string argument = trim(orderArgument);
    const size_t point = argument.find('.');
    // A serial number needs at least one character after the first point: "12345.678" gives order
    // "12345" and serial "678", each padded to 10 for the table keys. "12345." has none and is
    // taken as order "12345".
    if (point != std::string::npos && point + 1 < argument.size()) {
      cWkOrderNo = padRight(argument.substr(0, point), 10);
      cPassedSerialNo = padRight(argument.substr(point + 1), 10);
    } else {
      // cPassedSerialNo stays empty here rather than blank-padded, which is how cycleOrder() knows
      // to cost every line of the order.
      cWkOrderNo = padRight(withoutPoints(argument), 10);
    }
  }
  if (cCostAction == "VALIDATE") {
    // Must be set before the walk: costLine() then takes only lines whose favailcomp equals the
    // whole quantity, for example 6 for a quantity of 3 with 2 units and no T-bar.
    cPostingAction = Posting::UpdateRecords;
    cycleOrder();
  } else if (cCostAction == "UNRECORDED_COST_ARRAY") {
    // In this mode costLine() walks a line whatever its favailcomp is.
    cPostingAction = Posting::UnrecordedOnly;
    // Cleared first because buildUnrecordedArray() fills the front entry while its part is empty
    // and appends after that; old entries would stay in the sheet.
    sheet_.clear();
    cycleOrder();
  } else if (cCostAction == "BUILD_COST_ARRAY") {
    buildCostArray();
  } else if (cCostAction == "DELETE_LI") {
    cSerialNo = cPassedSerialNo;
    // The key is order and serial number at 10 characters each, so only that serial's records are
    // chosen, where DELETE_WO goes by the order number alone.
    deleteRecords(materials().rowsWith(kxwtxn::WO_SERIAL, cWkOrderNo + padRight(cSerialNo, 10)));
  } else if (cCostAction == "DELETE_WO") {
    deleteRecords(materials().rowsWith(kxwtxn::FWKORDERNO, cWkOrderNo));
  }
  return matCost_;
}

}  // namespace rvde
