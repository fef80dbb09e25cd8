#include "orders/edit_session.h"

#include <fmt/core.h>

#include "costing/order_costing.h"
#include "deferred_screens/screen_tracking.h"
#include "orders/acknowledgement_fields.h"
#include "orders/dealer_balance.h"
#include "orders/invoice_refresh.h"
#include "orders/order_amounts.h"
#include "orders/order_commit.h"
#include "orders/order_owner.h"
#include "orders/please_wait.h"
#include "orders/recalculation.h"
#include "orders/scheduling.h"
#include "plant/order_standing.h"
#include "plant/reporting_mirror.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

/// Workstations' clocks differ, so a save is also known by a stamp that has changed since the opening.
struct StampAtOpening {
  std::optional<DateTime> flastedit;
};

/// Whose open-order balance holds `gstartbal`. An edit may give the order to another dealer.
struct DealerAtStart {
  std::optional<std::string> number;
};

struct Wording {
  std::string_view opened;
  std::string_view messageEnd;
  std::string_view creditAlertEnd;
  std::string_view caller;
};

Wording wordingOf(EditingForm form) {
  if (form == EditingForm::Header) return {"openned", "", "", "RVDLRPROF.CMDEDITSAVE.CLICK"};
  return {"opened", "\r", "\r\r", "RVWINDETAIL.CMDEDITSAVE.CLICK"};
}

void tellLocked(const OpenOrder& order, const Wording& wording) {
  order.session().prompts().tell(
      "Record Lock",
      fmt::format(
          "This Work Order is being edited by another operator and is locked.\r\rYou can view this Work "
          "Order, but you cannot edit it until the operator actively editing it has finished.{}",
          wording.messageEnd),
      Icon::Stop);
}

void tellSavedElsewhere(const OpenOrder& order, const Wording& wording) {
  const Row stored = order.tables().headers().stored(order.header()).value_or(order.header());
  order.session().prompts().tell(
      "Record Lock",
      fmt::format(
          "\"{0}\" has {1} this {2} in \"Edit\" mode and then \"Saved\" it since you have {1} it.\r\rIn "
          "order to maintain data integrity, please exit this order and reopen it to ensure you are "
          "viewing the latest changes.{3}",
          trim(stored[fmachuser]), wording.opened, properCase(order.gdoctype()), wording.messageEnd),
      Icon::Stop);
}

bool screenOrderCanBePosted(const OpenOrder& order) {
  if (!lacksRouteOrDate(order)) return true;
  order.session().prompts().tell("Deferred Screens",
                                 "You must assign both a Distribution Code and the Estimated Delivery Date "
                                 "before you poast a Deferred Screeen order.");
  return false;
}

void refreshOwner(const OpenOrder& order) {
  if (!isAtPlant(order)) return;
  if (const std::string owner = checkforownerexception(order); !owner.empty())
    order.header().set(fowner, owner);
}

void dropBlankContactLines(const OpenOrder& order) {
  Row& header = order.header();
  header.set(femailcon, removeblanklines(header[femailcon]));
  header.set(ffaxcon, removeblanklines(header[ffaxcon]));
}

/// What tells another workstation that this one has saved the order since it opened it.
void stampSave(const OpenOrder& order) {
  Row& header = order.header();
  header.set(flastedit, order.session().clock().now());
  header.set(fmachuser, workstationIdentity());
}

void repriceQuoteIfDue(const OpenOrder& order, EditingForm form) {
  const Session& session = order.session();
  if (!order.isQuote() || session.login().gauthority != "ADMIN") return;
  if (!session.database().gupdatediscountchanges) return;
  if (form == EditingForm::Header && isAtPlant(order)) return;
  // What it could not store stays pending, and the save's own commit reports that.
  static_cast<void>(validatecalcs(order, {.caller = std::string(wordingOf(form).caller)}));
}

void passDeliveryToScreens(const OpenOrder& order) {
  constexpr FieldName kDelivery[] = {fsccustreq, fscaddr,  fsccity,   fsczip,  fscpocnote,
                                     fscdistrib, fsccompl, fspecscrn, fscstate};
  for (Row& screen : screenRowsOf(order.tables(), order.number())) {
    for (const FieldName field : kDelivery) screen.copyField(field, order.header());
  }
}

