/*
 * Holds one order for the tracking form as a header row and an in-memory copy of its pieces.
 * Loading checks and stores the pieces, repairs them if the form is just opening, copies them and
 * then applies the handling's view, which needs both header and copy. Changes of handling, route
 * and ticks go to the header or the copy; the stored pieces get the header's delivery fields when
 * a screen order is created or at close-down. A failure to store is logged and the work goes on.
 */
#include "deferred_screens/tracked_screens.h"

#include <fmt/core.h>

#include <functional>

#include "deferred_screens/screen_order.h"
#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

namespace w = kxwds;

bool hasShipped(const Row& piece) {
  return !piece[w::fshipdate].isBlank();
}

bool isEmpty(Date date) {
  return date.isBlank();
}

bool isEmpty(const std::string& text) {
  return trim(text).empty();
}

/// The first unshipped piece whose value counts gives it to every piece that has none, shipped or not.
template <class Field, class Counts, class Taken = std::identity>
void spreadFirstValue(const Rows& pieces, const Field& field, Counts counts, Taken taken = {}) {
  using Value = std::decay_t<decltype(std::declval<const Row&>()[field])>;
  // When no piece qualifies this stays blank, and the second loop then writes blanks over blanks,
  // which changes no value.
  Value fill{};
  for (const Row& piece : pieces) {
    if (!hasShipped(piece) && counts(piece[field])) {
      fill = taken(piece[field]);
      break;
    }
  }
  // Only gaps are filled. With a shipped piece dated March 1, an unshipped one without a date and
  // an unshipped one dated March 5, the gap becomes March 5 and March 1 stays.
  for (Row piece : pieces) {
    if (isEmpty(piece[field])) piece.set(field, fill);
  }
}

void ensure_fsccompl_is_fully_populated(const Rows& pieces) {
  spreadFirstValue(pieces, w::fsccompl, [](Date date) { return !date.isBlank(); });
}

/// Only a route list's name counts, and it goes on without blanks around it; a manifest has "M" where a
/// list has "S".
void ensure_fshipfname_is_fully_populated(const Rows& pieces) {
  // Character 8 is the kind letter, as in "0120103S.004". A piece that holds a manifest's name is
  // not blank, so it keeps that name, but it never passes it on.
  spreadFirstValue(
      pieces, w::fshipfname, [](const std::string& name) { return charAt(trim(name), 8) == 'S'; },
      [](const std::string& name) { return trim(name); });
}

void ensure_fsccustreq_is_fully_populated(const Rows& pieces) {
  spreadFirstValue(pieces, w::fsccustreq, [](Date date) { return !date.isBlank(); });
}

// Each suffix is two letters long; `changeHandling` relies on this when it cuts the old one off a
// piece's key. Any code but "B" and "D" gives "NO".
std::string keySuffix(std::string_view code) {
  return code == "B" ? "BX" : code == "D" ? "DS" : "NO";
}

void clearDelivery(Row& header) {
  for (const TextField* part : {&fscaddr, &fsccity, &fscstate, &fsczip, &fscpocnote}) header.set(*part, "");
}

}  // namespace

// Only a reference to the tables is kept, so they must outlive this object. The mode is put in
// upper case because the views compare it with "OE-EDIT" exactly.
TrackedScreens::TrackedScreens(const OrderTables& tables, ScreenTrackingStart start)
    : tables_(tables), start_(std::move(start)) {
  start_.orderNumber = trim(start_.orderNumber);
  start_.callingProgram = upper(trim(start_.callingProgram));
  start_.displayMode = upper(trim(start_.displayMode));
}

// The order counts as linked once its header carries a screen order's number. From then on the
// views lock the handling, route and address.
bool TrackedScreens::isLinked() const {
  return header_ && !trim((*header_)[fdsorderno]).empty();
}

Rows TrackedScreens::shownPieces() const {
  return copy_->rows(w::MAINSORT);
}

// False has two meanings: no such order, which leaves `header_` empty, or an order without lines,
// which leaves it set. `load` tells them apart by looking at `header_`.
bool TrackedScreens::alignkxwomkxwot(std::string_view orderNumber) {
  header_.reset();
  header_ = tables_.header(trim(orderNumber));
  return header_ && !tables_.linesOf(*header_).empty();
}

