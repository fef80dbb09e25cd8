/*
 * Drives rvdlrprof through whole sessions at a dealer's, a plant's and a sales office's desk:
 * opening, editing, saving, converting, replicating, releasing and deleting orders. A test usually
 * stores an order, opens it through the fixture, works the form as a user would and then reads the
 * tables afresh, so that what was saved is told apart from what is merely in hand. Further
 * workstations on the same installation show who holds an order's lock. The derived fixtures set
 * the kind of desk and the state in which a test begins.
 */
#include "header_form/header_form.h"

#include <gmock/gmock.h>

#include "deferred_screens/screen_tracking.h"
#include "orders/edit_session.h"
#include "orders/new_order.h"
#include "orders/order_opening.h"
#include "orders/ui/order_lookup.h"
#include "platform/base/text.h"
#include "schema/dealer_lists.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/settings_tables.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_output.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "session/work_in_hand.h"
#include "session/workstation_identity.h"
#include "support/failing_writes.h"
#include "support/sample_installation.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// kind and number name the order under test. store and openNew set them, and open, findStored,
// stored and isLocked go by them, so a test that assigns number looks at another order from then
// on.
class HeaderJourney : public testing::Test {
 protected:
  explicit HeaderJourney(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {
    // Puts the desk's messages on the user's screen, where they stay until the test answers them;
    // a message left unanswered is seen by the next user.message().
    desk.prompts.screen = &user.prompts();
  }
  // The form uses desk, newOrder and order, which are all destroyed before user because they are
  // declared after it. It has to be stopped while they still exist.
  ~HeaderJourney() override { user.stop(); }

  /// A stored order with one priced window, as its dealer's defaults make it.
  void store(OrderKind orderKind, std::string_view dealer = "DEMO",
             const std::function<void(const OpenOrder&)>& change = {}) {
    kind = orderKind;
    const OpenOrder& made = desk.newOrder(kind, dealer);
    // The dealer's defaults come first, as the tax code, the price and the plant are set over
    // them.
    comnewwom(made, *made.dealer());
    made.header().set(ftaxcode, "2717");
    Row line = desk.addLine(made);
    line.set(fretail, 400);
    // The line is made where its header says. A test of another plant's order has to change both.
    line.set(fmfgplant, made.header()[fmfgplant]);
    // Last before the save, so that a test can override whatever the defaults and the lines above
    // have set.
    if (change) change(made);
    desk.save(made);
    number = made.number();
  }

  void open(OpenedFrom origin = OpenedFrom::Lookup) {
    // Each opening loads the order from the tables again, and order points at that copy; changes
    // left unsaved in an earlier form are not in it.
    order = &desk.openOrder(kind, number);
    user.start([this, origin] { rvdlrprof(*order, origin); });
  }

  void openNew(OrderKind orderKind) {
    kind = orderKind;
    // emplace destroys the order of an earlier call, so the form of that one must have ended.
    // order then points into newOrder and stays valid until the next call.
    order = &newOrder.emplace(startNewOrder(desk.tables(kind)));
    number = order->number();
    user.start([this] { rvdlrprof(*order); });
  }

  // Opens the tables anew at each call and so answers what is stored, not what the form has in
  // hand. Empty means that no such order is stored, which is how the tests see a deletion.
  std::optional<Row> findStored() { return OrderTables::open(desk.session, kind).header(number); }
  Row stored() { return findStored().value(); }
  // Reads the dealer through the order and dereferences the result unasked, so the order must have
  // a dealer. When the order changes its dealer, this follows to the new one.
  Decimal balance() { return (*order->dealer())[kxdlr::fcurorder]; }

  // Tries to take the lock itself through tables of its own: a refusal means that it is held, be
  // it by the form under test or by another desk. The order must be stored, as its header is
  // dereferenced without a check.
  bool isLocked() {
    const OrderTables tables = OrderTables::open(desk.session, kind);
    Row header = *tables.header(number);
    return !tables.headers().lock(header);
  }

  User user;
  Workstation desk;
  OrderKind kind = OrderKind::Quote;
  std::string number;
  std::optional<OpenOrder> newOrder;
  OpenOrder* order = nullptr;
};

/// A dealer's user has no routes to choose from, neither for the windows nor for screens sent later.
TEST_F(HeaderJourney, ADealersOrderShowsNoRoutes) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    // Deferred screens and two stored routes give the form something to clear: the blanks read
    // from the header after the opening are its work and not the starting state.
    made.header().set(fspecscrn, "D");
    made.header().set(fdistrib, "SND");
    made.header().set(fscdistrib, "NTH");
  });
  open();
  EXPECT_EQ(order->header()[fdistrib], "");
  EXPECT_EQ(order->header()[fscdistrib], "");
  EXPECT_TRUE(user.rows("Screen Route").empty());
}

class PlantHeaderJourney : public HeaderJourney {
 protected:
  PlantHeaderJourney() : HeaderJourney(sample::Kind::Plant) {
    // These tests run on the plant's primary database; the one that checks the work off the
    // primary turns this off again before it opens its order.
    desk.session.installation().gprimarydbf = true;
  }

  // The two dates that schedule an order when both are given: saved with them, an ordinary order
  // gets priority 2, while a cash-in-advance order has them taken out again.
  void typeDates() {
    user.fill("Reqrd Date", "03/24/2026");
    user.fill("Est Del. Dt", "03/26/2026");
  }
};

TEST_F(HeaderJourney, ANewQuoteForAJobSiteIsSavedAndAFurtherEditIsDropped) {
  openNew(OrderKind::Quote);
  user.press(Key::F9);
  // Without a dealer F9 is answered by this request, and the dealer box remains in reach for the
  // next step.
  user.answer("Dealer Code");
  user.fill("Dealer", "demo");
  EXPECT_EQ(user.text("Billing Address"), "HARBORVIEW WINDOW & DOOR");
  EXPECT_FALSE(user.canUse("Ship-to Address"));

  // N empties the ship-to company and frees the address for typing. The typed address in turn
  // brings up the delivery request, whose markup of 25 is looked for in the stored quote after the
  // exit.
  user.fill("Ship to Dealer", "N");
  EXPECT_EQ(user.text("Ship-to Company"), "");
  user.fill("Ship-to Address", "9 mill lane");
  EXPECT_EQ(user.frontForm(), "Local Delivery Request");
  user.shot("header_delivery_request");
  user.fill("Markup", "25");
  user.click("Ok");
  EXPECT_EQ(user.text("Delivery Amount"), "350.00");
  user.shot("header_quote");

  user.press(Key::F9);
  EXPECT_EQ(user.focused(), "Job P.O. #");
  user.fill("Dealer Note 1", "Call first");
  user.type("Job Name", "mill house");
  user.shot("header_quote_additional");
  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(stored()[fdelchgmup], 25);

  open();
  EXPECT_THAT(user.frontForm(), StartsWith("Dealer Profile - DEMO - Quote  " + number));
  EXPECT_EQ(user.text("Ship-to Address"), "9 MILL LANE");
  // The same address could be typed while the quote was new; on a stored quote it is closed until
  // F5 starts an edit.
  EXPECT_FALSE(user.canUse("Ship-to Address"));
  user.press(Key::F9);
  user.press(Key::F5);
  EXPECT_EQ(user.focused(), "Job Name");
  user.fill("Dealer Note 1", "Never call");
  user.type("Job Name", "other");
  user.press(Key::F12);
  // Cancel stays in the edit and keeps its lock. The No after the second way out drops both
  // changes: the job name of the quote, and the note, which is stored with the dealer and would
  // otherwise show up on that dealer's other orders.
  user.answer(" Save Changes", Answer::Cancel);
  EXPECT_TRUE(isLocked());
  user.press(Key::Escape);
  user.answer(" Save Changes", Answer::No);
  EXPECT_EQ(stored()[fjobname], "MILL HOUSE");
  EXPECT_EQ((*order->dealer())[kxdlr::fmsg1], "Call first");
  // The closing is logged although the changes themselves were dropped.
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Closed Work Order Master File."));
  EXPECT_FALSE(isLocked());
}

TEST_F(HeaderJourney, ANewOrderThatIsNotSavedLeavesNothing) {
  // Without a dealer there is nothing to ask about, and F12 ends the form at once. The second
  // round enters a dealer, so the exit asks, and No leaves just as little behind.
  openNew(OrderKind::Quote);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(findStored());

  openNew(OrderKind::Quote);
  user.fill("Dealer", "DEMO");
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::No);
  EXPECT_FALSE(findStored());
}

