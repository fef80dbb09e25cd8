#include "orders/order_deletion.h"

#include "costing/order_costing.h"
#include "orders/dealer_balance.h"
#include "orders/edit_session.h"
#include "orders/order_removal.h"
#include "plant/batched_order.h"
#include "plant/ship_files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxitm.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/plant_side.h"
#include "session/plant_switches.h"

namespace rvde {
namespace {

bool userIsSure(const OpenOrder& order) {
  const std::string question =
      fmt::format("Delete {} number {}.\r", properCase(order.gdoctype()), order.number());
  return order.session().prompts().confirm(" Are you sure?", question, Answer::No);
}

bool hasLeftThePlant(const Row& accessory) {
  return accessory[finvoiced] || !accessory[fshipdate].isBlank() || !accessory[finvno].empty();
}

/// Why the order must stay, if it must.
std::optional<std::string> refusalOf(const OpenOrder& order) {
  if (!order.header()[fshipdate].isBlank()) {
    return "This Work Order has already been shipped\rand cannot be deleted.\r\r";
  }
  if (!isAtPlant(order) || order.isQuote()) return std::nullopt;
  if (!order.accessories().where(hasLeftThePlant).empty()) {
    return "There are some miscellaneous items that have already shipped\r"
           "This work order cannot be deleted. You may delete individual\r"
           "windows or miscellaneous items.\r\r";
  }
  if (hasBatchedUnits(order)) {
    return "There are batched windows for this work order. These windows\r"
           "must be cancelled. This work order cannot be deleted.\r\r";
  }
  return std::nullopt;
}

/// The order whose screens this one delivers.
std::optional<Row> parentOf(const OpenOrder& order) {
  if (order.header()[fordercat] != "D") return std::nullopt;
  return order.tables().header(order.header()[fdsorderno]);
}

/// Lowers the dealer's balance by what the order stood for, pending on the dealer's row, which is locked and
/// read afresh. Nothing when no balance is booked; false when the user gave up on the lock.
bool lowerBalance(const OpenOrder& order, const BookedAmount& booked, std::optional<Row>& dealer) {
  if (booked.amount == 0) return true;
  Table& dealers = order.tables().companion(kxdlr::table);
  dealer = dealers.find(kxdlr::FDEALERNO, booked.dealerNumber);
  if (!dealer) return true;
  if (!lockDealerPatiently(order.session(), dealers, *dealer)) return false;
  dealer->set(kxdlr::fcurorder, (*dealer)[kxdlr::fcurorder] - roundToCents(booked.amount));
  return true;
}

/// All that must be stored for the deletion to count, stored in one transaction. After a failure the rows
/// are back.
bool removeAndSettle(const OpenOrder& order) {
  // Mends: a deletion that goes on past a failed commit and answers true would be logged as deleted and its
  // form closed while its rows stand, half of them perhaps, with the dealer's balance already lowered.
  const Session& session = order.session();
  const OrderTables& tables = order.tables();
  const BookedAmount booked = bookedAmountOf(order);

  // The rows are taken out here and stored below, all at once.
  OrderRemoval removal(order, [](Table&) { return true; });
  static_cast<void>(removal.removeDetails());
  if (order.isWorkOrder()) static_cast<void>(removal.removeScreens());
  static_cast<void>(removal.removeHeader());
  std::optional<Row> dealer;
  const bool stored =
      lowerBalance(order, booked, dealer) && committransaction(session, [&](Transaction& transaction) {
        for (Table* table :
             {&tables.units(), &tables.lines(), &tables.accessories(), &tables.screens(), &tables.headers(),
              &tables.materials(), &tables.companion(kxitm::table), &tables.companion(kxdlr::table)}) {
          if (!stagebuffereddata(session, transaction, *table)) return false;
        }
        return true;
      });
  if (dealer) {
    if (!stored) tables.companion(kxdlr::table).revert(*dealer);
    tables.companion(kxdlr::table).unlock(*dealer);
  }
  if (!stored) return false;
  removal.keep();
  return true;
}

/// The order is gone by now, so a fault here is only told.
void tidyUpAfter(const OpenOrder& order) {
  // Mends: taken off its ship file first, an order whose deletion then fails would stand on no route; the
  // ship file and the parent change only once the deletion is stored.
  const Session& session = order.session();
  try {
    if (std::optional<Row> parent = parentOf(order)) {
      order.tables().headers().update(*parent, [](Row& header) { header.set(fdsorderno, ""); });
    }
    if (isAtPlant(order)) removeFromShipFile(session, order.header()[fclaimno], order.number());
  } catch (const std::runtime_error& error) {
    session.prompts().tell(
        " Sorry!",
        fmt::format("{} was deleted, but is still named elsewhere.\r\r{}", order.number(), error.what()),
        Icon::Warning);
  }
}

/// A deletion that does not happen leaves nothing of its costing pending: the order's material and the
/// parts' pieces stay as they are stored, for the next save of the order to record again.
void dropCosting(const OpenOrder& order) {
  order.tables().materials().revert();
  order.tables().companion(kxitm::table).revert();
  forgetStockChanges(order);
}

}  // namespace

bool comdeleteworkorder(const OpenOrder& order) {
  if (!userIsSure(order)) return false;
  if (const std::optional<std::string> refusal = refusalOf(order)) {
    order.session().prompts().tell(" Sorry!", *refusal);
    return false;
  }
  if (isAtPlant(order) && order.session().plantSwitches().gdocostinginorderentry) {
    comcalccost(order, CostAction::DeleteOrder);
    if (!postCommittedQuantities(order)) {
      dropCosting(order);
      return false;
    }
  }
  if (!removeAndSettle(order)) {
    dropCosting(order);
    return false;
  }
  forgetStockChanges(order);
  tidyUpAfter(order);
  return true;
}

}  // namespace rvde
