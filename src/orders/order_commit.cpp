#include "orders/order_commit.h"

#include "costing/order_costing.h"
#include "deferred_screens/screen_tracking.h"
#include "orders/edt_selection.h"
#include "orders/order_removal.h"
#include "packages/dealer_order_rules.h"
#include "plant/rerouting.h"
#include "plant/ship_files.h"
#include "platform/base/format.h"
#include "platform/os/machine.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_extras.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/plant_switches.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

enum class Patience { AsksToRetry, OneAttempt };

/// Commits one table after another. One that fails does not stop the next.
class CommitRun {
 public:
  CommitRun(const OpenOrder& order, Patience patience) : order_(order), patience_(patience) {}

  void header() {
    Table& headers = order_.tables().headers();
    if (patience_ == Patience::OneAttempt) return table(headers);
    succeeded_ &= postbuffereddata(order_.session(), headers, order_.header());
  }

  void table(Table& table) {
    succeeded_ &= patience_ == Patience::OneAttempt ? static_cast<bool>(table.commit())
                                                    : postbuffereddata(order_.session(), table);
  }

  void companionIfOpen(const TableDefinition& definition) {
    if (order_.tables().isOpen(definition)) table(order_.tables().companion(definition));
  }

  /// The order leaves its old route only once it is stored with its new one.
  void shipFile() {
    std::optional<Table>& shipFile = order_.group<ShipFileInHand>().table;
    if (succeeded_ && shipFile) table(*shipFile);
    if (succeeded_) shipFile.reset();
  }

  bool succeeded() const { return succeeded_; }

 private:
  const OpenOrder& order_;
  const Patience patience_;
  bool succeeded_ = true;
};

bool updateAllTables(const OpenOrder& order, Patience patience) {
  const OrderTables& tables = order.tables();
  const bool atPlant = order.session().database().gplantdatabase;
  CommitRun commit(order, patience);

  if (atPlant && order.session().plantSwitches().gdocostinginorderentry) {
    postCommittedQuantities(order);
    commit.table(tables.materials());
  }
  order.header().set(fmachuser, workstationIdentity());
  commit.header();
  for (Table* details : {&tables.lines(), &tables.units(), &tables.accessories()}) commit.table(*details);
  if (atPlant) {
    for (const TableDefinition* companion : {&kxwds::table, &hrwds::table, &kxwowd::table}) {
      commit.companionIfOpen(*companion);
    }
  }
  // Warranty claims are stored on every database, not only at a plant.
  commit.companionIfOpen(kxclm::table);
  commit.companionIfOpen(kxwowt::table);
  commit.companionIfOpen(kxdlr::table);
  commit.shipFile();
  return commit.succeeded();
}

bool needsPlantUpkeep(const OpenOrder& order) {
  const Session& session = order.session();
  return order.isWorkOrder() && session.database().gplantdatabase && session.login().gauthority == "SUPER";
}

/// `owner` is the order whose windows the screens belong to.
void keepOrDropScreenRows(const OpenOrder& order, const std::string& owner) {
  if (sameAsOneOf(order.header()[fspecscrn], {"D", "B", "N"})) {
    order.session().work().gorderarray = {owner};
    validatekxwds(order.tables(), order.session().work().gorderarray);
  } else {
    for (Row& screen : screenRowsOf(order.tables(), owner)) screen.remove();
  }
}

}  // namespace

bool postupdates(const OpenOrder& order) {
  if (order.number().empty()) {
    revertupdates(order);
    return false;
  }
  if (needsPlantUpkeep(order)) {
    deletekxwdsrougerecords(order.tables(), order.number());
    if (!screenRowsOf(order.tables(), order.number()).empty()) updateroutefromwds(order);
    updateroutefromwom(order);
    keepOrDropScreenRows(order, order.number());
  }
  if (usesEdt(order.session())) {
    if (order.isWorkOrder()) withdrawEdtSelection(order);
    vorbysnopo(order);
    northluxspecialpackageupdate(order);
  }
  if (!updateAllTables(order, Patience::AsksToRetry)) return false;
  postwomtranlog(order, fmt::format("{} {} has been Updated/Saved", order.gdoctype(), order.number()));
  return true;
}

bool postupdates_ds(const OpenOrder& order) {
  const std::string parent = order.header()[fdsorderno];
  if (parent.empty() || order.dealerNumber().empty()) {
    revertupdates(order);
    return false;
  }
  if (needsPlantUpkeep(order)) {
    deletekxwdsrougerecords(order.tables(), parent);
    updateroutefromwom(order);
    keepOrDropScreenRows(order, parent);
  }
  return updateAllTables(order, Patience::OneAttempt);
}

void revertupdates(const OpenOrder& order) {
  order.tables().revert();
  order.group<ShipFileInHand>().table.reset();
}

bool cleanemptywoms(const OpenOrder& order) {
  if (!order.dealerNumber().empty()) return true;

  OrderRemoval removal(order, [](Table& table) { return static_cast<bool>(table.commit()); });
  if (!removal.removeDetails() || !removal.removeHeader()) return false;
  removal.keep();
  return true;
}

bool passedrecordlock(const OpenOrder& order) {
  return order.tables().headers().lock(order.header());
}

std::string workstationIdentity() {
  return machineName() + " # " + systemUserName();
}

}  // namespace rvde