TEST_F(HeaderJourney, AConvertedQuoteLeadsThroughTheLookupToItsWorkOrder) {
  store(OrderKind::Quote);
  user.start([this] {
    // The lookup runs once for quotes and once for work orders. After the Yes to opening the new
    // order, the work order comes up without its number being typed.
    for (const OrderKind each : {OrderKind::Quote, OrderKind::WorkOrder}) {
      desk.session.work().gdoctype = each;
      rvnewedit(desk.session, [](OpenOrder& opened, OpenedFrom origin) { rvdlrprof(opened, origin); });
    }
  });
  user.type(number);
  user.press(Key::Enter);
  user.press(Key::F7);
  user.answer("Convert Quote #", Answer::Yes);
  const std::string converted = user.answer("has been successfully converted", Answer::Yes);
  // The quote keeps the work order's number in frefno with its padding. The message shows it
  // trimmed, the form's caption as it is stored.
  const std::string workOrder = trim(stored()[frefno]);
  EXPECT_EQ(converted, "Quote number " + number +
                           " has been successfully converted\rto a Work Order.\r\rThe new Primary Work Order "
                           "Number is:  " +
                           workOrder + "\r\rDo you want to open Work Order " + workOrder + " now?\r");
  EXPECT_THAT(user.frontForm(), HasSubstr("DEMO - Work Order  " + stored()[frefno]));
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Converted Quote to WO# "));
  user.shot("header_work_order");
}

// Through the save of [F7], and through the conversion up to its log line, another desk that tries to edit
// the quote is told that it is locked.
TEST_F(HeaderJourney, AQuoteIsHeldThroughItsSaveAndItsConversionToItsLogLine) {
  store(OrderKind::Quote);
  open();
  Workstation other = desk.another();
  std::vector<EditStart> tries;
  // At each notice of the desk under test the other desk loads the quote and tries to edit it.
  // Should that ever succeed, it adds a line and saves, so a gap in the lock shows twice: as
  // Started among the tries and as a second line in the work order counted below.
  desk.prompts.onNotice = [&](std::string_view) {
    const OpenOrder& theirs = other.openOrder(OrderKind::Quote, number);
    tries.push_back(beginEdit(theirs, EditingForm::Header));
    if (tries.back() != EditStart::Started) return;
    other.addLine(theirs);
    static_cast<void>(saveOrder(theirs, {}));
  };
  user.press(Key::F7);
  user.answer("Convert Quote #", Answer::Yes);
  user.answer("has been successfully converted", Answer::No);
  // The hook refers to locals of this test, so it is taken off as soon as the conversion is
  // through and cannot add to tries while they are judged.
  desk.prompts.onNotice = {};

  // Each is also satisfied by an empty list, so Contains is needed to prove that there was a
  // notice at which the other desk tried.
  EXPECT_THAT(tries, testing::Contains(EditStart::Locked));
  EXPECT_THAT(tries, testing::Each(EditStart::Locked));
  const OrderTables workOrders = OrderTables::open(desk.session, OrderKind::WorkOrder);
  EXPECT_EQ(workOrders.linesOf(workOrders.header(stored()[frefno]).value()).count(), 1);
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Converted Quote to WO# "));
  EXPECT_FALSE(isLocked());
}

// The log line of the conversion is stored, still under the quote's lock, once the user has said whether to
// open the new work order.
TEST_F(HeaderJourney, TheConversionIsLoggedAfterTheQuestionOfOpeningTheWorkOrder) {
  store(OrderKind::Quote);
  open();
  Workstation other = desk.another();
  user.press(Key::F7);
  user.answer("Convert Quote #", Answer::Yes);
  ASSERT_THAT(user.message()->text, HasSubstr("has been successfully converted"));
  EXPECT_THAT(stored()[ftranlog], Not(HasSubstr("Converted Quote to WO# ")));
  EXPECT_EQ(beginEdit(other.openOrder(OrderKind::Quote, number), EditingForm::Header), EditStart::Locked);
  // The log line waits for the answer, whichever it is: No brings it here as Yes does when the
  // user goes on to the work order.
  user.answer("has been successfully converted", Answer::No);
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Converted Quote to WO# "));
  EXPECT_FALSE(isLocked());
}

// A save that the order's checks refuse ends [F7] there: the edit stays in hand, and the order is neither
// selected for EDT nor sent.
TEST_F(HeaderJourney, F7AfterARefusedSaveGoesNoFurther) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    // This model with 0 in fig_lites makes the form ask about dual glazing, once when the edit
    // starts and again when it is saved.
    made.lines().first()->set(fmodelno, "6121");
    made.lines().first()->set(fig_lites, 0);
  });
  open();
  const std::string jobBefore = stored()[fjobname];
  user.press(Key::F5);
  // Yes to this question lets the edit start. The same question comes back at the save that F7
  // begins, and the No given there is what refuses it.
  user.answer("Dual Glaze IGU's", Answer::Yes);
  user.press(Key::F9);
  user.fill("Job Name", "Lake House");
  user.press(Key::F7);
  user.answer("Dual Glaze IGU's", Answer::No);
  user.answer("You will need to change the dual glaze");
  // No message is left open, so F7 has not gone on to its question about the data transfer.
  EXPECT_FALSE(user.message().has_value());
  EXPECT_TRUE(order->state().geditmode);
  EXPECT_FALSE(stored()[fedt]);
  EXPECT_EQ(stored()[fjobname], jobBefore);
}

TEST_F(HeaderJourney, TheLinesAndThePrintDialogLeadBackToTheHeader) {
  store(OrderKind::Quote);
  open();
  const std::string header = user.frontForm();
  user.press(Key::F4);
  EXPECT_NE(user.frontForm(), header);
  // The edit is started from the lines and is still on after the return, which is why the header's
  // Save can be used.
  user.press(Key::F5);
  user.press(Key::F12);
  EXPECT_EQ(user.frontForm(), header);
  EXPECT_TRUE(user.canUse("Save"));

  user.press(Key::F8);
  EXPECT_NE(user.frontForm(), header);
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), header);
  // Leaving the print dialog by Escape must not leave its print directory behind.
  EXPECT_FALSE(exists(order->output().gprintdirectory));
}

/// The save of the lines leaves the header in view, where the box last used is read-only.
TEST_F(HeaderJourney, AfterTheLinesAreSavedTheFocusWaitsOnTheWayBackToThem) {
  store(OrderKind::Quote);
  open();
  user.press(Key::F5);
  user.press(Key::F9);
  user.fill("Job Name and Address", "Lake House");
  const std::string header = user.frontForm();
  // F4 leads to the lines with the edit still on, and F5 there saves and ends it. The job box,
  // which had the focus before, is therefore closed on the return, and the focus has to stand
  // elsewhere.
  user.press(Key::F4);
  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_EQ(user.frontForm(), header);
  EXPECT_FALSE(user.canUse("Job Name and Address"));
  EXPECT_EQ(user.focused(), "Detail");
  user.press(Key::Enter);
  EXPECT_NE(user.frontForm(), header);
}

TEST_F(HeaderJourney, AnOrderMadeForSendingByHandOffersItsEdtReset) {
  // With this method F7 ends in a box about sending by hand instead of a transfer, and the order
  // is stamped MANUAL EMAIL. The reset is then shown, though it was not before.
  desk.session.database().gcompmeth = "manual";
  store(OrderKind::WorkOrder);
  open();
  EXPECT_FALSE(user.sees("Reset EDT Status"));
  user.press(Key::F7);
  user.answer("has been selected for Electronic Data Transfer", Answer::Yes);
  ASSERT_EQ(user.frontForm(), trim(desk.session.caption("System Message")));
  user.press(Key::Enter);
  EXPECT_EQ(stored()[fedtstamp], "MANUAL EMAIL");
  user.press(Key::F9);
  EXPECT_TRUE(user.sees("Reset EDT Status"));
  EXPECT_FALSE(user.canUse("Reset EDT Status")) << "the header is not being edited";
}

TEST_F(HeaderJourney, AManualSendMadeAgainOffersTheEdtResetToo) {
  desk.session.database().gcompmeth = "manual";
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    made.header().set(fedt, true);
    // The order already carries the stamp of a manual send, yet its reset is not shown on opening.
    // It appears once the order has been sent again.
    made.header().set(fedtstamp, "MANUAL EMAIL");
    made.header().set(fedtstatus, "ORDER CREATED03/01/2026 09:00:00 AM");
  });
  open();
  user.press(Key::F9);
  EXPECT_FALSE(user.sees("Reset EDT Status"));
  user.press(Key::F7);
  // No to the first question does not end F7: a second one follows, and its Yes sends the order
  // again.
  user.answer(" Already Selected for EDT!", Answer::No);
  user.answer(" Electronic Data Transfer", Answer::Yes);
  ASSERT_EQ(user.frontForm(), "System Message");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Reset EDT Status"));
}

