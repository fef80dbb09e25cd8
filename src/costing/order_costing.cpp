#include "costing/order_costing.h"

#include <fmt/core.h>

#include <optional>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/error_log.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

std::string_view actionName(CostAction action) {
  switch (action) {
    case CostAction::Validate:
      return "VALIDATE";
    case CostAction::DeleteOrder:
      return "DELETE_WO";
    case CostAction::DeleteLine:
      return "DELETE_LI";
    case CostAction::BuildCostArray:
      return "BUILD_COST_ARRAY";
    case CostAction::UnrecordedCostArray:
      return "UNRECORDED_COST_ARRAY";
  }
  return "";
}

bool recordsMaterial(CostAction action) {
  return action == CostAction::Validate || action == CostAction::DeleteOrder ||
         action == CostAction::DeleteLine;
}

bool lockPatiently(const Session& session, Table& parts, Row& part) {
  while (!parts.lock(part)) {
    const std::string question = fmt::format(
        "The committed quantity of part {} cannot be updated while another workstation is using that part's "
        "record.\r\rDo you want to try again?",
        trim(part[kxitm::fpartno]));
    if (!session.prompts().confirm("Record Lock", question)) return false;
  }
  return true;
}

/// The actions that read or write the order's material transactions; the others cost from the bills alone.
bool readsMaterials(CostAction action) {
  return action != CostAction::UnrecordedCostArray;
}

/// While an order is edited only the plant's SUPER and STAFF may cost it: an authority that begins with one
/// of them as written, capitals and all. One that merely lies within "SUPER STAFF", or is in small letters,
/// may not.
bool mayCostWhileEditing(const Session& session) {
  return beginsWithOneOf(session.login().gauthority, {"SUPER", "STAFF"});
}

}  // namespace

bool comcalccost(const OpenOrder& order, CostAction action, std::string_view lineSerial) {
  const Session& session = order.session();
  if (!session.database().gplantdatabase) return true;
  // Mends: an order still in the EDT review would commit its parts under a hold number that is given
  // again once it is posted, and posting takes none of that material along; it is costed once posted.
  if (order.tables().isHeld() && recordsMaterial(action)) return true;
  if (order.state().geditmode && !mayCostWhileEditing(session)) return false;
  const bool whole = action == CostAction::Validate || action == CostAction::DeleteOrder;
  if (whole && action == CostAction::Validate && order.lines().empty()) return true;
  const std::string argument = whole ? order.number() : order.number() + "." + trim(lineSerial);
  const auto told = [&](const std::exception& fault) {
    return FatalFault{.message = fault.what(),
                      .statement = std::string(actionName(action)) + " " + argument,
                      .routine = "comcalccost"};
  };
  // Mends: a fault of the run is told in an error table and thrown on, and does not end the program: ending
  // at once would lose the order edit whose save ran the costing. The save fails and keeps the edit.
  std::optional<CostRun> run;
  try {
    run.emplace(order);
    if (readsMaterials(action)) static_cast<void>(order.tables().materials());
  } catch (const std::exception& fault) {
    // Until the run's tables are open, a fault is this program's own.
    logProgramFault(session, told(fault), {.header = order.header()});
    throw;
  }
  try {
    run->run(argument, actionName(action));
  } catch (const std::exception& fault) {
    logPurchasingFault(session, told(fault), {.header = order.header()});
    throw;
  }
  return true;
}

void postcosts(const OpenOrder& order, std::optional<CostAction> action) {
  const Session& session = order.session();
  const bool mayCost = session.database().gplantdatabase && mayCostWhileEditing(session);
  if (order.state().geditmode && !mayCost) return;
  if (!action) return;
  for (const Row& line : order.lines()) static_cast<void>(comcalccost(order, *action, line[fserialno]));
}

/// Each change goes onto the part as it is stored now, under its lock, so that another workstation's change
/// in between is kept. The list stays until the save has stored it.
bool postCommittedQuantities(const OpenOrder& order) {
  StockChanges& changes = stockChangesOf(order);
  if (changes.list.empty()) return true;
  Table& parts = order.tables().companion(kxitm::table);
  std::vector<RowNumber> done;
  for (const StockChanges::Change& change : changes.list) {
    if (std::find(done.begin(), done.end(), change.part) != done.end()) continue;
    done.push_back(change.part);
    Row part = parts.row(change.part);
    if (!lockPatiently(order.session(), parts, part)) return false;
    const std::optional<Row> stored = parts.stored(part);
    Decimal committed = stored ? (*stored)[kxitm::fcommitted] : part[kxitm::fcommitted];
    Decimal onHand = stored ? (*stored)[kxitm::fonhand] : part[kxitm::fonhand];
    for (const StockChanges::Change& next : changes.list) {
      if (next.part != change.part) continue;
      committed += next.committed;
      if (committed < 0) committed = 0;
      onHand += next.onHand;
    }
    if (stored) part.copyFieldsFrom(*stored);
    part.set(kxitm::fcommitted, committed);
    part.set(kxitm::fonhand, onHand);
  }
  return true;
}

void forgetStockChanges(const OpenOrder& order) {
  StockChanges& changes = stockChangesOf(order);
  if (changes.list.empty()) return;
  Table& parts = order.tables().companion(kxitm::table);
  for (const StockChanges::Change& change : changes.list) {
    const Row part = parts.row(change.part);
    if (parts.holdsLock(part)) parts.unlock(part);
  }
  changes.list.clear();
}

}  // namespace rvde