// Needs a header. The order's number is left in the session's `gorderarray`, and `closeDown`
// checks the pieces of whatever stands there.
void TrackedScreens::checkPieces() const {
  tables_.session().work().gorderarray = {trim((*header_)[fwkorderno])};
  if (!validatekxwds(tables_, tables_.session().work().gorderarray))
    tables_.session().prompts().log("The screen pieces of the tracked order wait to be stored");
}

// Runs after `checkPieces`, so that screens which have just been given a row get their dates and
// route list from the other pieces too.
void TrackedScreens::repairPieces() const {
  const Rows pieces = screenRowsOf(tables_, trim((*header_)[fwkorderno]));
  ensure_fsccompl_is_fully_populated(pieces);
  ensure_fshipfname_is_fully_populated(pieces);
  ensure_fsccustreq_is_fully_populated(pieces);
  if (!postbuffereddata(tables_.session(), tables_.screens()))
    tables_.session().prompts().log("The repaired screen pieces wait to be stored");
}

// Replaces any earlier copy, so ticks and unsaved changes in it are lost.
void TrackedScreens::createtempcursor() {
  copy_.emplace(Table::inMemory(kxwds::table));
  const Row& header = *header_;
  const std::string number = trim(header[fwkorderno]);
  // The padded number keeps the search to this order: an unpadded "1234" would also be the
  // beginning of "12345".
  for (const Row& piece : tables_.screens().rowsBeginning(w::MAINSORT, w::fwkorderno.padded(number))) {
    Row copy = copy_->append(piece);
    copy.set(w::fcheckbox, false);
    // A shipped piece shows the values it was shipped with; the others show the header's present
    // route and dates, even where their stored rows differ.
    if (hasShipped(piece)) continue;
    copy.set(w::fscdistrib, header[fscdistrib]);
    copy.set(w::fsccompl, header[fsccompl]);
    copy.set(w::fsceshp, header[fsceshp]);
  }
}

bool TrackedScreens::load(std::string_view orderNumber, LoadCause cause) {
  unload();
  // Set before the search, so that `orderNumber` also gives a number that was not found.
  lastLoaded_ = trim(orderNumber);
  // An order entered by number needs only its header; the form opens only on an order with lines.
  if (!alignkxwomkxwot(orderNumber) && (cause == LoadCause::Opening || !header_)) {
    header_.reset();
    return false;
  }
  checkPieces();
  // Only the opening spreads the order's dates and route list; an order entered later is shown as it is.
  if (cause == LoadCause::Opening) repairPieces();
  createtempcursor();
  // Comes after the copy is made, because the view reads and writes its pieces.
  setcontrolview(trim((*header_)[fspecscrn]), ViewCause::Opening);
  return true;
}

void TrackedScreens::unload() {
  header_.reset();
  copy_.reset();
}

// Needs both header and copy. The code is passed in and not read from the header, since on a
// change the header still holds the old one at this point.
void TrackedScreens::setcontrolview(std::string_view code, ViewCause cause) {
  Row& header = *header_;
  const bool change = cause == ViewCause::Change;
  if (code == "D") {
    // The window order's own route is only a first suggestion: a route already chosen, or one on a
    // linked order, is left alone.
    if (!isLinked() && trim(header[fscdistrib]).empty()) header.set(fscdistrib, header[fdistrib]);
    if (change) {
      // Choosing "Deferred" anew starts without dates, while opening an order that is already
      // deferred keeps those it has.
      header.set(fsccompl, Date{});
      header.set(fsceshp, Date{});
    }
    if (!isLinked()) {
      for (Row piece : shownPieces()) piece.set(w::fscdistrib, header[fscdistrib]);
    }
    return;
  }
  if (code == "B" || code == "N") {
    // Boxed screens and no screens travel with the windows, so route, shipping and paint dates are
    // taken from the window order. This happens on opening as well as on a change, and overwrites
    // what the header held.
    header.set(fscdistrib, header[fdistrib]);
    header.set(fsceshp, header[feshpdate]);
    header.set(fscpaint, header[fpaintdate]);
    clearDelivery(header);
    for (Row piece : shownPieces()) {
      piece.set(w::fscdistrib, header[fdistrib]);
      piece.set(w::fshipfname, "");
      piece.set(w::fsceshp, header[feshpdate]);
      piece.set(w::fscpaint, header[fpaintdate]);
    }
    return;
  }
  // An order without pieces, such as a screen order itself, keeps its delivery.
  if (shownPieces().empty()) return;
  header.set(fsccompl, Date{});
  header.set(fsceshp, Date{});
  header.set(fscdistrib, "");
  clearDelivery(header);
}