// An inactive dealer typed at a dealer's desk is refused as it stands: no search opens, nothing is said, and
// the header is left without a dealer.
TEST_F(HeaderJourney, AnInactiveDealerTypedAtADealersDeskIsRefusedWithoutASearch) {
  openNew(OrderKind::Quote);
  // At a plant the same entry is answered by a message, as the test of the exempt address shows;
  // here the box is left without a word and the order without a dealer.
  user.fill("Dealer", "INACTIVE");
  EXPECT_THAT(user.frontForm(), StartsWith("Dealer Profile"));
  EXPECT_EQ(order->dealerNumber(), "");
}

TEST_F(HeaderJourney, TheDealerLabelSearchesNearTheOrdersDealerAndOnlyInAnEdit) {
  store(OrderKind::Quote);
  desk.session.login().gdealerno = "DEMO";
  open();
  user.clickLabel("[F2]  Dealer:");
  EXPECT_THAT(user.frontForm(), StartsWith("Dealer Profile")) << "nothing is searched outside an edit";
  user.press(Key::F5);
  // type leaves EXEMPT in the box without leaving the box, so the order still has DEMO. The search
  // opens there, and giving it up does not let the half-entered dealer through.
  user.type("Dealer", "EXEMPT");
  user.clickLabel("[F2]  Dealer:");
  ASSERT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  EXPECT_EQ(user.text("dealers"), "DEMO");
  user.press(Key::Escape);
  EXPECT_EQ(order->dealerNumber(), "DEMO");
}