bool commitOrder(const OpenOrder& order, const SaveAlso& also) {
  if (!isPlantScreenOrder(order)) return postupdates(order, also);
  if (postupdates_ds(order, also)) return true;
  // Mends: a screen order without its window order or dealer is dropped, not stored, and its commit has no
  // retries or question of its own, so without this message the failure would pass for a save.
  order.session().prompts().tell(
      "Deferred Screens", fmt::format("Work Order {} could not be saved.", order.number()), Icon::Stop);
  return false;
}

void costIfDue(const OpenOrder& order) {
  if (isAtPlant(order) && order.session().plantSwitches().gdocostinginorderentry)
    comcalccost(order, CostAction::Validate);
}

/// The header form's save: the quote is recalculated before the stamp, and the priority rules come last,
/// after the costing and the copy to the screen rows.
void prepareHeaderSave(const OpenOrder& order) {
  dropBlankContactLines(order);
  repriceQuoteIfDue(order, EditingForm::Header);
  stampSave(order);
  costIfDue(order);
  if (!isAtPlant(order)) return;
  passDeliveryToScreens(order);
  applySchedulingRules(order, EditingForm::Header);
}

/// The line form's save: stamp, priority rules and the current line first, then costing, the quote's
/// recalculation and the copy to the screen rows.
void prepareLineSave(const OpenOrder& order, const SaveRequest& request) {
  stampSave(order);
  dropBlankContactLines(order);
  if (isAtPlant(order)) applySchedulingRules(order, EditingForm::Lines);
  if (request.finishLine) request.finishLine();
  costIfDue(order);
  repriceQuoteIfDue(order, EditingForm::Lines);
  if (isAtPlant(order)) passDeliveryToScreens(order);
}

bool prepareAndCommit(const OpenOrder& order, const SaveRequest& request, const SaveAlso& also) {
  const PleaseWait wait(order.session().prompts(), PleaseWait::InWindow{});
  if (request.form == EditingForm::Header) {
    prepareHeaderSave(order);
  } else {
    prepareLineSave(order, request);
  }
  return commitOrder(order, also);
}

// Mends: an order given to another dealer would leave its whole amount in the former dealer's open-order
// balance and add only the change to the new one's; the former dealer is relieved of what it booked.
void relieveFormerDealer(const OpenOrder& order) {
  std::optional<std::string>& former = order.group<DealerAtStart>().number;
  if (!former || *former == order.dealerNumber()) return;
  Decimal& booked = order.state().gstartbal;
  if (moveDealerBalance(order.session(), *former, -booked)) booked = 0;
  former = order.dealerNumber();
}

bool movesBalance(const OpenOrder& order) {
  return isAtPlant(order) && isPlantWorkOrder(order) && !isPlantScreenOrder(order) && order.dealer();
}

/// The balance moves of a plant's save: the relief of a former dealer and the change of this one's. They are
/// pending on the rows of the order's dealer table, locked and read afresh, until the save stores them with
/// the order.
class BalanceMoves {
 public:
  explicit BalanceMoves(const OpenOrder& order) : order_(order) {}

  bool prepare() {
    if (!movesBalance(order_)) return true;
    OrderState& state = order_.state();
    const std::optional<std::string>& former = order_.group<DealerAtStart>().number;
    Decimal booked = state.gstartbal;
    // Mends: as relieveFormerDealer, the former dealer gives back what it booked.
    if (former && *former != order_.dealerNumber()) {
      if (!add(*former, -booked)) return false;
      booked = 0;
    }
    state.gstopbal = compullorderamounts(order_, Invoiced::No);
    return add(order_.dealerNumber(), state.gstopbal - booked);
  }

  void undo() {
    if (moves_.empty()) return;
    Table& dealers = order_.tables().companion(kxdlr::table);
    for (Move& move : moves_) {
      move.wasPending ? move.row.set(kxdlr::fcurorder, move.before) : dealers.revert(move.row);
    }
    release();
  }

  void done() {
    if (!movesBalance(order_)) return;
    order_.state().gstartbal = order_.state().gstopbal;
    order_.group<DealerAtStart>().number = order_.dealerNumber();
    release();
  }

 private:
  struct Move {
    Row row;
    Decimal before;
    bool wasPending;
    bool wasLocked;
  };

