/*
 * Keeps an order's special screen handling consistent: the code in fspecscrn decides whether the
 * screens have their own charge, address, dates and route or share those of the order. A change in
 * the list is confirmed where needed, logged, applied to the header and then shown by opening or
 * closing the deferred controls. The tracking form can change the same header and screen rows, so
 * its path stores them separately when the order is not being edited. Creating the screen order is
 * guarded by the order number in fdsorderno.
 */
#include <fmt/core.h>

#include "deferred_screens/screen_order.h"
#include "deferred_screens/screen_tracking.h"
#include "deferred_screens/ui/screen_tracking_form.h"
#include "header_form/header_screen.h"
#include "header_form/other_plant.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde::header_form {
namespace {

void deferScreens(const OpenOrder& order) {
  Row& header = order.header();
  // An amount of 0 counts as not yet set, and the dealer's tax flag comes along only with the
  // dealer's amount. An order already charged 25 keeps both its 25 and its own flag.
  if (const std::optional<Row> dealer = order.dealer(); dealer && header[fdefscramt] == 0) {
    header.set(fdefscramt, (*dealer)[kxdlr::fdefscramt]);
    header.set(fdsdcnotax, (*dealer)[kxdlr::fdsdcnotax]);
  }
  if (header[fscdistrib].empty()) header.set(fscdistrib, header[fdistrib]);
}

// Runs for any code but "D", "B" and blank included. It drops what only deferred screens need and
// gives the screens the order's own dates and route, overwriting what they had.
void sendScreensWithWindows(Row& header) {
  header.set(fdefscramt, 0);
  header.set(fdsdcnotax, false);
  for (const TextField& part : {fscaddr, fsccity, fscstate, fsczip, fscpocnote, fscshipnam})
    header.set(part, "");
  header.set(fsccompl, header[fcompldate]);
  header.set(fsceshp, header[feshpdate]);
  header.set(fscdistrib, header[fdistrib]);
}

bool confirmEndOfDeferral(const OpenOrder& order) {
  // Reads the stored code, so it must be asked before the new one is set. Without screen rows
  // there is nothing to warn about, and the change passes unasked.
  if (order.header()[fspecscrn] != "D" || screenRowsOf(order.tables(), order.number()).empty()) return true;
  return order.session().prompts().confirm(
      "Special Screen Handling",
      "You are changing Special Screen handling from Deferred.\r\rIf you continue all Deferred Screen "
      "Special "
      "Handling Settings will be remmoved.\r\rAre you sure you want to do this?\r");
}

void updatedeferredscreenprompt(HeaderScreen& screen) {
  if (!isPlantWorkOrder(screen.order)) return;
  const Row& header = screen.header();
  const bool isSpecial = codeIn(header[fspecscrn], "D,B");
  // With "D" or "B" and a screen order 5120 the caption reads "Special Screen Handling - 5120";
  // with any other code the number is left out even if the header has one.
  const std::string screenOrder = isSpecial && !header[fdsorderno].empty() ? " - " + header[fdsorderno] : "";
  constexpr Colour kBlue{0, 0, 255};
  constexpr Colour kBlack{0, 0, 0};
  screen.primary.screensCaption.italic(isSpecial)
      .colour(isSpecial ? kBlue : kBlack)
      .setText("Special Screen Handling" + screenOrder);
}

/// Once as the form opens, with the stored code on both sides of its log line, and at every change.
void applyHandling(HeaderScreen& screen, std::string_view code) {
  Row& header = screen.header();
  // Logged before the header is set, since the old code is read from there.
  postwomtranlog(screen.order, fmt::format("Changed Special Screen Handling from {} to {}",
                                           trim(header[fspecscrn]), trim(code)));
  header.set(fspecscrn, code);
  code == "D" ? deferScreens(screen.order) : sendScreensWithWindows(header);
}

void changeHandling(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  Row& header = screen.header();
  const std::string code = page.screenHandling.text();
  // On a refusal the header still says "D". What follows therefore goes by the header and not by
  // the chosen code, so the deferred controls stay open, and the refresh lets the list read the
  // stored code again.
  if (confirmEndOfDeferral(screen.order)) applyHandling(screen, code);

  const bool deferred = header[fspecscrn] == "D";
  for (Control* control :
       std::initializer_list<Control*>{&page.screenCharge, &page.screenChargeUntaxed, &page.screenRoute,
                                       &page.screenContact, &page.screenAddress, &page.screenCity,
                                       &page.screenState, &page.screenZip, &page.createScreenOrder}) {
    control->setEnabled(deferred);
  }
  page.backlogWarning.visible(deferred);
  updatedeferredscreenprompt(screen);
  screen.refresh();
}

}  // namespace