TEST_F(HeaderJourney, KeysGiveNoRightsThatTheButtonsWithhold) {
  store(OrderKind::Quote);
  desk.logIn("DEMO", "VIEW");
  open();
  // A key does not pass through its button, so a button that is hidden from this user says nothing
  // about what the key may do; the right must be checked behind the key as well.
  for (const Key key : {Key::F5, Key::F6, Key::F7, Key::F10, Key::F11}) {
    user.press(key);
    // The calculator asks, as for anyone; its edit is then refused by the right to edit.
    if (key == Key::F6) user.answer("Calculator", Answer::Yes);
  }
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_FALSE(user.has("Edit"));
  user.press(Key::F12);

  desk.logIn("DEMO", "DEALER");
  desk.session.login().gquotesonly = true;
  open();
  user.press(Key::F7);
  user.press(Key::F9);
  EXPECT_FALSE(user.has("3000"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// Changes left outside edit mode and stored by the Yes of the exit question carry this desk's stamp, which
// tells a desk that opened the order before that it was saved since, so it cannot write its older copy over
// them unwarned.
TEST_F(HeaderJourney, YesOnLeavingOutsideEditModeStoresTheChangesUnderThisDesksStamp) {
  store(OrderKind::Quote);
  const DateTime before = stored()[flastedit];
  // Gives this save a time that can be told from that of the store: flastedit has to come out
  // later than before.
  desk.clock.set(DateTime(Date(2026, 3, 10), 9, 45));
  open();
  // As a quote repriced outside edit mode leaves it.
  order->header().set(fjobname, "REPRICED");
  // The change above did not go through a box, so the mark that there is something to save is set
  // along with it; F12 then asks its question outside edit mode.
  order->state().gdirtydata = true;
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::Yes);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(stored()[fjobname], "REPRICED");
  EXPECT_THAT(stored()[ftranlog],
              HasSubstr("Saved Changes and endded Work Order Detail editing session. Edit Mode is now Off."));
  EXPECT_GT(stored()[flastedit], before);
  // The identity is put into the field's width before it is compared, as the stored text has that
  // width, and the trailing blanks are then dropped on both sides.
  EXPECT_EQ(trim(stored()[fmachuser]), trim(fmachuser.padded(workstationIdentity())));
  EXPECT_FALSE(isLocked());
}

TEST_F(HeaderJourney, F7OfAUserKeptToQuotesSavesAndTurnsThePageButConvertsNothing) {
  store(OrderKind::Quote);
  desk.session.login().gquotesonly = true;
  open();
  user.press(Key::F5);
  ASSERT_TRUE(order->state().geditmode);
  user.type("Replicate Note", "AS BEFORE");
  user.press(Key::F7);
  EXPECT_FALSE(user.message().has_value()) << "no conversion is offered";
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_EQ(trim(stored()[frepnotes]), "AS BEFORE");
  EXPECT_TRUE(user.has("Job Name"));
  // Counts the whole table of work orders, in which this test has stored nothing, so a converted
  // quote could not hide under another number.
  EXPECT_EQ(OrderTables::open(desk.session, OrderKind::WorkOrder).headers().rows().count(), 0);
}

TEST_F(HeaderJourney, AViewUserIsAskedForTheDealerBeforeTheKeysThatNeedTheRightToChange) {
  desk.logIn("DEMO", "VIEW");
  openNew(OrderKind::Quote);
  // The missing dealer comes before the missing right: the VIEW user gets the same request for
  // each of the three keys and nothing after it.
  for (const Key key : {Key::F7, Key::F10, Key::F11}) {
    user.press(key);
    EXPECT_EQ(user.answer("Dealer Code"),
              "No Dealer Code is entered. Please enter a Dealer Code to continute")
        << static_cast<int>(key);
  }
  EXPECT_FALSE(user.message().has_value());
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(HeaderJourney, TheCalculatorKeyAsksNoDealerForAQuoteOfAUserKeptToQuotes) {
  for (const bool keptToQuotes : {false, true}) {
    // The two rounds differ in this switch alone. Without it F6 on a quote that has no dealer asks
    // for one, with it F6 stays silent.
    desk.session.login().gquotesonly = keptToQuotes;
    openNew(OrderKind::Quote);
    user.press(Key::F6);
    EXPECT_EQ(user.message().has_value(), !keptToQuotes) << keptToQuotes;
    if (!keptToQuotes) user.answer("Dealer Code");
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST_F(HeaderJourney, TheCalculatorButtonAsksAUserKeptToQuotesAsAnyOther) {
  store(OrderKind::Quote);
  desk.session.login().gquotesonly = true;
  open();
  user.click("Calculator");
  // The button offers the edit to a user kept to quotes like to others; No must then leave the
  // order out of edit mode.
  EXPECT_THAT(user.answer("Calculator", Answer::No), HasSubstr("Do you want to enter Edit Mode"));
  EXPECT_FALSE(order->state().geditmode);
}

TEST_F(HeaderJourney, AnotherAccountsOrderIsRefusedWithTwoLogLines) {
  // The mark is set before the refused opening, so that finding it still set afterwards shows that
  // the refusal did not touch it.
  store(OrderKind::Quote, "EXEMPT", [](const OpenOrder& made) { made.header().set(fackreq, true); });
  open();
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(memoLines(stored()[ftranlog]).size(), 2);
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Improper authority. Request Rejected."));
  EXPECT_TRUE(stored()[fackreq]);
}

TEST_F(HeaderJourney, AnUnknownAuthorityOpensNothingButLeavesTheOpeningInTheLog) {
  store(OrderKind::Quote);
  // An authority that the form does not know ends it without a message, so the log line is the
  // sole trace of the attempt.
  desk.session.login().gauthority = "OWNER";
  open();
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(user.message().has_value());
  const std::vector<std::string> log = memoLines(stored()[ftranlog]);
  ASSERT_EQ(log.size(), 1);
  EXPECT_THAT(log[0], HasSubstr("Opened Work Order Master File. Edit Mode is Off."));
}

class SalesHeaderJourney : public HeaderJourney {
 protected:
  SalesHeaderJourney() : HeaderJourney(sample::Kind::Sales) {}
};

// At a sales office the opening stores the outside-sales mark and the tax code "None", and sets the lines'
// preserve flags; an opening that is refused stores nothing of that, only the two lines of its log.
TEST_F(SalesHeaderJourney, ARefusedOpeningLeavesOnlyItsTwoLogLines) {
  store(OrderKind::WorkOrder, "EXEMPT", [](const OpenOrder& made) {
    // Starting values that an admitted opening changes: REP12 becomes REP12OSALES and the empty
    // tax code becomes None, as the second half shows. Finding them as they were is therefore
    // proof that the refused opening stored none of it.
    made.header().set(fsalesman, "REP12");
    made.header().set(ftaxcode, "");
    made.header().set(fspecscrn, "");
  });
  desk.logIn("DEMO", "ADMIN");
  open();
  EXPECT_TRUE(user.hasEnded()) << user.frontForm();
  const Row header = stored();
  const std::vector<std::string> log = memoLines(header[ftranlog]);
  ASSERT_EQ(log.size(), 2);
  EXPECT_THAT(log[0], HasSubstr("Opened Work Order Master File. Edit Mode is Off."));
  EXPECT_THAT(log[1],
              HasSubstr("Attempted to open Work Order Master File. Improper authority. Request Rejected."));
  EXPECT_EQ(header[fsalesman], "REP12");
  EXPECT_EQ(header[ftaxcode], "");
  EXPECT_EQ(header[fspecscrn], "");
  const OrderTables tables = OrderTables::open(desk.session, kind);
  EXPECT_FALSE(tables.linesOf(header).first().value()[fpreserve]);

  // The same stored order at the same desk, now with a user who is let through, so the difference
  // in what gets stored comes from the refusal alone.
  desk.logIn("PLANT", "SUPER");
  open();
  user.press(Key::F12);
  EXPECT_EQ(stored()[fsalesman], "REP12OSALES") << "an opening that is let through stores them";
  EXPECT_EQ(stored()[ftaxcode], "None");
}

TEST_F(PlantHeaderJourney, TwoWorkstationsLoseNoneOfEachOthersWork) {
  store(OrderKind::WorkOrder);
  Workstation first = desk.another();
  const OpenOrder& theirs = first.openOrder(kind, number);
  // Logs the other desk's opening before ours. Together with our own that makes the two openings
  // counted at the end.
  openOrder(theirs);
  open();

  ASSERT_EQ(beginEdit(theirs, EditingForm::Header), EditStart::Started);
  // While the other desk edits, three roads to a change are tried and refused in turn: typing into
  // the open terms box, F5 and the deletion.
  user.fill("Terms", "STALE");
  user.answer("is being edited by another operator");
  user.press(Key::F5);
  user.answer("is being edited by another operator");
  user.press(Key::F11);
  user.answer("you cannot delete it");

  theirs.header().set(fterms, "NET 10");
  ASSERT_TRUE(saveOrder(theirs, {.closingLogLine = "Their last line"}));
  // Puts another user's name on the order after the edit has ended, so that the refusal below can
  // be seen to name the one who is stored there.
  theirs.header().set(fmachuser, "FRONTDESK # pat");
  first.save(theirs);
  // Nobody holds the lock any more, but our copy was loaded before their save. F5 therefore
  // refuses and closes the form; an edit begun on the old copy would put the former terms back
  // over NET 10.
  user.press(Key::F5);
  EXPECT_THAT(user.answer("Record Lock"),
              StartsWith("\"FRONTDESK # pat\" has openned this Work Order in \"Edit\""));
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored()[fterms], "NET 10");
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Their last line"));
  // One opening for each desk. The refused attempts in between add none.
  EXPECT_EQ(occurrencesOf("Opened Work Order Master File", stored()[ftranlog]), 2);
}

// At a plant the terms box is open outside edit mode: a change typed there waits for the lock, is refused
// while someone else edits the order, and is saved and logged as an edit is.
TEST_F(PlantHeaderJourney, TermsChangedOutsideEditModeAreAnEditUnderTheLock) {
  store(OrderKind::WorkOrder);
  Workstation first = desk.another();
  const OpenOrder& theirs = first.openOrder(kind, number);
  openOrder(theirs);
  ASSERT_EQ(beginEdit(theirs, EditingForm::Header), EditStart::Started);
  open();
  const std::string before = stored()[fterms];
  user.fill("Terms", "NET 45");
  EXPECT_THAT(user.answer("Record Lock"),
              StartsWith("This Work Order is being edited by another operator and is locked."));
  // The refused text does not stay in the box: it goes back to the stored terms, so the screen
  // shows no change that was not saved.
  EXPECT_EQ(user.text("Terms"), trim(before));
  EXPECT_EQ(stored()[fterms], before);
  EXPECT_FALSE(order->state().geditmode);

  // Frees the lock, and the same typing now runs a whole edit by itself: it takes the lock, logs
  // begin and end, saves and lets the lock go. F12 then has nothing left to ask.
  endEdit(theirs);
  user.fill("Terms", "NET 45");
  user.shot("terms_outside_edit_mode");
  EXPECT_EQ(stored()[fterms], "NET 45");
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_FALSE(isLocked()) << "the lock goes with the save";
  const std::string log = stored()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Begin Work Order Master file editing session. Edit Mode is now on."));
  EXPECT_THAT(log, HasSubstr("End Work Order Master file editing session. Edit Mode is now off."));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded()) << "nothing is left to save";
}

// At a plant a new order's header is stored before it has a dealer. One whose entry a kill ended opens from
// the lookup to be finished or deleted; one still being entered elsewhere is left alone.
TEST_F(PlantHeaderJourney, AnOrderWhoseEntryWasCutShortIsGivenADealerOrDeleted) {
  kind = OrderKind::WorkOrder;
  // Leaves an order as a killed program does: header stored, opening logged, no dealer. The
  // workstation lives just for this call, so nothing holds the order afterwards. The entry at
  // other, further down, lives to the end of the test and is therefore left alone.
  const auto cutShort = [this] {
    Workstation killed = desk.another();
    OpenOrder entry = startNewOrder(killed.tables(kind));
    openOrder(entry);
    return entry.number();
  };
  const std::string finished = cutShort();
  const std::string dropped = cutShort();
  desk.session.work().gdoctype = kind;
  user.start([this] {
    rvnewedit(desk.session, [](OpenOrder& order, OpenedFrom origin) { rvdlrprof(order, origin); });
  });

  user.type(finished + "\n");
  EXPECT_EQ(user.answer("Unfinished Work Order"),
            "Work Order " + finished +
                " has no dealer: its entry ended before one was given.\r\rEnter its dealer to go on with it, "
                "or leave it with [F12] Exit to delete it.\r");
  EXPECT_EQ(user.focused(), "Dealer");
  user.fill("Dealer", "DEMO");
  user.answer("Sales Tax Rate");
  user.pick("Tax Code", "Velmora");
  user.shot("unfinished_order");
  user.press(Key::F5);
  user.press(Key::F12);
  // stored and findStored go by number, so it is moved to the order that is to be looked at, here
  // and twice more below.
  number = finished;
  EXPECT_EQ(stored()[fdealerno], "DEMO");

  // Leaving the form has led back to the lookup, which takes the next number without being started
  // again.
  user.type(dropped + "\n");
  user.answer("Unfinished Work Order");
  user.press(Key::F12);
  number = dropped;
  EXPECT_FALSE(findStored()) << "left without a dealer, it is deleted";

  // An entry that is still going on at another workstation.
  Workstation other = desk.another();
  OpenOrder entry = startNewOrder(other.tables(kind));
  openOrder(entry);
  user.type(entry.number() + "\n");
  EXPECT_THAT(user.answer("Record Lock"), HasSubstr("is being entered at another workstation"));
  number = entry.number();
  EXPECT_TRUE(findStored());
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(HeaderJourney, DeletingInViewModeTakesTheLockOnlyForAsLongAsItAsks) {
  store(OrderKind::Quote);
  open();
  // In view mode the form holds no lock, so the deletion takes one for its question. No has to
  // give it back, or the order would stay closed to other desks while it is merely looked at.
  user.press(Key::F11);
  user.answer(number, Answer::No);
  EXPECT_FALSE(isLocked());
  user.press(Key::F11);
  user.answer(number, Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(findStored());
}

TEST_F(HeaderJourney, AReplicaTakesTheQuotesPlaceInEditMode) {
  store(OrderKind::Quote);
  open();
  const User::Area box = user.areaOf("Order Number");
  user.press(Key::F10);
  // The window opens just under the order-number box.
  const User::Area window = user.frontFormArea();
  EXPECT_GT(window.top, box.bottom);
  EXPECT_LT(window.top, box.bottom + 12);
  EXPECT_EQ(window.left, box.left);
  user.press(Key::F10);
  user.answer(number, Answer::Yes);
  EXPECT_EQ(user.text("Order Number"), number + "-A");
  EXPECT_EQ(user.focused(), "Replicate Note");
  // Typed without naming a box, into the note that has the focus. It belongs to the replica, and
  // the quote it was made from stays without one.
  user.type("With grids");
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::Yes);
  EXPECT_EQ(stored()[frepnotes], "");
  // From here on the helpers look at the replica, whose number is that of the quote with -A after
  // it.
  number += "-A";
  EXPECT_EQ(stored()[frepnotes], "With grids");
}

TEST_F(HeaderJourney, AReplicationGivenUpLeavesTheFocusOffTheClosedOrderNumber) {
  store(OrderKind::Quote);
  open();
  // The order-number box opens only in edit mode, which a replication always leaves first, so the focus
  // cannot go back to it. In view mode the focus stands on a button; the link takes none.
  const auto orderNumberIsOpen = [this] { return user.control("Order Number").isUsable(); };
  const std::string before = user.focused();
  user.clickLabel("[F10]  Replicate");
  user.press(Key::Escape);
  EXPECT_THAT(user.frontForm(), StartsWith("Dealer Profile"));
  EXPECT_FALSE(orderNumberIsOpen());
  EXPECT_EQ(user.focused(), before);

  // Within an edit the box is open, but F10 saves and ends the edit before its window comes.
  // Escape closes the window and does not bring the edit back.
  user.press(Key::F5);
  ASSERT_TRUE(orderNumberIsOpen());
  user.press(Key::F10);
  user.press(Key::Escape);
  EXPECT_FALSE(orderNumberIsOpen()) << "saved and out of edit mode";
  EXPECT_THAT(user.frontForm(), StartsWith("Dealer Profile"));
}

TEST_F(PlantHeaderJourney, BothDatesScheduleAnOrderAndItsBalanceMovesOnce) {
  store(OrderKind::WorkOrder);
  open();
  const Decimal before = balance();
  user.press(Key::F5);
  typeDates();
  // The tax code brings its rates along: a local rate of 0.016 is shown as 1.600 percent, and the
  // box is closed because the rate now belongs to the code.
  user.pick("Tax Code", "Alder Basin");
  EXPECT_EQ(user.text("City Tax"), "1.600");
  EXPECT_FALSE(user.canUse("City Tax"));
  user.shot("header_plant");

  user.press(Key::F9);
  // The box does not keep the 90 but comes down to 50.00.
  user.fill("3000", "90");
  EXPECT_EQ(user.text("3000"), "50.00");
  user.type("Fax Numbers", "555-0142");
  // The save stops at a fax number without its area code, and the edit stays on, so the number can
  // be typed again.
  user.press(Key::F5);
  user.answer("missing the area code");
  user.type("Fax Numbers", "253-555-0142");
  user.shot("header_plant_additional");

  // Added past the boxes while the edit is on. The balance must rise by these 30 alone; counting
  // the whole order anew would add the price of its window as well.
  desk.addAccessory(*order, "CAULK", 30);
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::Yes);
  EXPECT_EQ(stored()[fpriority], 2);
  EXPECT_EQ(balance(), before + 30);
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Modified Required Date value from   /  /     to 03/24/2026."));
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Assigned Tax Code: Alder Basin,  State: 0.065,  Local: 0.016"));
}

TEST_F(PlantHeaderJourney, AWrongFaxListIsCheckedOnLeavingOutsideAnEditToo) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(ffaxcon, "555-0142"); });
  open();
  user.press(Key::F9);
  // The box is entered and left without a change, so what holds the focus here is the check on
  // leaving and not a rule that waits for typing.
  user.click("Fax Numbers");
  ASSERT_EQ(user.focused(), "Fax Numbers");
  user.press(Key::Tab);
  user.answer("missing the area code");
  EXPECT_EQ(user.focused(), "Fax Numbers");
  // The function keys still reach the edit that corrects it.
  user.press(Key::F5);
  ASSERT_TRUE(order->state().geditmode);
  user.type("Fax Numbers", "253-555-0142");
  user.press(Key::Tab);
  EXPECT_NE(user.focused(), "Fax Numbers");
}

