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
#include "schema/kxitm.h"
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

/// Stages one table after another into the save's transaction, and stops at the first that cannot be had.
class StagingRun {
 public:
  StagingRun(const OpenOrder& order, Patience patience, Transaction& transaction)
      : order_(order), patience_(patience), transaction_(transaction) {}

  void header() {
    Table& headers = order_.tables().headers();
    if (!succeeded_) return;
    succeeded_ = patience_ == Patience::OneAttempt
                     ? static_cast<bool>(transaction_.add(headers, order_.header()))
                     : stagebuffereddata(order_.session(), transaction_, headers, order_.header());
  }

  void table(Table& table) {
    if (!succeeded_) return;
    succeeded_ = patience_ == Patience::OneAttempt ? static_cast<bool>(transaction_.add(table))
                                                   : stagebuffereddata(order_.session(), transaction_, table);
  }

  void companionIfOpen(const TableDefinition& definition) {
    if (order_.tables().isOpen(definition)) table(order_.tables().companion(definition));
  }

  bool succeeded() const { return succeeded_; }

 private:
  const OpenOrder& order_;
  const Patience patience_;
  Transaction& transaction_;
  bool succeeded_ = true;
};

/// The order's own lines of its log, pending on the header until the save stores them, and taken back when
/// it does not, so that the next try does not log them twice.
class SaveLogLines {
 public:
  SaveLogLines(const OpenOrder& order, std::initializer_list<std::string_view> lines)
      : order_(order), before_(order.header()[ftranlog]) {
    for (const std::string_view line : lines) {
      if (!line.empty()) postwomtranlog(order, line);
    }
  }

  void takeBack() const { order_.header().set(ftranlog, before_); }

 private:
  const OpenOrder& order_;
  const std::string before_;
};

void stageOrder(const OpenOrder& order, StagingRun& stage) {
  const OrderTables& tables = order.tables();
  const bool atPlant = order.session().database().gplantdatabase;
  if (atPlant && order.session().plantSwitches().gdocostinginorderentry) {
    stage.table(tables.materials());
    stage.companionIfOpen(kxitm::table);
  }
  stage.header();
  for (Table* details : {&tables.lines(), &tables.units(), &tables.accessories()}) stage.table(*details);
  if (atPlant) {
    for (const TableDefinition* companion :
         {&kxwds::table, &hrwds::table, &kxwowd::table, &kxbacklog::table, &kxclm::table}) {
      stage.companionIfOpen(*companion);
    }
  }
  stage.companionIfOpen(kxwowt::table);
  stage.companionIfOpen(kxdlr::table);
}

/// Stores the order and what goes with it in one transaction. The ship file lies in another folder, so it
/// follows once the order is stored with its new route.
bool updateAllTables(const OpenOrder& order, Patience patience, const SaveAlso& also,
                     std::string_view savedLine) {
  const Session& session = order.session();
  if (session.database().gplantdatabase && session.plantSwitches().gdocostinginorderentry) {
    if (!postCommittedQuantities(order)) return false;
  }
  order.header().set(fmachuser, workstationIdentity());
  if (also.prepare && !also.prepare()) return false;
  const SaveLogLines logLines(order, {savedLine, also.closingLogLine});

  // Mends: table by table, a save that failed halfway would store lines without their sub-units, and its
  // "has been Updated/Saved" line for a save that did not happen.
  const bool stored = committransaction(
      session,
      [&](Transaction& transaction) {
        StagingRun stage(order, patience, transaction);
        stageOrder(order, stage);
        return stage.succeeded();
      },
      patience);
  if (!stored) {
    logLines.takeBack();
    if (also.undo) also.undo();
    return false;
  }
  forgetStockChanges(order);
  if (also.done) also.done();

  // Mends: a ship file stored before the order would take it off its old route while the stored order still
  // named it. It leaves once stored with its new one; a ship file that cannot be stored stays in hand.
  std::optional<Table>& shipFile = order.group<ShipFileInHand>().table;
  if (!shipFile) return true;
  const bool shipped = patience == Patience::OneAttempt ? static_cast<bool>(shipFile->commit())
                                                        : postbuffereddata(session, *shipFile);
  if (!shipped) return true;
  // A list left without orders goes, with its memo and index.
  const std::filesystem::path file = shipFile->file();
  const bool emptied = shipFile->rows().empty();
  shipFile.reset();
  if (emptied) eraseShipFile(file);
  return true;
}