namespace {

/// Outside an edit, what the tracking form changed is stored at once.
void storeUnlessEditing(const OpenOrder& order, bool withHeader) {
  // During an edit the changes stay buffered for the order's own save.
  if (order.state().geditmode) return;
  const Session& session = order.session();
  // The header, when asked for, is staged before the screen rows; if that fails, the rows are not
  // staged either.
  const bool stored = committransaction(session, [&](Transaction& transaction) {
    if (withHeader && !stagebuffereddata(session, transaction, order.tables().headers())) return false;
    return stagebuffereddata(session, transaction, order.tables().screens());
  });
  if (!stored) session.prompts().log("The order's screen pieces wait to be stored with its next save");
}

void trackOrderScreens(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  Login& login = screen.session.login();
  // The login's dealer, the edit mode and the handling code are copied before the tracking form
  // runs. The first two are put back at the end, so a return added in between would leave the
  // session with whatever the form set.
  const std::string dealer = login.gdealerno;
  const bool editing = order.state().geditmode;
  const std::string before = trim(screen.header()[fspecscrn]);

  deletekxwdsrougerecords(order.tables(), order.number());
  // Stores the deletion without the header; after the form the header goes too, because the form
  // may have changed the handling code.
  storeUnlessEditing(order, false);
  processdeferredscreens(
      order.tables(),
      {.orderNumber = trim(order.number()), .callingProgram = "RVDLRPROF", .displayMode = "OE-EDIT"});
  storeUnlessEditing(order, true);
  const std::string after = trim(screen.header()[fspecscrn]);
  // Both sides are trimmed, so a difference in padding alone brings no message.
  if (after != before) {
    screen.prompts().tell(
        "Screen Handling",
        fmt::format("You just changed the Screen Handling Code from \"{}\" to \"{}\". If this "
                    "is not correct then reset Screen Handling to the correct code.",
                    before, after));
  }
  order.state().geditmode = editing;
  login.gdealerno = dealer;
}

void createScreenOrder(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  Row& header = screen.header();
  // A number here means the screen order exists, which keeps a second run from creating another.
  if (!isBlank(header[fdsorderno])) {
    screen.prompts().tell(
        "Deferred Screens",
        fmt::format("The Deferred Screen Work Order has already been created for Window Work Order {}.\r\r"
                    "The Deferred Screen Work Order number is:   {}\r",
                    order.number(), header[fdsorderno]));
    return;
  }
  // A failure is only logged; the screen order is still created from the rows as they stand in the
  // open tables.
  if (!updatedskxwds(order.tables(), header))
    screen.session.prompts().log("The screens' delivery waits to be stored with the order's next save");
  static_cast<void>(createdeferredscreenorder(order, order.tables().screens(), ScreenOrderKind::Deferred));
  // The caption takes the screen order's number from the header, so it is renewed only after the
  // creation.
  updatedeferredscreenprompt(screen);
  readedit(screen);
  screen.refresh();
}

}  // namespace

void openSpecialScreenHandling(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  // Only deferred orders have their screen rows validated, and the session's order list is
  // replaced by this single order for that.
  if (trim(screen.header()[fspecscrn]) == "D") {
    order.session().work().gorderarray = {order.number()};
    if (!validatekxwds(order.tables(), order.session().work().gorderarray))
      order.session().prompts().log("The order's screen pieces wait to be stored with its next save");
  }
  screen.primary.screenHandling.focus();
  if (isPlantWorkOrder(order)) trackOrderScreens(screen);
  // The tracking form may have changed the code behind the list, so it is read again.
  screen.primary.screenHandling.refresh();
}

void connectSpecialScreens(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  // Applied before the list gets its handler, so opening the form never asks for confirmation. For
  // a code other than "D" this also brings the screens' dates and route back in line with the
  // order's at each opening.
  applyHandling(screen, trim(screen.header()[fspecscrn]));
  updatedeferredscreenprompt(screen);
  // The list does not store by itself, since leaving "Deferred" may have to be confirmed.
  page.screenHandling.bind(Binding{[&] { return screen.header().value(fspecscrn); }, {}}).onChange([&] {
    changeHandling(screen);
  });
  page.screenRoute.onChange([&] {
    postwomtranlog(screen.order,
                   fmt::format("Screen Distribution Route set to {}.", screen.header()[fscdistrib]));
  });
  page.screensCaption.onDoubleClick([&] { openSpecialScreenHandling(screen); });
  page.createScreenOrder.onRun([&] { createScreenOrder(screen); });
  // The other order's number is read at the click, so a header replaced in the meantime gives its
  // own.
  page.transferNotice.onClick([&] { openAtOtherPlant(screen.session, screen.header()[fiporderno]); });
}

}  // namespace rvde::header_form