TEST_F(PlantHeaderJourney, APickedPaintDateIsInTheHeaderAtOnceAndLoggedAsTheBoxIsLeft) {
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F5);
  // Two dates are picked before the box is left. Both go into the header at once, but the log gets
  // one line, from the blank date to the 21st, which passes over the 20th.
  user.pickDate("Lineal Paint", Date(2026, 3, 20));
  user.pickDate("Lineal Paint", Date(2026, 3, 21));
  EXPECT_EQ(order->header()[flpntdate], Date(2026, 3, 21));
  EXPECT_THAT(order->header()[ftranlog], Not(HasSubstr("Lineal Paint Date")));
  user.press(Key::Tab);
  EXPECT_THAT(order->header()[ftranlog],
              HasSubstr("Modified Lineal Paint Date value from   /  /     to 03/21/2026."));
}

// The row "None" leaves the rates to be typed, any other row locks them, a code that only begins with None
// too.
TEST_F(PlantHeaderJourney, OnlyTheCodeNoneLeavesTheRatesToBeTyped) {
  // A code that begins with None and yet is another code: a comparison by the beginning alone
  // would wrongly open the rates for it.
  Row manual = desk.session.table(lqtaxcoderates::table).append();
  manual.set(lqtaxcoderates::flocation, "Bay Islands");
  manual.set(lqtaxcoderates::ftaxcode, "None-Manual");
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F5);
  for (const auto& [place, typed] :
       {std::pair{"Alder Basin", false}, {"(No tax code)", true}, {"Bay Islands", false}}) {
    user.pick("Tax Code", place);
    EXPECT_EQ(user.canUse("City Tax"), typed) << place;
  }
}

TEST_F(PlantHeaderJourney, AChoiceInAListCountsWhenSavedStraightFromIt) {
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F5);
  user.pick("Tax Code", "Alder Basin");
  // F5 comes while the focus is still in the list. The choice has to be taken over by the save
  // itself, as no step out of the box has done it before.
  user.press(Key::F5);
  EXPECT_THAT(stored()[ftranlog], HasSubstr("Assigned Tax Code: Alder Basin"));
}

TEST_F(PlantHeaderJourney, TheBalanceFollowsAnOrderToItsNewDealerAndForgetsUnsavedChanges) {
  store(OrderKind::WorkOrder);
  open();
  // Reads a named dealer's balance from a table opened for the call. The fixture's balance() would
  // not do, because it follows the order to its new dealer.
  const auto balanceOf = [&](std::string_view dealer) {
    return (*desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, dealer))[kxdlr::fcurorder];
  };
  const Decimal former = balanceOf("DEMO");
  const Decimal before = balanceOf("CASH-1");
  const Decimal amount = bookedAmountOf(*order).amount;
  // With an amount of 0 the two balances would agree with the expectations below even if nothing
  // had been moved.
  ASSERT_GT(amount, 0);

  user.press(Key::F5);
  user.fill("Dealer", "CASH-1");
  user.answer("Sales Tax Rate");
  user.press(Key::F5);
  EXPECT_EQ(balanceOf("DEMO"), former - amount);
  EXPECT_EQ(balanceOf("CASH-1"), before + amount);

  user.press(Key::F5);
  desk.addAccessory(*order, "CAULK", 30);
  // The order in hand is now 30 above what was saved. The deletion must take off the saved amount,
  // which brings CASH-1 back to exactly where it began; taking off the amount in hand would leave
  // it 30 too low.
  user.press(Key::F11);
  user.answer(" Are you sure?", Answer::Yes);
  EXPECT_EQ(balanceOf("CASH-1"), before);
}

TEST_F(PlantHeaderJourney, AFailedSaveKeepsTheEditAndStopsTheExit) {
  store(OrderKind::WorkOrder);
  open();
  const Decimal before = balance();
  user.press(Key::F5);
  desk.addAccessory(*order, "CAULK", 30);
  {
    // Writes to kxwac fail as long as this object lives, that is to the end of the block. The F5
    // after it meets working tables again.
    const FailingWrites failing({.file = "kxwac"});
    user.press(Key::F12);
    user.answer(" Save Changes", Answer::Yes);
    while (user.message()) user.answer("Post Live Data", Answer::No);
  }
  // The failed save leaves things as they were: the edit is on, its lock is held and the balance
  // has not moved. The save made again then books the 30 once, not twice.
  EXPECT_TRUE(user.canUse("Save"));
  EXPECT_TRUE(isLocked());
  EXPECT_EQ(balance(), before);
  user.press(Key::F5);
  EXPECT_EQ(balance(), before + 30);
}

TEST_F(PlantHeaderJourney, ACashOrderNeedsItsPoNumberForItsRelease) {
  store(OrderKind::WorkOrder, "CASH-1");
  desk.logIn("PLANT", "STAFF");
  open();
  user.press(Key::F7);
  EXPECT_EQ(user.answer("PO # Required"),
            "Cash in Advance orders require a PO # be assigned before it can be released to Production.\r");
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());
  // 555 is the priority of a cash order that waits for its release, and the release at the end of
  // this test turns it into 999.
  EXPECT_EQ(stored()[fpriority], 555);

  desk.logIn("PLANT", "SUPER");
  open(OpenedFrom::CashInAdvanceList);
  user.press(Key::F5);
  // With both dates another order would be scheduled at priority 2. This one has them taken out by
  // the save, with a notice, and keeps 555.
  typeDates();
  user.press(Key::F5);
  user.answer("All production dates entered will be removed.");
  EXPECT_EQ(stored()[fpriority], 555);
  EXPECT_TRUE(stored()[fcompldate].isBlank());
  user.press(Key::F7);
  user.answer("PO # Required");

  // Read before the edit, since F7 has to save it on the way to the release: the P.O. number makes
  // the release possible, and the 30 of the accessory must be in the balance afterwards.
  const Decimal before = balance();
  user.press(Key::F5);
  user.type("Job P.O. #", "77");
  desk.addAccessory(*order, "CAULK", 30);
  user.press(Key::F7);
  user.answer("Release Cash in Advance Order to Production", Answer::Yes);
  user.answer("Cash in Advance Order Released");
  EXPECT_EQ(stored()[fpriority], 999);
  EXPECT_EQ(balance(), before + 30);
}