  bool add(std::string_view dealerNumber, Decimal change) {
    if (change == 0) return true;
    Table& dealers = order_.tables().companion(kxdlr::table);
    std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, dealerNumber);
    if (!dealer) return true;
    const bool wasLocked = dealers.holdsLock(*dealer);
    if (!lockDealerPatiently(order_.session(), dealers, *dealer)) return false;
    const Decimal before = (*dealer)[kxdlr::fcurorder];
    moves_.push_back({*dealer, before, dealer->isPending(), wasLocked});
    // Rounded by itself, so that taking an amount off again gives back the same cents.
    dealer->set(kxdlr::fcurorder, before + roundToCents(change));
    return true;
  }

  void release() {
    if (moves_.empty()) return;
    Table& dealers = order_.tables().companion(kxdlr::table);
    for (const Move& move : moves_) {
      if (!move.wasLocked) dealers.unlock(move.row);
    }
    moves_.clear();
  }

  const OpenOrder& order_;
  std::vector<Move> moves_;
};

/// `ending` closes the text: each place that tells it words it its own way.
void tellIfOverCreditLimit(const OpenOrder& order, std::string_view ending) {
  const Decimal excess = comcheckbalance(order.session(), order.dealerNumber());
  if (excess <= 0) return;
  order.session().prompts().tell(
      "Over Credit Limit", fmt::format("ALERT! {} is currently ${} over their Credit Limit.\r\rContact the "
                                       "Accounting Department for advice on processing this Order.{}",
                                       upper(trim(order.dealerNumber())), excess.text(2), ending));
}

/// The balance was moved with the order; the credit message and the invoices follow.
void bringAccountsIntoLine(const OpenOrder& order, EditingForm form) {
  if (!isPlantWorkOrder(order) || isPlantScreenOrder(order)) return;
  if (movesBalance(order)) tellIfOverCreditLimit(order, wordingOf(form).creditAlertEnd);
  comcheckinvoicetaxamounts(order);
  if (form == EditingForm::Header) updatekxinvdeliverycharge(order);
}

}  // namespace

bool mayEdit(const OpenOrder& order) {
  const Login& login = order.session().login();
  if (!sameAsOneOf(login.gauthority, {"SUPER", "STAFF", "ADMIN", "DEALER"})) return false;
  if (order.state().ginterplantlockheader) return false;
  if (!isPlantWorkOrder(order) || login.gauthority == "SUPER") return true;
  return awaitsScheduling(order.header()) || order.header()[fpriority] == priority::kScreensPending;
}

void noteOpening(const OpenOrder& order) {
  order.state().gopenstartdatetime = order.session().clock().now();
  order.group<StampAtOpening>().flastedit = order.header()[flastedit];
  order.group<DealerAtStart>().number = order.dealerNumber();
}

bool wasSavedElsewhere(const OpenOrder& order) {
  const std::optional<Row> stored = order.tables().headers().stored(order.header());
  if (!stored) return false;
  const DateTime saved = (*stored)[flastedit];
  const std::string savedBy = trim((*stored)[fmachuser]);
  if (saved.isBlank() || savedBy.empty()) return false;
  // Mends: whole names, for a save by the user BOBBY at this workstation begins with this user BOB's
  // identity, and would pass for this workstation's own save, which this save would then undo.
  if (savedBy == trim(fmachuser.padded(workstationIdentity()))) return false;

  // Mends: the stamp is another workstation's clock; compared with this one's opening time, a save by a
  // workstation whose clock is behind would pass unseen, and this save would undo it. So the stamp is
  // compared with the one the order carried at its opening, or at this workstation's last save.
  if (const std::optional<DateTime>& seen = order.group<StampAtOpening>().flastedit) return saved != *seen;
  const DateTime opened = order.state().gopenstartdatetime;
  return !opened.isBlank() && saved > opened;
}

