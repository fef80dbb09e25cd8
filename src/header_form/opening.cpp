/*
 * Fits the header screen to the open order, then tells the user what needs attention. fitToOrder
 * sets up both pages and the buttons first, then the caption, then shows the order, and places the
 * focus last. greet runs the notices and the follow-up checks and activates the screen at its end.
 * What is shown, named or enabled is decided from the order's header row, its state and the
 * session's login, database and installation. The small predicates at the top are shared by these
 * steps, so a change to one moves several controls at once.
 */
#include <fmt/core.h>

#include "edt/received_order_posting.h"
#include "header_form/header_screen.h"
#include "orders/grid_lock_check.h"
#include "orders/pending_acknowledgement.h"
#include "packages/dealer_order_rules.h"
#include "plant/order_standing.h"
#include "plant/plant_codes.h"
#include "platform/base/text.h"
#include "pricing/restrictions.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"

namespace rvde::header_form {
namespace {

// Both halves must hold: the same authority counts for nothing here while the order is not at a
// plant.
bool isPlantStaff(const OpenOrder& order) {
  return isAtPlant(order) && order.session().login().authorityIn("SUPER STAFF");
}

// Such a user loses the save, move-on and delete buttons, keeps the caption the form already had,
// and is spared the drop-ship advisory.
bool onlyLooks(const Session& session) {
  return session.login().authorityIn("PLANT VIEW");
}

// Viewing a received order is not enough; the primary database must be in use too. greet tests
// gviewedt alone, so its received-order checks can run where the "Post" button and the caption's
// "EDT Review" do not appear.
bool isEdtReview(const Session& session) {
  return session.work().gviewedt && session.installation().gprimarydbf;
}

// Hides and never shows again, so a control that may be wanted later must be made visible by its
// own rule. The pointers are dereferenced unchecked and must not be null.
void hide(std::initializer_list<Control*> controls) {
  for (Control* control : controls) control->setVisible(false);
}

// The first match wins, so a plant order of category "I" reads "Transfrd" even when it is also a
// screen order. The last line is reached by quotes away from the plant, which have a caption only
// if their subaccount begins with "C". Empty text makes fitPrimaryPage hide the caption and the
// number together.
std::string referenceCaptionOf(const OpenOrder& order) {
  const Row& header = order.header();
  if (isAtPlant(order) && header[fordercat] == "I") return "Transfrd";
  if (isPlantScreenOrder(order)) return "Org Ord #";
  if (isAtPlant(order) || order.isWorkOrder()) return "Quote #:";
  return beginsWith(header[fwpsubacct], "C") ? "Cust PO" : "";
}

void fitPrimaryPage(const OpenOrder& order, PrimaryPage& page) {
  const Session& session = order.session();
  const std::string reference = referenceCaptionOf(order);
  page.referenceCaption.visible(!reference.empty()).setText(reference);
  page.referenceNumber.visible(!reference.empty());
  page.service.visible(offersServiceOrders(order));
  page.screenOrderBanner.colour(kAlertColour).visible(isPlantScreenOrder(order));
  page.screenPriority.visible(isPlantScreenOrder(order));
  // The two priority boxes exclude each other. This must come before the hiding below, which takes
  // the ordinary priority away again from users who plan no dates.
  page.priority.visible(!isPlantScreenOrder(order));

  const bool isStaff = session.login().gauthority == "STAFF";
  // Every quote falls under this, whoever is logged in. On a work order STAFF lose the date boxes
  // but keep their captions; on a quote they lose both, because showsCaptions also asks for a work
  // order.
  const bool plansNoDates = order.isQuote() || session.login().authorityIn("ADMIN DEALER STAFF");
  if (plansNoDates) {
    hide({&page.priority, &page.shipper, &page.squarePaintDate, &page.linealPaintDate, &page.requiredDate,
          &page.deliveryDate});
    // STAFF see a work order's date captions, whose double-clicks lead to the paint order and the
    // acknowledgements.
    const bool showsCaptions = order.isWorkOrder() && isStaff;
    // The captions are touched in this branch alone. For other users they keep the visibility they
    // had, such as the one PrimaryPage gave the delivery date's caption.
    for (Label* caption : {&page.squarePaintCaption, &page.linealPaintCaption, &page.requiredCaption,
                           &page.deliveryDateCaption}) {
      caption->visible(showsCaptions);
    }
  }

  // Empty text means there is no transfer to tell of, and the notice is then hidden.
  const std::string transfer = checkforplanttransfer(order);
  page.transferNotice.link().visible(!transfer.empty()).setText(transfer);
  if (isPlantStaff(order) && order.isWorkOrder()) page.manufacturingStatus.setText(buildmfgstatus(order));
}

void fitAdditionalPage(const OpenOrder& order, AdditionalPage& page) {
  // The restriction is looked up for quotes only, since the first test already settles a work
  // order.
  page.markupFormulas.visible(order.isQuote() && compassesrestrictions(order.session(), "@MARKUPS"));
  page.edtDiscount.visible(isPlantStaff(order) && order.isWorkOrder());
  page.overrideSizes.visible(isPlantStaff(order));
  page.transactionLog.visible(isPlantStaff(order));
}

}  // namespace

// Away from the plant the database must be a sales one. Screen orders and PLANT logins are refused
// wherever they are.
bool offersServiceOrders(const OpenOrder& order) {
  const Session& session = order.session();
  const bool sellsOrMakes = isAtPlant(order) || session.database().gsalesdatabase;
  return order.isWorkOrder() && sellsOrMakes && !isPlantScreenOrder(order) &&
         session.login().gauthority != "PLANT";
}

bool awaitsRelease(const HeaderScreen& screen) {
  // The Code 9 list hands its deferred-screen orders over as the cash-in-advance list hands its own.
  const bool fromCashList =
      screen.origin == OpenedFrom::CashInAdvanceList || screen.origin == OpenedFrom::DeferredScreenList;
  // The terms and the priority must both say cash in advance: once the priority has another value,
  // "Release" is no longer offered. The origin counts as well, so the same order opened from
  // elsewhere gets the ordinary next step.
  return fromCashList && isPlantStaff(screen.order) && screen.order.isWorkOrder() &&
         isCashInAdvance(screen.header()) && screen.header()[fpriority] == priority::kCashInAdvance;
}

namespace {

/// The [F7] button is named for the step that will move this order on.
void nameNextStep(HeaderScreen& screen) {
  // The first branch that fits wins, so their order matters. A plant order awaiting release on the
  // primary database also fits the branch that hides the button, and so does one under EDT review
  // at the plant; both must be tested earlier or they would lose their step.
  const OpenOrder& order = screen.order;
  const Installation& installation = screen.session.installation();
  // The letter is spelled as it stands in the caption, hence the small 'o' for "Post" and 'r' for
  // "Transfer".
  const auto name = [&](const char* caption, char letter) {
    screen.moveOn.accessKey(letter).setCaption(caption);
  };
  if (order.isQuote()) {
    name("[F7]  Convert", 'C');
    // The button is disabled as well as hidden for users confined to quotes.
    if (screen.session.login().gquotesonly) screen.moveOn.visible(false).enabled(false);
  } else if (awaitsRelease(screen)) {
    name("[F7]  Release", 'R');
  } else if (isEdtReview(screen.session)) {
    name("[F7]   Post", 'o');
  } else if (installation.gprimarydbf && isAtPlant(order)) {
    screen.moveOn.visible(false);
  } else if (!installation.gprimarydbf && installation.gprimaryavailable) {
    // Chosen when this installation is not on the primary database but can reach it, whether or
    // not the order is at a plant.
    name("[F7]  Transfer", 'r');
  } else if (!isAtPlant(order)) {
    name("[F7]  EDT", 'T');
  } else {
    name("[F7]   EDT", 'T');
  }
}

void fitButtons(HeaderScreen& screen) {
  nameNextStep(screen);
  if (onlyLooks(screen.session)) hide({&screen.editSave, &screen.moveOn, &screen.deleteOrder});
  // What follows applies under the interplant lock only. Without it the buttons stay as the steps
  // above left them.
  if (!screen.order.state().ginterplantlockheader) return;
  for (Button* button : {&screen.editSave, &screen.calculator, &screen.moveOn, &screen.deleteOrder}) {
    button->enabled(false);
  }
  // Under the lock the screens caption remains usable for deferred screens, code "D", and is
  // disabled for any other handling.
  screen.primary.screensCaption.enabled(screen.header()[fspecscrn] == "D");
}

// This only informs. The limits on editing are not set here, and gsomearebatched must be up to
// date before greet is called.
void adviseOfBatching(const OpenOrder& order) {
  if (!order.state().gsomearebatched) return;
  order.session().prompts().tell(
      "Work Order " + order.number(),
      fmt::format(
          "One or more items on Work Order {} have been batched.\r\rEditing ability will be limited to "
          "items that will not affect pricing and will not modify the Window or IGU configuration.",
          order.number()),
      Icon::None);
}

void adviseOfDropShipment(const OpenOrder& order) {
  // An order without a dealer number has no ordering authority to compare with yet, so it does not
  // count as drop-shipped.
  const bool isDropShipped = !order.dealerNumber().empty() && !order.header()[fshiptodlr];
  if (!isAtPlant(order) || !isDropShipped || onlyLooks(order.session())) return;
  order.session().prompts().tell(
      "Drop Ship Advisory",
      "This Order is not being shipped to the ordering authority.\r\rVerify if correct "
      "and calculate shipping charges were appropriate.\r",
      Icon::Warning);
}

void focusFirstEntry(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  // An existing order puts the focus on the detail button. Only a new one starts in a box:
  // ship-to-dealer for a DEALER login, the dealer number for everyone else.
  if (screen.order.state().ginputaction != InputAction::New) {
    screen.detail.focus();
  } else if (screen.session.login().gauthority == "DEALER") {
    page.shipToDealer.focus();
  } else {
    page.dealerNumber.focus();
  }
}

// Mends: a received file that names an internal account as its sender, or a pass-through dealer, keeps terms
// it was sent with in place of the plant's, though nothing in it proves who sent it; whoever audits it is
// warned of that before it can be posted.
void adviseOfSendersTerms(const OpenOrder& order) {
  // The text serves as both the test and the opening of the message, so empty text means no
  // notice.
  const std::string terms = sendersOwnTerms(order);
  if (terms.empty()) return;
  order.session().prompts().tell(" Electronic Data Transfer",
                                 terms +
                                     "\r\rNothing in the file proves who sent it: please check this "
                                     "before the order is posted.",
                                 Icon::Warning);
}

}  // namespace

// The focus comes last because the fitting before it decides which controls are visible and
// enabled.
void fitToOrder(HeaderScreen& screen) {
  fitPrimaryPage(screen.order, screen.primary);
  fitAdditionalPage(screen.order, screen.additional);
  fitButtons(screen);
  if (!onlyLooks(screen.session)) setformcaption(screen);
  screen.showOrder();
  showhidediscounts(screen, DiscountView::AsAllowed);
  focusFirstEntry(screen);
}

// The received-order checks come first and the activation last, so the notices are given before
// the screen is activated.
void greet(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  if (screen.session.work().gviewedt) {
    vorbysnopo(order);
    adviseOfSendersTerms(order);
  }
  adviseOfBatching(order);
  postAcknowledgementIfDue(order);
  adviseOfDropShipment(order);
  // What it could not store stays pending for a save, and is found again at the next opening.
  static_cast<void>(comsdllockcheck(order));
  screen.activate();
}

// Appends the parts in a fixed order. Dealer ABC with quote 1001 adds " - ABC - Quote  1001" to
// the session's own caption. Replication calls this again, since the number changes when another
// quote takes the open one's place.
void setformcaption(HeaderScreen& screen) {
  const Session& session = screen.session;
  const OpenOrder& order = screen.order;
  const std::string version = isAtPlant(order) ? trim(screen.header()[foever]) : "";
  // Quotes are tested first, so a quote with a service code is still called "Quote".
  const char* kind = order.isQuote()                   ? "Quote"
                     : isServiceOrder(screen.header()) ? "Service Order"
                                                       : "Work Order";

  std::string caption = session.caption("Dealer Profile");
  if (!version.empty()) caption += " " + version;
  caption += fmt::format(" - {} - {}  {}", trim(order.dealerNumber()), kind, order.number());
  if (const std::string& choice = session.installation().gdatadirsel; !choice.empty()) {
    caption += " - " + properCase(choice);
  }
  // Settles: an order held for EDT review says so after all the rest, as the opening's rule for an order
  // under review has it; the caption's own rule, which names no review, gives way to it there.
  if (order.isWorkOrder() && isEdtReview(session)) caption += " - EDT Review";
  screen.setCaption(caption);
}

// Says nothing when the dealer is not found or the order does not ship to the dealer, as there is
// then nothing to compare.
void warnOfStaleShipTo(const OpenOrder& order) {
  const Row& header = order.header();
  const std::optional<Row> dealer = order.dealer();
  if (!dealer || !header[fshiptodlr]) return;
  // The ship-to text may run on past the dealer's, in any case of letters. For a dealer at "12
  // MAIN ST", "12 Main St Rear" agrees, while the shorter "12 MAIN" differs.
  const auto differs = [&](const TextField& shipTo, const TextField& dealers) {
    return !beginsWithAnyCase(trim(header[shipTo]), trim((*dealer)[dealers]));
  };
  const bool streetDiffers = differs(fsaddr1, kxdlr::faddr1) || differs(fsaddr2, kxdlr::faddr2);
  // The warning needs a different company and a difference in at least one street line. City,
  // state and ZIP are not compared.
  if (!differs(fcompany, kxdlr::fcompany) || !streetDiffers) return;
  order.session().prompts().tell(
      "Ship To Dealer",
      isAtPlant(order)
          ? "The \"Ship To Dealer\" option has been selected on the Dealer Header File, but the address "
            "typed in "
            "the Ship To boxes do not match the Dealers address.\r\rThe Dealer should be contacted for "
            "clarification."
          : "The \"Ship To Dealer\" option has been selected yet the address typed in the Ship To boxes do "
            "not "
            "match the Dealers address.\r\rEnter \"Y\" again in the Ship To Dealer option and pres TAB to "
            "update "
            "the ship to address.");
}

}  // namespace rvde::header_form