TEST_F(PlantHeaderJourney, ACashInAdvanceOrderIsReleasedHoweverItWasOpened) {
  store(OrderKind::WorkOrder, "CASH-1", [](const OpenOrder& made) {
    made.header().set(fpriority, 555);
    made.header().set(fpono, "77");
  });
  desk.logIn("PLANT", "SUPER");
  // Opened from the lookup, the default, and not from the list of cash orders as in the test
  // before; with its P.O. number in place the order is released all the same.
  open();
  user.press(Key::F7);
  user.answer("Release Cash in Advance Order to Production", Answer::Yes);
  user.answer("Cash in Advance Order Released");
  EXPECT_EQ(stored()[fpriority], 999);
}

TEST_F(PlantHeaderJourney, TheCode9ListOffersTheReleaseOfACashAccountsScreenOrder) {
  store(OrderKind::WorkOrder, "CASH-1", [](const OpenOrder& made) {
    made.header().set(fordercat, "D");
    made.header().set(fdspri, 9);
  });
  desk.logIn("PLANT", "SUPER");
  // The same stored order is opened twice, and what differs is where it is opened from: the screen
  // list brings the Release button, the lookup does not.
  open(OpenedFrom::DeferredScreenList);
  EXPECT_TRUE(user.has("Release"));
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());
  open();
  EXPECT_FALSE(user.has("Release"));
}

TEST_F(PlantHeaderJourney, AShippedOrderKeepsItsDealerOnEveryRoad) {
  store(OrderKind::WorkOrder, "DEMO",
        [](const OpenOrder& made) { made.header().set(fshipdate, Date(2026, 3, 2)); });
  open();
  // Outside an edit the label does nothing and says nothing. Once the edit is on, the box, the key
  // and the label are each refused with the same notice.
  user.clickLabel("[F2]  Dealer:");
  user.press(Key::F5);
  user.fill("Dealer", "DEMO2");
  user.answer("Change Dealer Number");
  user.press(Key::F2);
  user.answer("Change Dealer Number");
  user.clickLabel("[F2]  Dealer:");
  user.answer("Change Dealer Number");
  EXPECT_EQ(user.text("Dealer"), "DEMO");
}

TEST_F(PlantHeaderJourney, AnAcceptedOrderIsClosedToStaffAndTheOtherPlantsToAll) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fpriority, 2); });
  desk.logIn("PLANT", "STAFF");
  // At priority 2 the order is accepted, and F5 does nothing for a STAFF user. The second half
  // turns to an order that even a supervisor cannot edit.
  open();
  user.shot("header_staff");
  user.press(Key::F5);
  EXPECT_FALSE(order->state().geditmode);
  user.press(Key::F12);

  desk.logIn("PLANT", "SUPER");
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    // Header and line both name the other plant. fiporderno holds the number that the form quotes
    // as Corvane Work Order 4711, and the one line at CRV gives the count in the manufacturing
    // status.
    made.header().set(fmfgplant, "CRV");
    made.header().set(fipdata, "SENTCRV");
    made.header().set(fiporderno, "4711");
    made.lines().first()->set(fmfgplant, "CRV");
  });
  open();
  for (const Key key : {Key::F5, Key::F6, Key::F7, Key::F11}) user.press(key);
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_TRUE(user.sees("was transfered to Corvane Work Order 4711"));
  EXPECT_EQ(user.text("Manufacturing Status"), "Order Owner: VLM ( all line items )\rCRV: - 1");
  user.shot("header_other_plant");
}

TEST_F(PlantHeaderJourney, TheLockHoldsEvenWhereTheEditIsRefused) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fpriority, 2); });
  desk.logIn("PLANT", "STAFF");
  // The word typed further down, after the double-clicks on the lock, is the one set here.
  desk.session.plantSwitches().gedtrestrictedlist = "HOLDME";
  open();
  for (int click = 0; click < 3; ++click) user.click("Order Lock", forms::Click::Double);
  user.type("HOLDME");
  user.press(Key::Enter);
  user.answer("Lock Order", Answer::Yes);
  // Priority 2 keeps the STAFF user out of edit mode, and the lock mark is stored nevertheless: it
  // does not depend on an edit being on.
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_TRUE(stored()[flocked]);
  EXPECT_EQ(user.text("Order Lock"), "LOCKED");
}

TEST_F(PlantHeaderJourney, TheStateListsShowFifteenRows) {
  store(OrderKind::WorkOrder);
  open();
  EXPECT_EQ(user.the<forms::DropDown>("Ship-to State").shownRows(), 15);
  // Both state lists are set by themselves, so each is asked for its rows.
  EXPECT_EQ(user.the<forms::DropDown>("Screen State").shownRows(), 15);
}

TEST_F(PlantHeaderJourney, TheEditModeRulesGiveTheOtherPlantsOrderTheCalculatorOfAViewUser) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    made.header().set(fmfgplant, "CRV");
    made.lines().first()->set(fmfgplant, "CRV");
  });
  desk.session.login().gauthority = "VIEW";
  open();
  ASSERT_TRUE(order->state().ginterplantlockheader);
  // That the button can be used and what it does are decided separately: the rules of the VIEW
  // user leave it open, and the other plant's order then lets neither the click nor F6 through.
  EXPECT_TRUE(user.canUse("Calculator"));
  user.click("Calculator");
  user.press(Key::F6);
  EXPECT_FALSE(user.message().has_value()) << "the other plant's order opens no calculator";
}

TEST_F(PlantHeaderJourney, ASupervisorsEditLeavesTheEdtResetAsTheReturnToTheFormLeftIt) {
  desk.logIn("PLANT", "SUPER");
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    made.header().set(fedt, true);
    made.header().set(fedtstatus, "TRANSMITTED 03/01/2026 09:00:00 AM");
  });
  open();
  user.press(Key::F9);
  EXPECT_TRUE(user.sees("Reset EDT Status"));
  // The reset is shown because the order was sent, but it is closed outside an edit. The
  // supervisor's F5 starts the edit and must leave it just so, shown and closed.
  EXPECT_FALSE(user.canUse("Reset EDT Status"));
  user.press(Key::F5);
  ASSERT_TRUE(order->state().geditmode);
  EXPECT_TRUE(user.sees("Reset EDT Status"));
  EXPECT_FALSE(user.canUse("Reset EDT Status"));
}

/// A plant working on a copy of its own, with the primary database out of reach, sends by EDT under the
/// button's own caption.
TEST_F(PlantHeaderJourney, OffThePrimaryTheEdtButtonKeepsItsOwnCaption) {
  desk.session.installation().gprimarydbf = false;
  // Both switches are off: the fixture turned the first one on, and the second says that the
  // primary cannot be reached either.
  desk.session.installation().gprimaryavailable = false;
  store(OrderKind::WorkOrder);
  open();
  EXPECT_EQ(user.the<forms::Button>("[F7]   EDT").caption(), "[F7]   EDT");
}

/// A batched line is told in a plain box as the order opens, before anything else.
TEST_F(PlantHeaderJourney, ABatchedLineIsToldInAPlainBox) {
  desk.logIn("PLANT", "STAFF");
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    Row line = *made.lines().first();
    // With these three values the line counts as batched when the order opens, which sets
    // gsomearebatched and brings the notice.
    line.set(fqty, 2);
    line.set(favailbat, 1);
    line.set(fbdate, Date(2026, 3, 2));
  });
  open();
  // Kept as a copy, because title, text and icon are checked one by one and the answer takes the
  // message off the screen.
  const std::optional<Message> shown = user.message();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title, "Work Order " + number);
  EXPECT_EQ(shown->text, "One or more items on Work Order " + number +
                             " have been batched.\r\rEditing ability will be limited to items that will not "
                             "affect pricing and will not modify the Window or IGU configuration.");
  EXPECT_EQ(shown->icon, Icon::None);
  user.answer("Work Order " + number);
  EXPECT_TRUE(order->state().gsomearebatched);
}

/// Every order of a plant shows where it is made, even a quote that is made nowhere yet.
TEST_F(PlantHeaderJourney, AQuoteShowsItsManufacturingStatusToo) {
  store(OrderKind::Quote);
  open();
  EXPECT_TRUE(user.has("Manufacturing Status"));
}