EditStart beginEdit(const OpenOrder& order, EditingForm form) {
  // Settles: guards stand in the actions, which keys and other commands reach without a button: nothing
  // enters edit mode without the right to edit. The line form has settled its own rights by then: a plant's
  // order past scheduling is still the lines' to edit, unless the order opened read-only.
  const bool mayStart = form == EditingForm::Lines ? !order.state().ginterplantlockheader : mayEdit(order);
  if (!mayStart) return EditStart::NoRight;
  if (!passedrecordlock(order)) {
    tellLocked(order, wordingOf(form));
    return EditStart::Locked;
  }
  OrderState& state = order.state();
  // Mends: an order that another desk deleted meanwhile would be edited as if it stood, and its save would be
  // told as stored into a header that no longer counts; it is told as changed elsewhere, and not edited.
  if (order.header().isDeleted() || wasSavedElsewhere(order)) {
    order.tables().headers().unlock(order.header());
    tellSavedElsewhere(order, wordingOf(form));
    state.gexittoupdatechanges = true;
    return EditStart::SavedElsewhere;
  }
  if (isAtPlant(order)) state.gstartbal = compullorderamounts(order, Invoiced::No);
  order.group<DealerAtStart>().number = order.dealerNumber();
  state.gdirtydata = true;
  state.geditmode = true;
  return EditStart::Started;
}

bool saveOrder(const OpenOrder& order, const SaveRequest& request) {
  // The header's save works out the owner before it refuses a screen order for want of its route or date;
  // the lines' save refuses first and leaves the header as it was.
  const bool ownerFirst = request.form == EditingForm::Header;
  if (ownerFirst) refreshOwner(order);
  if (!screenOrderCanBePosted(order)) return false;
  if (!ownerFirst) refreshOwner(order);
  BalanceMoves moves(order);
  const SaveAlso also{.closingLogLine = request.closingLogLine,
                      .prepare = [&] { return moves.prepare(); },
                      .undo = [&] { moves.undo(); },
                      .done = [&] { moves.done(); }};
  // Mends: a save that failed would otherwise end the edit and give up the lock as though it were stored, and
  // what was typed would go at the exit; the edit and its lock stay, so that it can be tried again.
  if (!prepareAndCommit(order, request, also)) return false;
  order.group<StampAtOpening>().flastedit = order.header()[flastedit];
  bringAccountsIntoLine(order, request.form);
  endEdit(order);
  order.state().gnotaudited = false;

  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  return true;
}

bool lacksRouteOrDate(const OpenOrder& order) {
  const Row& header = order.header();
  return isPlantScreenOrder(order) && (header[feshpdate].isBlank() || isBlank(header[fdistrib]));
}

bool storeAsItStands(const OpenOrder& order) {
  // Mends: changes stored without this desk's stamp pass unseen by a desk that opened the order before, whose
  // edit would then write its older copy over them.
  stampSave(order);
  if (!postupdates(order)) return false;
  order.group<StampAtOpening>().flastedit = order.header()[flastedit];
  endEdit(order);
  ReportingMirror(order).commit();
  return true;
}

void abandonEdit(const OpenOrder& order) {
  revertupdates(order);
  ReportingMirror(order).rollBack();
  endEdit(order);
}

void endEdit(const OpenOrder& order) {
  order.tables().headers().unlock(order.header());
  OrderState& state = order.state();
  state.geditmode = false;
  state.gdirtydata = false;
  state.gdirtyindex = false;
}

BookedAmount bookedAmountOf(const OpenOrder& order) {
  if (!isAtPlant(order)) return {};
  // Mends: during an edit the uninvoiced amount holds changes that never reached the balance, so lowering
  // by it would take off more or less than was booked, and from a dealer chosen since; what the balance
  // holds is the amount at the start of the edit, on the dealer of then.
  const std::optional<std::string>& dealer = order.group<DealerAtStart>().number;
  if (order.state().geditmode && dealer) return {*dealer, order.state().gstartbal};
  return {order.dealerNumber(), compullorderamounts(order, Invoiced::No)};
}

void postDealerBalance(const OpenOrder& order) {
  if (!isAtPlant(order) || !order.dealer()) return;
  const Session& session = order.session();
  OrderState& state = order.state();
  relieveFormerDealer(order);
  state.gstopbal = compullorderamounts(order, Invoiced::No);
  if (moveDealerBalance(session, order.dealerNumber(), state.gstopbal - state.gstartbal)) {
    state.gstartbal = state.gstopbal;
  }
  tellIfOverCreditLimit(order, "\r");
}

}  // namespace rvde