bool needsPlantUpkeep(const OpenOrder& order) {
  const Session& session = order.session();
  return order.isWorkOrder() && session.database().gplantdatabase && session.login().gauthority == "SUPER";
}

/// `owner` is the order whose windows the screens belong to.
void keepOrDropScreenRows(const OpenOrder& order, const std::string& owner) {
  if (sameAsOneOf(order.header()[fspecscrn], {"D", "B", "N"})) {
    order.session().work().gorderarray = {owner};
    // Mends: committed before the order, the pieces would stay stored when the order's save then failed:
    // pieces of lines that were never stored, and those of lines that stay taken away. They are stored
    // with the order, in its one transaction, there whole or not at all.
    checkScreenPieces(order.tables(), order.session().work().gorderarray);
  } else {
    for (Row& screen : screenRowsOf(order.tables(), owner)) screen.remove();
  }
}

}  // namespace

bool postupdates(const OpenOrder& order, const SaveAlso& also) {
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
  const std::string savedLine = fmt::format("{} {} has been Updated/Saved", order.gdoctype(), order.number());
  return updateAllTables(order, Patience::AsksToRetry, also, savedLine);
}

bool postupdates_ds(const OpenOrder& order, const SaveAlso& also) {
  const std::string parent = order.header()[fdsorderno];
  if (parent.empty() || order.dealerNumber().empty()) {
    revertupdates(order);
    return false;
  }
  // Mends: the screen order's own handling is always blank, so deciding by it would delete every tracking
  // row of the window order on each save of its screens. Only the rows whose window line is gone are swept
  // out; the window order's saves look after the rest.
  if (needsPlantUpkeep(order)) {
    deletekxwdsrougerecords(order.tables(), parent);
    updateroutefromwom(order);
  }
  return updateAllTables(order, Patience::OneAttempt, also, "");
}

void revertupdates(const OpenOrder& order) {
  // Mends: material, parts, screen-tracking and claim changes left pending by an abandoned edit would be
  // stored by the next save of another order, committing parts for windows nobody kept; they go with it.
  order.tables().revert();
  forgetStockChanges(order);
  // Mends: a ship list left in hand by a PLANT user's revert would be stored with the order's next save,
  // which takes the order off no route for that user: the order would be missing from the list it still
  // names, and an emptied list erased. The list is dropped with its buffered removal whoever reverts, so
  // the order stays on its old route and the list is never left empty to be erased.
  order.group<ShipFileInHand>().table.reset();
}

void comflushalltables() {}

bool cleanemptywoms(const OpenOrder& order) {
  if (!order.dealerNumber().empty()) return true;

  // The rows are taken out here and stored below, all at once.
  OrderRemoval removal(order, [](Table&) { return true; });
  static_cast<void>(removal.removeDetails());
  static_cast<void>(removal.removeHeader());
  const OrderTables& tables = order.tables();
  const bool stored = committransaction(
      order.session(),
      [&](Transaction& transaction) {
        for (Table* table : {&tables.units(), &tables.lines(), &tables.accessories(), &tables.headers()}) {
          if (!transaction.add(*table)) return false;
        }
        return true;
      },
      Patience::OneAttempt);
  if (!stored) return false;
  removal.keep();
  return true;
}

bool passedrecordlock(const OpenOrder& order) {
  return order.tables().headers().lock(order.header());
}

}  // namespace rvde