TEST_F(PlantHeaderJourney, AnExemptAddressLiftsTheCharge) {
  openNew(OrderKind::Quote);
  // At a plant an inactive dealer is refused with a message, where a dealer's own desk says
  // nothing. The entry then goes on with an active one.
  user.fill("Dealer", "INACTIVE");
  user.answer("INACTIVE is not an active Dealer Account.");
  user.fill("Dealer", "DEMO");
  user.answer("Sales Tax Rate");
  user.check("Delivery Chg");
  user.fill("Delivery Amount", "80");
  user.click("Exempt Addresses");
  user.shot("header_exempt_addresses");
  // The double-click fills the ship-to address from the row and lifts the charge, so the 80 typed
  // before falls to 0.00.
  user.clickCell("", 0, "City", Click::Double);
  EXPECT_EQ(user.text("Ship-to Address"), "75 DRYDOCK AVENUE");
  EXPECT_EQ(user.text("Delivery Amount"), "0.00");
  // Neither the typed charge nor the address taken from the list is logged as a modification of
  // this new quote.
  EXPECT_THAT(order->header()[ftranlog], Not(HasSubstr("Modified")));
  user.shot("header_plant_quote");
}

// An address filed under the account in other letters is not the dealer's.
TEST_F(PlantHeaderJourney, ThePickerOffersOnlyAddressesFiledUnderTheAccountInCapitals) {
  Table& addresses = desk.session.table(nodelivfee::table);
  // Compares the dealer exactly, so a row filed under small letters is not counted. own is taken
  // before such a row is added and must still be the number that the list shows.
  const auto filedUnder = [&](std::string_view dealer) {
    return addresses.rows()
        .where([&](const Row& row) { return trim(row[nodelivfee::fdealerno]) == dealer; })
        .count();
  };
  const long own = filedUnder("DEMO");
  Row other = addresses.append();
  other.set(nodelivfee::fdealerno, "demo");
  other.set(nodelivfee::faddr1, "1 LOWER STREET");
  ASSERT_TRUE(addresses.commit());
  openNew(OrderKind::Quote);
  user.fill("Dealer", "DEMO");
  user.answer("Sales Tax Rate");
  user.click("Exempt Addresses");
  EXPECT_EQ(static_cast<long>(user.rows("").size()), own);
}

TEST_F(PlantHeaderJourney, TheExemptAddressesAreReachedFromTheKeys) {
  openNew(OrderKind::WorkOrder);
  user.fill("Dealer", "DEMO");
  user.answer("Sales Tax Rate");
  ASSERT_EQ(user.focused(), "Ship to Dealer");
  user.press(Key::Tab);
  EXPECT_EQ(user.focused(), "Exempt Addresses");
  // Remembered before the list opens, so that Escape can be shown to leave the address untouched.
  const std::string shipTo = user.text("Ship-to Address");
  user.press(Key::Enter);
  EXPECT_THAT(user.frontForm(), HasSubstr("Exempt Delivery Charge Addresses"));
  user.press(Key::Enter);
  EXPECT_THAT(user.frontForm(), HasSubstr("Exempt Delivery Charge Addresses")) << "only a double-click picks";
  user.press(Key::Escape);
  EXPECT_EQ(user.text("Ship-to Address"), shipTo) << "Escape picks nothing";
}

/// The Key Code of the settings file is not the one: the key/value settings hold this code.
TEST_F(PlantHeaderJourney, TheLogBehindSubtotalOpensOnlyForTheWholeKeyCode) {
  Row setting = desk.session.table(configpro::table).append();
  setting.set(configpro::keyword, "gMaintenanceKeyCode");
  // Stored with a line break at its end, which the comparison has to overlook, as it overlooks the
  // blanks and capitals of the entry that opens the log at the end.
  setting.set(configpro::setting2, "sashlock7\r\n");
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F9);
  // One letter too many, one too few and nothing at all: a comparison that looks at the beginning
  // alone, in one direction or the other, would let these through.
  for (const char* code : {"sashlock7x", "sashlock", ""}) {
    user.clickLabel("Subtotal:", Click::Double);
    ASSERT_EQ(user.frontForm(), "VELMORA Key Code");
    user.type(code);
    user.press(Key::Enter);
    EXPECT_THAT(user.frontForm(), Not(HasSubstr("Transaction Log"))) << code;
  }
  user.clickLabel("Subtotal:", Click::Double);
  user.type(" SashLock7 ");
  user.press(Key::Enter);
  EXPECT_EQ(user.frontForm(), "VELMORA Transaction Log - " + number);
}

TEST_F(PlantHeaderJourney, TheLogBehindSubtotalOpensForNoCodeWhileTheKeyValueSettingsHoldNone) {
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F9);
  // The code of the settings file does not count here, and while the key/value settings hold none,
  // an entry left empty must not pass for a match either.
  for (const std::string_view code : {kSampleKeyCode, std::string_view()}) {
    user.clickLabel("Subtotal:", Click::Double);
    ASSERT_EQ(user.frontForm(), "VELMORA Key Code");
    user.type(std::string(code));
    user.press(Key::Enter);
    EXPECT_THAT(user.frontForm(), Not(HasSubstr("Transaction Log"))) << code;
  }
}

// At a plant the terms box is open outside edit mode for every order but a cash-in-advance account's, even
// where the rights to the other fields are closed, as on a scheduled order of a STAFF user.
TEST_F(PlantHeaderJourney, TheTermsBoxIsOpenOutsideEditModeWhateverThePriority) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fpriority, 2); });
  desk.logIn("PLANT", "STAFF");
  open();
  EXPECT_FALSE(order->state().geditmode);
  EXPECT_FALSE(user.canUse("City Tax")) << "the fields of either right stay closed";
  EXPECT_TRUE(user.canUse("Terms"));

  const std::string before = stored()[fterms];
  user.fill("Terms", "NET 45");
  // The box takes the typing, but behind it stands an edit that this user may not start. The old
  // terms come back without a message, and no lock is left over.
  EXPECT_EQ(user.text("Terms"), trim(before)) << "a user who may not edit the order changes nothing";
  EXPECT_EQ(stored()[fterms], before);
  EXPECT_FALSE(isLocked());
}

// A dealer's user at a plant is not shown the date captions of a work order, the estimated delivery date's
// among them; the edit-mode rules show the date box itself but leave its caption as the opening set it.
TEST_F(PlantHeaderJourney, ADealersUserSeesNoCaptionOfThePlantsDates) {
  store(OrderKind::WorkOrder);
  desk.logIn("DEMO", "DEALER");
  open();
  ASSERT_THAT(user.frontForm(), HasSubstr("Dealer Profile - DEMO"));
  for (const char* caption : {"Square Paint:", "Lineal Paint:", "Reqrd Date:", "Est Del. Dt:"}) {
    EXPECT_FALSE(user.seesLabel(caption)) << caption;
  }
  // Box and caption go separate ways here: the box of the estimated date is there although its
  // caption is not, while the required date has neither.
  EXPECT_TRUE(user.has("Est Del. Dt")) << "the estimated delivery date's box is shown at the plant";
  EXPECT_FALSE(user.has("Reqrd Date"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// A plant's work order whose window's screen is deferred.
TEST_F(PlantHeaderJourney, ASupervisorExportsTheCostsByKeyAndWritesTheCostReportByButton) {
  desk.session.login().gauthority = "SUPER";
  store(OrderKind::WorkOrder);
  open();
  // The workbook lists what is recorded, and nothing has been costed yet.
  user.press(forms::ctrl('Z'));
  EXPECT_THAT(user.answer("Unsuccessful!"),
              HasSubstr("Could not locate WO " + number + " in the transaction file."));
  user.press(Key::F9);
  user.click("Create Excel Cost Report");
  EXPECT_THAT(user.answer("Work Order Cost Report"),
              HasSubstr("The Work_order Cost Report for " + number + " has completed, and is located in:"));
}

class DeferredScreensHeaderJourney : public PlantHeaderJourney {
 protected:
  // The order must be stored first, because validatekxwds is given the number that store has set.
  // The line gets a screen with a size of its own and the header the code D, so there is a
  // deferred screen to track.
  DeferredScreensHeaderJourney() {
    store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
      made.header().set(fspecscrn, "D");
      Row line = made.lines().first().value();
      line.set(fscreen, "R");
      line.set(fhorscrn, 22);
      line.set(fverscrn, 34);
      line.set(foperate, 1);
    });
    EXPECT_TRUE(validatekxwds(desk.tables(OrderKind::WorkOrder), {number}));
  }
};

TEST_F(DeferredScreensHeaderJourney, TheCaptionOpensTheTrackingFormAndAChangedCodeIsPointedOut) {
  open();
  user.clickLabel("Special Screen Handling", Click::Double);
  EXPECT_EQ(user.frontForm(), "VELMORA Deferred Screen Tracking");
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  user.pick("Screen Handling Selection", "Box/Ship");
  user.answer("Special Screen Handling", Answer::Yes);
  // The tracking form has changed the stored code while the header was waiting behind it. On the
  // return the header notices the difference from D to B, says so and shows the new choice in its
  // own list.
  user.press(Key::Escape);
  EXPECT_EQ(
      user.answer("Screen Handling"),
      "You just changed the Screen Handling Code from \"D\" to \"B\". If this is not correct then reset "
      "Screen Handling to the correct code.");
  EXPECT_EQ(stored()[fspecscrn], "B");
  EXPECT_EQ(user.text("Screen Handling"), "Box/Ship");
}

TEST_F(PlantHeaderJourney, AScreenCodeInSmallLettersIsSpecialHandlingToo) {
  // The code is put into the header directly in small letters, as the list does not come into play
  // here.
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fspecscrn, "b"); });
  open();
  user.clickLabel("Special Screen Handling", Click::Double);
  EXPECT_EQ(user.frontForm(), "VELMORA Deferred Screen Tracking") << "the caption is a link for b as for B";
}