TrackingView TrackedScreens::view() const {
  TrackingView view;
  // Without an order the view is that of "N".
  const std::string code = header_ ? trim((*header_)[fspecscrn]) : "N";
  const bool linked = isLinked();
  const bool datesHidden = start_.displayMode == "OE-EDIT";
  if (code == "D") {
    view.status = linked ? trim((*header_)[fdsorderno]) : "DEFERRED";
    view.handlingEnabled = !linked;
    view.datesShown = !datesHidden;
    view.requestedEnabled = true;
    view.datesEnabled = true;
    view.paintShown = !datesHidden;
    view.paintEnabled = true;
    view.routeEnabled = !linked;
    view.addressShown = true;
    view.addressEnabled = !linked;
    view.createShown = true;
    return view;
  }
  const bool boxedOrNone = code == "B" || code == "N";
  view.status = code == "B" ? "BOXED" : "NONE";
  view.paintShown = boxedOrNone;
  view.dateCaptionsKept = boxedOrNone;
  view.gridShown = boxedOrNone;
  // An empty value tells the form to leave the route list as it is, which is not the same as
  // false, which disables it.
  if (linked) view.routeEnabled.reset();
  return view;
}

RefreshedDates TrackedScreens::refreshdeferredscreencontrols() const {
  const bool hidden = start_.displayMode == "OE-EDIT";
  return {.shown = !hidden, .enabled = !hidden && !isLinked()};
}

// The question comes before the test for a loaded order and only when leaving "D". With no order
// loaded there is nothing to write, and the answer is true.
bool TrackedScreens::changeHandling(std::string_view code) {
  const Session& session = tables_.session();
  const std::string stored = header_ ? trim((*header_)[fspecscrn]) : "";
  if (stored == "D" && code != "D" &&
      !session.prompts().confirm(
          "Special Screen Handling",
          "You are changing Special Screen handling from Deferred.\r\rIf you continue all "
          "Deferred Screen Special Handling Settings will be remmoved.\r\rAre you sure "
          "you want to do this?\r",
          Answer::No)) {
    return false;
  }
  if (!isLoaded()) return true;
  Row& header = *header_;
  // The entry is made while the old code is still at hand. Picking the same handling again logs
  // nothing, but the view below is applied all the same.
  if (stored != code) {
    postwomtranlog(header, {.time = session.clock().now(),
                            .user = session.login().gusername,
                            .text = fmt::format("Deferred Screen Handling - Changed Special Screen Handling "
                                                "from {} to {}",
                                                stored, code)});
  }
  setcontrolview(code, ViewCause::Change);
  for (Row piece : shownPieces()) {
    piece.set(w::fspecscrn, code);
    const std::string key = trim(piece[w::fwkoitm]);
    // Swaps the two-letter suffix: for "D", a key "A123NO" becomes "A123DS". A key shorter than
    // two characters becomes the suffix alone.
    piece.set(w::fwkoitm, key.substr(0, key.size() < 2 ? 0 : key.size() - 2) + keySuffix(code));
  }
  header.set(fspecscrn, code);
  return true;
}

// Sets the header only. The pieces in the copy keep their route until they are copied again or a
// view writes it.
void TrackedScreens::chooseRoute(std::string_view code) {
  if (!header_) return;
  const Session& session = tables_.session();
  header_->set(fscdistrib, code);
  postwomtranlog(*header_, {.time = session.clock().now(),
                            .user = session.login().gusername,
                            .text = fmt::format("Screen Distribution Route set to {}.", trim(code))});
}

