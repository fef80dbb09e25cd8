#include "orders/order_opening.h"

#include <fmt/core.h>

#include "dealers/account_settings.h"
#include "orders/edit_session.h"
#include "orders/header_lock.h"
#include "orders/order_access.h"
#include "orders/order_amounts.h"
#include "orders/order_commit.h"
#include "orders/order_dealer.h"
#include "plant/batched_order.h"
#include "plant/order_standing.h"
#include "plant/plant_codes.h"
#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/order_state.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

constexpr AccountList kBatchWarningBypassUsers{"gbatchwarningbypassusers"};

bool isNew(const OpenOrder& order) {
  return order.state().ginputaction == InputAction::New;
}

void logOpening(const OpenOrder& order) {
  postwomtranlog(order, fmt::format("Opened Work Order Master File. Edit Mode is {}.",
                                    order.state().geditmode ? "On" : "Off"));
}

/// Asked through an opening of its own, which does not wait for the lock as the order's would.
bool isEditedElsewhere(const OpenOrder& order) {
  const Table& headers = order.tables().headers();
  const Row& header = order.header();
  if (header.isAppended() || headers.file().empty() || headers.holdsLock(header)) return false;
  Table probe = Table::open(headers.file(), {.lockSeconds = 0});
  Row row = probe.row(header.number());
  return !probe.lock(row);
}

void dropChangesButTheLog(Row& header, const Row& stored) {
  for (const Field& field : header.layout().fields()) {
    if (field != ftranlog) header.copyField(field, stored);
  }
}

}  // namespace

void validatepreserve(const OpenOrder& order) {
  const Row& header = order.header();
  // Mends: the header's no-preserve switch writes no log line, so each opening would put the film back on
  // the lines of an order marked for none, and the order would be priced and its glass ordered with it.
  if (header[fnopresv] || containsAnyCase(header[ftranlog], "Preserve setting from Yes to No")) return;
  for (Row& line : order.lines()) {
    line.set(fpreserve, true);
    for (Row& unit : order.unitsOf(line)) unit.set(fpreserve, true);
  }
  // What is not stored now stays pending for the save, and is set again at the next opening.
  static_cast<void>(order.tables().units().commit());
  static_cast<void>(order.tables().lines().commit());
}

namespace {

void markHeader(const OpenOrder& order) {
  const Database& database = order.session().database();
  Row& header = order.header();
  const bool lacksTaxCode = (database.gplantdatabase || database.gsalesdatabase) && isBlank(header[ftaxcode]);
  if (lacksTaxCode) header.set(ftaxcode, "None");

  const bool isMarked = containsAnyCase(header[fsalesman], "OSALES");
  const bool lacksMark = database.gsalesdatabase && !isMarked;
  if (lacksMark) header.set(fsalesman, trim(header[fsalesman]) + "OSALES");
  order.state().goutsidesalesorder = isMarked || lacksMark;

  if (lacksTaxCode || lacksMark) storeHeaderUnlocked(order);
  // A new order stored here has no dealer yet. Its entry holds the lock until it is saved or left, so that
  // the lookup elsewhere does not take it for one that a killed program left.
  if (isNew(order) && !header.isAppended()) static_cast<void>(order.tables().headers().lock(header));
  if (!order.dealerNumber().empty() && header[fspecscrn].empty()) header.set(fspecscrn, "N");
}

void setState(const OpenOrder& order) {
  const Session& session = order.session();
  OrderState& state = order.state();
  session.work().gbypassbatchwarning = session.settings().lists(kBatchWarningBypassUsers, systemUserName());
  state.gackreq = order.header()[fackreq];
  state.gnotaudited = session.work().gviewedt;
  state.gdirtydata = isNew(order);
  if (isAtPlant(order)) state.gstartbal = compullorderamounts(order, Invoiced::No);
  state.gsomearebatched = isPlantWorkOrder(order) && !order.dealerNumber().empty() &&
                          somearebatched(order, kByDateAndFrames, BatchWarning::Quiet);

  const bool plantsMatter =
      isAtPlant(order) || order.isWorkOrder() || session.login().authorityIn("SUPER STAFF");
  state.ginterplantlockheader = plantsMatter && isMadeAtOtherPlant(order);
  state.ginterplantlockdetail = state.ginterplantlockheader;
  if (isPlantWorkOrder(order) && state.gackreq) state.geditmode = false;
}

void loadDealerTerms(const OpenOrder& order) {
  const std::optional<Row> dealer = order.dealer();
  if (!dealer) return;
  const Session& session = order.session();
  getdealeraccessrestrictions(session, order.dealerNumber());
  order.output().gdocallout = (*dealer)[kxdlr::fdocallout];
  // Mends: a new order takes the account's settings when its dealer is set in the header, which never happens
  // to one that came with its dealer; its lines would be priced and defaulted without its account's settings.
  // It gets them now, as a dealer typed in would.
  if (isNew(order)) return takeOverAccountSettings(order);
  loadOrderMarkups(order);
  if (!session.login().authorityIn("PLANT VIEW")) loadAccountSettings(order);
}

/// Prices are frozen while an order is scheduled and in production. A lock already set stays set as long as
/// that holds, so that it acts as the lasting lock that editing and pricing take it for.
bool needsPricingLock(const OpenOrder& order) {
  const Row& header = order.header();
  const bool isScheduled = !header[fcompldate].isBlank() && !header[feshpdate].isBlank() &&
                           !awaitsScheduling(header) && header[fpriority] != priority::kOnHold;
  return isAtPlant(order) && order.state().gsomearebatched && isScheduled;
}

}  // namespace