TEST_F(DeferredScreensHeaderJourney, AWorkOrderMakesItsScreenOrderFromTheTrackingForm) {
  open();
  user.press(Key::F5);
  // A work order has no such button in its header, unlike a plant's quote; the way leads through
  // the tracking form, which is opened here while the edit is on.
  EXPECT_FALSE(user.has("Create Deferred Screen Order"));
  user.clickLabel("Special Screen Handling", Click::Double);
  user.clickLabel("Create Deferred Screen Order...");
  EXPECT_THAT(user.answer("Sreens Processing"),
              StartsWith("The Deferred Screen Order has been created. It was assigned Work Order number:  "));
  user.press(Key::Escape);
  EXPECT_FALSE(trim(order->header()[fdsorderno]).empty());
}

/// The caption over the screen handling is blue (0, 0, 255) and italic while the screens are boxed or
/// deferred, and black and upright otherwise.
TEST_F(PlantHeaderJourney, TheScreenHandlingCaptionIsBlueItalicOnlyForBoxedOrDeferredScreens) {
  for (const char* code : {"B", "N"}) {
    store(OrderKind::WorkOrder, "DEMO",
          [code](const OpenOrder& made) { made.header().set(fspecscrn, code); });
    open();
    const auto& caption = user.the<forms::Label>("Special Screen Handling");
    const bool special = std::string_view(code) == "B";
    EXPECT_EQ(caption.isItalic(), special) << code;
    const Colour wanted = special ? Colour{0, 0, 255} : Colour{0, 0, 0};
    // A label without a colour of its own is taken as Colour{}, which has to equal black for the
    // ordinary case.
    EXPECT_EQ(caption.look().text.value_or(Colour{}), wanted) << code;
    // The next round stores and opens another order with the same user, so this form must have
    // ended first.
    user.press(Key::F12);
    ASSERT_TRUE(user.hasEnded());
  }
}

/// The Yes of the exit question runs [F5] and then commits and closes whatever that click did: a screen order
/// that its save turned back for want of a route is still stored and left.
TEST_F(PlantHeaderJourney, YesOnLeavingStoresAndClosesAScreenOrderThatTheSaveTurnedBack) {
  store(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) {
    made.header().set(fordercat, "D");
    // A screen order without a route is what the save turns back. The exit goes on regardless: it
    // shows the refusal, then stores, logs the closing and gives the lock back.
    made.header().set(fdistrib, "");
  });
  open();
  user.press(Key::F5);
  ASSERT_TRUE(order->state().geditmode);
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::Yes);
  EXPECT_THAT(user.answer("Deferred Screens"), HasSubstr("before you poast a Deferred Screeen order."));
  EXPECT_TRUE(user.hasEnded());
  const std::string log = stored()[ftranlog];
  EXPECT_THAT(log,
              HasSubstr("Saved Changes and endded Work Order Detail editing session. Edit Mode is now Off."));
  EXPECT_THAT(log, HasSubstr("Closed Work Order Master File."));
  EXPECT_FALSE(isLocked());
}

/// A quote at a plant offers the button in an edit while its screens are deferred.
TEST_F(PlantHeaderJourney, AQuoteOffersTheScreenOrderButtonInAnEditWhileItsScreensAreDeferred) {
  store(OrderKind::Quote, "DEMO", [](const OpenOrder& made) { made.header().set(fspecscrn, "D"); });
  open();
  EXPECT_TRUE(user.has("Create Deferred Screen Order"));
  EXPECT_FALSE(user.canUse("Create Deferred Screen Order"));
  user.press(Key::F5);
  EXPECT_TRUE(user.canUse("Create Deferred Screen Order"));
  // Once the screens are no longer deferred there is nothing to make an order from, and the button
  // closes at the choice itself, before a save.
  user.pick("Screen Handling", "Box/Ship");
  EXPECT_FALSE(user.canUse("Create Deferred Screen Order"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// The caption is built as the form opens, on a replication and by the service-order list; taking a dealer
/// into a new order leaves it as it was.
TEST_F(HeaderJourney, TheCaptionOfANewQuoteKeepsItsEmptyDealerWhenADealerIsTaken) {
  openNew(OrderKind::Quote);
  user.press(Key::F9);
  user.answer("Dealer Code");
  EXPECT_EQ(user.frontForm(), "Dealer Profile -  - Quote  " + number);
  user.fill("Dealer", "demo");
  EXPECT_EQ(user.frontForm(), "Dealer Profile -  - Quote  " + number);
}

/// A plant's work order shows the service-order list to a VIEW user too, and the list's creation builds the
/// caption.
TEST_F(PlantHeaderJourney, AViewUsersWorkOrderIsNamedByTheServiceOrderList) {
  store(OrderKind::WorkOrder);
  desk.session.login().gauthority = "VIEW";
  // The stored order is DEMO's, so the user's account is set to match: an order of another account
  // is refused as it opens, and the form would end before its caption could be read.
  desk.session.login().gaccountname = "DEMO";
  open();
  ASSERT_FALSE(user.hasEnded());
  EXPECT_EQ(user.frontForm(), "VELMORA Dealer Profile - DEMO - Work Order  " + number);
}

/// The log behind "Subtotal:" answers to the maintenance key code of the key/value settings.
TEST_F(PlantHeaderJourney, TheLogBehindSubtotalAnswersToTheKeyCodeOfTheKeyValueSettings) {
  Row setting = desk.session.table(configpro::table).append();
  // The setting is a row of its own in configpro, found by this keyword. The entry further down
  // differs from it in its capitals and still opens the log.
  setting.set(configpro::keyword, "gMaintenanceKeyCode");
  setting.set(configpro::setting2, "framejamb4");
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F9);
  user.clickLabel("Subtotal:", Click::Double);
  ASSERT_EQ(user.frontForm(), "VELMORA Key Code");
  user.type("FrameJamb4");
  user.press(Key::Enter);
  EXPECT_EQ(user.frontForm(), "VELMORA Transaction Log - " + number);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

/// The pixels of each column of the open list, and the rows that it shows at once.
std::pair<std::vector<int>, int> openedList(forms::DropDown& list) {
  // Opens the list just to measure it. Widths and line count are copied out while it is open, and
  // it is closed again so that a test can change the layout and measure once more.
  list.open();
  std::vector<int> pixels;
  for (const forms::RowBrowser::Heading& heading : list.list().headings()) pixels.push_back(heading.pixels);
  const int rows = list.list().lineCount();
  list.close();
  return {pixels, rows};
}

TEST_F(PlantHeaderJourney, TheTaxCodeListOpensInColumnsOfItsOwnWidthsInEitherLayout) {
  // 24 places on top of those the sample has make the list longer than 20 rows, so the 20 counted
  // below are the limit of the open list and not the end of its rows.
  for (int place = 1; place <= 24; ++place) {
    Row row = desk.session.table(lqtaxcoderates::table).append();
    row.set(lqtaxcoderates::flocation, "Place " + std::to_string(place));
    row.set(lqtaxcoderates::ftaxcode, "P" + std::to_string(place));
  }
  store(OrderKind::WorkOrder);
  open();
  user.press(Key::F5);
  forms::DropDown& codes = user.the<forms::DropDown>("Tax Code");
  const auto [locationFirst, rows] = openedList(codes);
  EXPECT_THAT(locationFirst, testing::ElementsAre(325, 75, 75, 50, 50));
  EXPECT_EQ(rows, 20);
  // The double-click on the caption swaps the first two columns: 325 and 75 change places with
  // their contents, and the three columns of 75, 50 and 50 stay as they are.
  user.clickLabel("Tax Code: ( Washington only )", Click::Double);
  EXPECT_THAT(openedList(codes).first, testing::ElementsAre(75, 325, 75, 50, 50));
}

}  // namespace
}  // namespace rvde