void TrackedScreens::tickAll() {
  // Goes by the last click and not by the ticks themselves: after some pieces were ticked by hand,
  // a first click ticks all of them.
  allTicked_ = !allTicked_;
  for (Row piece : shownPieces()) piece.set(w::fcheckbox, allTicked_);
}

bool TrackedScreens::clearEdiData() {
  if (!isLoaded()) return false;
  if (!tables_.session().prompts().confirm("Deferred Screens",
                                           "Delete EDI File Names and EDI Dates from this order?")) {
    return false;
  }
  for (Row piece : shownPieces()) {
    piece.set(w::fedifname, "");
    piece.set(w::fedidate, Date{});
  }
  // The stored pieces lose them too; the close-down stores them.
  for (Row piece : screenRowsOf(tables_, trim((*header_)[fwkorderno]))) {
    piece.set(w::fedifname, "");
    piece.set(w::fedidate, Date{});
  }
  return true;
}

// The order of steps matters: the pieces are checked so that each screen has its row, the delivery
// date is set and stored with them, and the header is then read afresh for the new order. A failed
// store is only logged and does not stop the creation.
bool TrackedScreens::prepareToCreate() {
  checkPieces();
  Row& header = *header_;
  header.set(fsceshp, applydeferredscreenleadtime(tables_.session()));
  if (!updatedskxwds(tables_, header))
    tables_.session().prompts().log("The screen order's delivery date waits to be stored");
  // Replaces the header row but not the working copy, so the ticks that `createSelectedOrder`
  // depends on survive.
  if (alignkxwomkxwot(header[fwkorderno])) return true;
  tables_.session().prompts().tell("Order Header File",
                                   "Could not locate the initial order Header File. Please report this error "
                                   "for resolution");
  return false;
}

void TrackedScreens::createDeferredOrder() {
  const Session& session = tables_.session();
  // Tested first, so that an order that already has its screen order is neither stored again nor
  // given a second one.
  if (isLinked()) {
    session.prompts().tell(
        "Deferred Screens",
        fmt::format("The Deferred Screen Work Order has already been created for Window Work Order {}.\r\r"
                    "The Deferred Screen Work Order number is:   {}\r",
                    trim((*header_)[fwkorderno]), (*header_)[fdsorderno]));
    return;
  }
  if (!isLoaded() || !prepareToCreate()) return;
  const OpenOrder window(tables_, *header_);
  static_cast<void>(createdeferredscreenorder(window, *copy_, ScreenOrderKind::Deferred));
}

void TrackedScreens::createSelectedOrder() {
  const Session& session = tables_.session();
  if (!isLoaded()) return;
  if (!session.prompts().confirm(
          "Screen Processing",
          "This will create a new \"non-deferred\" screen order, based on selected screen "
          "items in the screen detail grid.\rDo you want to continue.",
          Answer::No)) {
    return;
  }
  // Tested before `prepareToCreate`, which stores data; without a tick nothing has been changed
  // yet.
  if (shownPieces().where([](const Row& piece) { return piece[w::fcheckbox]; }).empty()) {
    session.prompts().tell("Screen Order",
                           "You must select at least one item before the screen order can be created.");
    return;
  }
  if (!prepareToCreate()) return;
  const OpenOrder window(tables_, *header_);
  static_cast<void>(createdeferredscreenorder(window, *copy_, ScreenOrderKind::Selected));
}

// The header is read again after the check; an order whose lines are gone fails here just like a
// missing one.
bool TrackedScreens::readyToPrint() {
  if (!isLoaded()) return false;
  checkPieces();
  if (alignkxwomkxwot((*header_)[fwkorderno])) return true;
  tables_.session().prompts().tell(
      "Order Header File", "Could not locate the Header File. Please report this error for resolution");
  return false;
}

void TrackedScreens::closeDown() {
  const Session& session = tables_.session();
  // The header's fields go to the pieces before the last check, and `unload` comes last because
  // this step needs the header.
  if (isLoaded() && !updatedskxwds(tables_, *header_))
    session.prompts().log("The tracked order's delivery waits to be stored with its next save");
  // Runs even when no order is loaded, on the numbers last left in the session.
  if (!validatekxwds(tables_, session.work().gorderarray))
    session.prompts().log("The screen pieces of the tracked order wait to be stored");
  unload();
}

}  // namespace rvde
