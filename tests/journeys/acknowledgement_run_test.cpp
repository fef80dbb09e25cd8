/*
 * Drives the pending acknowledgements form as a user would, through keys, clicks and answers to
 * boxes, and checks what it leaves in the pending list, the orders and the session. The fixture
 * joins a plant desk to a simulated user whose prompts take the place of the screen. A test lists
 * orders, starts the form with processpendingconfirmations, acts on it and closes it, reading the
 * stored rows between steps. A box must be answered before the test goes on to the next action on
 * the form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/ui/confirmation_runs.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/work_in_hand.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

struct AcknowledgementRunJourney : testing::Test {
  // Sends the desk's prompts to the simulated user; the boxes the form raises are then read and
  // answered through user.
  AcknowledgementRunJourney() { desk.prompts.screen = &user.prompts(); }

  // Saves a new order and gives back its number. The counter makes the purchase order numbers
  // differ: PO-1, PO-2 and so on. With listed false the order exists but is not put on the pending
  // list.
  std::string addOrder(bool listed) {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fpono, "PO-" + std::to_string(++count));
    order.header().set(fjobname, "Lake House");
    // A route reference as long as its field holds.
    order.header().set(fclaimno, "SND0107123");
    desk.save(order);
    if (listed) static_cast<void>(postpendingconfirmation(order));
    return trim(order.header()[fwkorderno]);
  }

  // Fetched anew at each call, so a test sees the list as the form has left it.
  Table& pending() { return acknowledgementTable(desk.session, pendconf::table); }

  Workstation desk{sample::Kind::Plant};
  User user;
  int count = 0;
};

TEST_F(AcknowledgementRunJourney, AnOrderIsAddedByNumberAndClearedWithoutSending) {
  const std::string first = addOrder(true);
  addOrder(true);
  // Saved but not listed, so that it can be added by number below.
  const std::string third = addOrder(false);
  pending().rows(pendconf::DEALERWKO).first().value().set(pendconf::fsendfax, -1);
  // The form is opened by the call handed to start; the lines after it act on the open form until
  // hasEnded tells that the call has returned.
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  user.shot("acknowledgement_run");
  EXPECT_EQ(user.cell("grdPendingConfirmations", 0, "Route"), "SND0107123");
  EXPECT_TRUE(user.showsWhole("grdPendingConfirmations", 0, "Route"));
  std::vector<std::string> headings;
  for (const auto& heading : user.the<forms::DataGrid>("grdPendingConfirmations").headings())
    headings.push_back(heading.text);
  EXPECT_THAT(headings, testing::IsSupersetOf({"Required\rDate", "Est. Ship\rDate"})) << "on two lines";

  // What the form tells and asks here comes in plain boxes; only a table it cannot open gets an icon.
  const auto plainBox = [&] { return user.message().value().icon == Icon::None; };
  user.fill("Add W/O #", third);
  EXPECT_TRUE(plainBox());
  EXPECT_THAT(user.answer("Pending Acknowledgements"), HasSubstr("was successfully added"));
  // The two orders listed at the start and the one just added.
  EXPECT_EQ(pending().rows().count(), 3);
  // The same number again now meets its own row in the list and gets a different answer.
  user.fill("Add W/O #", third);
  EXPECT_THAT(user.answer("Pending Acknowledgements"), HasSubstr("is already in the Pending"));
  user.fill("Add W/O #", "NOSUCH");
  EXPECT_EQ(user.answer("Pending Acknowledgements"), "Could not locate Work Order NOSUCH.");
  user.fill("Add W/O #", "nosuch");
  EXPECT_EQ(user.answer("Pending Acknowledgements"), "Could not locate Work Order nosuch.") << "as typed";

  // A double click on the "Sel" heading chooses all, and a second clears them again.
  user.clickHeading("grdPendingConfirmations", "Sel", forms::Click::Double);
  EXPECT_EQ(user.focused(), "grdPendingConfirmations");
  EXPECT_EQ(pending().rows().where([](const Row& row) { return row[pendconf::fselect]; }).count(), 3);
  user.clickHeading("grdPendingConfirmations", "Sel", forms::Click::Double);
  EXPECT_EQ(pending().rows().where([](const Row& row) { return row[pendconf::fselect]; }).count(), 0);

  // The single row chosen here is that of the first order, whose header is looked at after the
  // posting.
  user.clickCell("grdPendingConfirmations", 0, "Sel");
  user.click("Post without Processiong");
  EXPECT_TRUE(plainBox());
  // Posting raises two boxes, a question and then a report. The chosen row leaves the list, so 3
  // rows become 2, and its order is marked as printed although nothing was sent.
  user.answer("Pending Acknowledgements", Answer::Yes);
  EXPECT_TRUE(plainBox());
  EXPECT_THAT(user.answer("Pending Acknowledgements"), HasSubstr("recorded as processed"));
  EXPECT_EQ(pending().rows().count(), 2);
  EXPECT_TRUE(desk.tables(OrderKind::WorkOrder).header(first).value()[fprinted]);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, TheRunDrawsItsWindowPicturesInTheInstallationFolder) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  const Row line = desk.addLine(order);
  desk.save(order);
  const std::optional<std::filesystem::path> pdf = printAcknowledgement(order);
  // The path is dereferenced below, so the test stops here if no document was made.
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(std::filesystem::exists(*pdf));
  // The line holds the path of its picture, which lies one folder below gkesdir: the parent is the
  // run's own folder and the parent of that is gkesdir. The picture's folder is gone after
  // printing, while the document itself remains.
  const std::filesystem::path picture = desk.session.installation().paths().resolve(line[fcaddraw2]);
  EXPECT_EQ(picture.parent_path().parent_path(), desk.session.installation().gkesdir) << picture;
  EXPECT_FALSE(std::filesystem::exists(picture.parent_path())) << "removed once the document is made";
}

TEST_F(AcknowledgementRunJourney, BeginningARunAsksTwiceInPlainBoxesAndNoStopsIt) {
  addOrder(true);
  // A number left over from earlier work, so that the empty value found below must come from the
  // run's start.
  desk.session.work().gactiveworkordernumber = "OLDORDER";
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_EQ(desk.session.work().gactiveworkordernumber, "") << "the run starts with no current order";
  user.press(Key::F6);
  // The box is read through the optional on the next lines, so it must be there.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_EQ(user.message()->preset, Answer::No);
  user.answer("Process Acknowledgements", Answer::Yes);
  EXPECT_EQ(user.message().value().icon, Icon::None);
  // The second question is answered with No: no further box follows and the order is still
  // pending.
  EXPECT_EQ(user.answer("Process Acknowledgements", Answer::No), "Are you sure?");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(pending().rows().count(), 1);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, ADeliveryEditedForOneOrderGoesToEveryShownOrderOfItsDealer) {
  addOrder(true);
  addOrder(true);
  // A row of another dealer, written straight into the list, to show that an edit for DEMO stops
  // at DEMO's rows.
  Row other = pending().append();
  other.set(pendconf::fdealerno, "DEMO2");
  other.set(pendconf::fwkorderno, "999999");
  other.set(pendconf::fstraction, "Email");
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  const std::string run = user.frontForm();
  // Sorted by dealer, the two DEMO rows are 0 and 1 and the DEMO2 row is 2; the clicks below count
  // on these places.
  user.clickHeading("grdPendingConfirmations", "Delivery");
  EXPECT_TRUE(user.sees("Sorted by Dealer # then Work Order #"));
  // A double click in this column opens nothing, whereas the one in the Email column opens the
  // delivery form.
  user.clickCell("grdPendingConfirmations", 0, "Pri", forms::Click::Double);
  EXPECT_EQ(user.frontForm(), run);

  user.clickCell("grdPendingConfirmations", 0, "Email", forms::Click::Double);
  EXPECT_THAT(user.frontForm(), HasSubstr("Pending Confirmation Method of Delivery - DEMO - "));
  user.check("Email");
  user.fill("\"Send To\" Email Address ( One email address per line )", "buyer@demo.example");
  // With this ticked, one edit reaches both DEMO rows; row 1 was not opened at all.
  user.check("Update all pending WO's for this dealer");
  user.click("Save & Exit");
  EXPECT_EQ(user.frontForm(), run);
  for (const Row& row : pending().rows().toVector()) {
    const bool demo = trim(row[pendconf::fdealerno]) == "DEMO";
    EXPECT_EQ(trim(row[pendconf::fto]), demo ? "buyer@demo.example" : "") << row[pendconf::fwkorderno];
    EXPECT_EQ(row[pendconf::fconaction], demo ? 1 : 0);
  }

  // Cancelled, the form still spells the row's code out again.
  user.clickCell("grdPendingConfirmations", 2, "Delivery", forms::Click::Double);
  user.click("Cancel & Exit");
  // The row was stored with the word Email while its fconaction stayed 0. Cancelling saves no
  // address, but the word is written again and now reads None.
  EXPECT_EQ(trim(other[pendconf::fstraction]), "None");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, EnterOnAPendingRowOpensNoTemplate) {
  addOrder(true);
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  // Kept to tell whether another form has come to the front. If one has, the loop below closes it,
  // so that F12 still reaches the run.
  const std::string run = user.frontForm();
  user.clickCell("grdPendingConfirmations", 0, "Dealer #");
  user.press(Key::Enter);
  EXPECT_EQ(user.frontForm(), run) << "only a double click edits a row's delivery";
  while (user.frontForm() != run) user.click("Cancel & Exit");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, TheViewFromAnOrderCannotBeginARunNorClearAnotherDesksChoice) {
  const std::string first = addOrder(true);
  pending().rows().first().value().set(pendconf::fselect, true);
  // The dealer and order number open the view that belongs to one order. In it F6 raises no
  // question, and the tick stored before it opened is still there after it closes.
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder), "DEMO", first); });
  user.press(Key::F6);
  EXPECT_FALSE(user.message());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(pending().rows().first().value()[pendconf::fselect]);

  // Opened without dealer and order, the full run clears the stored ticks as it starts.
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_FALSE(pending().rows().first().value()[pendconf::fselect]);
  user.press(Key::Escape);
}

TEST_F(AcknowledgementRunJourney, TheViewFromAnOrderOpensWithNothingChosenSoPostingClearsNoOrder) {
  const std::string first = addOrder(true);
  addOrder(true);
  // Left chosen by an earlier opening that was closed without a run.
  for (Row row : pending().rows().toVector()) row.set(pendconf::fselect, true);
  // The view keeps its own choices apart from the stored ticks: both rows are ticked in the table,
  // yet the first shows N. Posting now still asks and reports, but takes no row.
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder), "DEMO", first); });
  user.click("Post without Processiong");
  user.answer("Pending Acknowledgements", Answer::Yes);
  user.answer("Pending Acknowledgements");
  EXPECT_EQ(pending().rows().count(), 2) << "no order was chosen in this opening";
  EXPECT_FALSE(desk.tables(OrderKind::WorkOrder).header(first).value()[fprinted]);
  EXPECT_EQ(user.cell("grdPendingConfirmations", 0, "Sel"), "N");

  // What this opening chooses is posted; the other row keeps the tick stored for it.
  user.clickCell("grdPendingConfirmations", 0, "Sel");
  EXPECT_EQ(user.cell("grdPendingConfirmations", 0, "Sel"), "Y");
  user.click("Post without Processiong");
  user.answer("Pending Acknowledgements", Answer::Yes);
  user.answer("Pending Acknowledgements");
  EXPECT_TRUE(desk.tables(OrderKind::WorkOrder).header(first).value()[fprinted]);
  // Only the row chosen in this view was posted, so 2 rows become 1. The one left was ticked in
  // the table throughout, which shows that posting does not go by the stored tick.
  ASSERT_EQ(pending().rows().count(), 1);
  EXPECT_TRUE(pending().rows().first().value()[pendconf::fselect]);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, TheRunStaysOnTopOfTheOtherWindows) {
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_TRUE(user.form().isOnTop());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, ItClosesAtOnceWhileReceivedOrdersAreOnShow) {
  // Must be set before the start, since the form looks at it on opening and ends without a key
  // being pressed.
  desk.session.work().gviewedt = true;
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(AcknowledgementRunJourney, APendingListHeldExclusivelyElsewhereIsNotOpened) {
  // Held in a local variable, so the table stays open exclusively until the end of the test,
  // across the form's attempt to open it.
  const Table held = Table::open(desk.session.gdatadir() / "pendconf", {.exclusive = true});
  // Both settings are given values first, so that finding them empty at the end proves the form
  // cleared them even though it could not open the list.
  desk.session.work().gactiveworkordernumber = "OLDORDER";
  desk.session.login().mail.gsmtp = "mail.dealer.example";
  user.start([&] { processpendingconfirmations(desk.tables(OrderKind::WorkOrder)); });
  // One message is all the user meets; the form ends after it by itself.
  EXPECT_THAT(user.answer("Process Acknowledgements"),
              HasSubstr("currently openned in an \"Exclusive\" state which prevent any others"));
  EXPECT_TRUE(user.hasEnded());
  // The settings were cleared before the list was tried.
  EXPECT_EQ(desk.session.work().gactiveworkordernumber, "");
  EXPECT_EQ(desk.session.login().mail.gsmtp, "");
}

}  // namespace
}  // namespace rvde