namespace {

/// An opening turned away keeps its log lines, and nothing else of what it changed.
// Mends: closing the form stores the header row, so a user refused another account's order would store on
// it what the opening set (screen handling, salesman, pricing lock).
bool turnAway(const OpenOrder& order) {
  if (!order.header().isAppended()) storeHeaderUnlocked(order);
  revertupdates(order);
  return false;
}

}  // namespace

bool admitToOrder(const OpenOrder& order) {
  const Login& login = order.session().login();
  if (sameAsOneOf(login.gauthority, {"SUPER", "STAFF", "PLANT"})) return true;
  // An authority the program does not know opens nothing: the opening is logged and the form closes silently.
  if (!sameAsOneOf(login.gauthority, {"ADMIN", "DEALER", "VIEW"})) {
    logOpening(order);
    return turnAway(order);
  }
  const std::string dealer = order.dealerNumber();
  // Mends: a new order has no dealer yet, and an empty number begins with no account name, so every new
  // order of a dealer's user would be refused before one could be given.
  if (beginsWith(dealer, login.gaccountname) || (isNew(order) && dealer.empty())) return true;
  // Settles: the order lookup's right to view all orders of a kind governs who opens another account's
  // order: a DEALER or VIEW user who holds it opens one as a visit, in the authority VIEW, and refusing every
  // VIEW user here would undo that right. ADMIN has no such right and is refused.
  if (OrderAccess(order.session(), order.tables().kind()).isVisit(dealer)) return true;

  logOpening(order);
  postwomtranlog(order, "Attempted to open Work Order Master File. Improper authority. Request Rejected.");
  return turnAway(order);
}

void openOrder(const OpenOrder& order) {
  noteOpening(order);
  validatepreserve(order);
  markHeader(order);
  setState(order);
  logOpening(order);
  loadDealerTerms(order);
}

void storeHeaderUnlocked(const OpenOrder& order) {
  if (order.header().isDeleted() || isEditedElsewhere(order)) return;
  // Mends: a forced write without the lock would store the header as this workstation read it over an edit
  // another workstation has saved, and take back what that save changed. The lock is held for the write
  // alone, and after a save elsewhere only the log lines are stored.
  const HeaderLock lock(order);
  if (!lock.isHeld() || order.header().isDeleted()) return;
  Table& headers = order.tables().headers();
  if (wasSavedElsewhere(order)) dropChangesButTheLog(order.header(), *headers.stored(order.header()));
  // A failure has been shown and logged. No edit hangs on this commit.
  static_cast<void>(postbuffereddata(order.session(), headers, order.header()));
}

void closeOrder(const OpenOrder& order) {
  Row& header = order.header();
  // A deleted order, and a new one that was never saved, store nothing as they close.
  if (!header.isDeleted() && !header.isAppended()) {
    if (const bool locked = needsPricingLock(order); locked != header[fackreq]) header.set(fackreq, locked);
    storeHeaderUnlocked(order);
  }
  revertupdates(order);
  endEdit(order);
  order.session().work().gbypassbatchwarning = false;
}

}  // namespace rvde
