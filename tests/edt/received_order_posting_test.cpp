/*
 * Follows a dealer's order file into the plant. The fixture's dealer workstation writes the file,
 * the receiving puts it into the plant's hold tables under a hold number, and comtransedtreject
 * posts the held order as a work order or a quote with new numbers. A posting that succeeds takes
 * the order out of the hold tables, while one that is refused, declined or not stored must leave
 * it there whole. Three numbers are therefore in play: the dealer's own, the hold number and the
 * plant's new one. Dealer and plant are separate workstations, joined only by the file in the
 * inbox.
 */
#include "edt/received_order_posting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/screen_tracking.h"
#include "edt/edt_text.h"
#include "orders/acknowledgement_channels.h"
#include "orders/edit_session.h"
#include "orders/order_search.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/acknowledgement_tables.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "session/dealer_rules.h"
#include "session/order_state.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"
#include "support/sample_installation.h"
#include "support/shop_floor.h"
#include "support/workstation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// A dealer sends a work order by EDT, and the plant has received it into its hold tables.
struct ReceivedOrderTest : ::testing::Test {
  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  ScratchFolder inbox;
  // Opened once and kept for the whole test. posted() reads through it, and it needs plant to be
  // constructed first.
  Table workOrders = plant.session.open(kxwom::table);
  std::string dealerOrder;

  void SetUp() override {
    Row dealerRow = plant.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value();
    dealerRow.set(kxdlr::f2000who, 0);
    // With the wholesale percent at zero, the posting takes the plain percent of 42, which the
    // tests expect on the 4010 line.
    dealerRow.set(kxdlr::f2000dis, 42);

    OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
    order.header().set(fpono, "PO 77");
    order.header().set(fjobname, "Maple Court");
    Row picture = dealer.addLine(order, {"4010", 36, 48});
    // The dealer's price of 40 and discount of 10 differ from the plant's own, so the posting has
    // a price change to record.
    picture.set(fretail, 40);
    picture.set(fdiscount, 10);
    Row mulled = dealer.addLine(order, {"3421T", 72, 48});
    dealer.addUnit(order, mulled, {"3121", 36, 48});
    dealer.addUnit(order, mulled, {"3121", 36, 48});
    dealer.addAccessory(order, "LABOR", 100);
    dealer.save(order);
    // Only the number is kept, and sentFile() opens the order again by it.
    dealerOrder = order.number();
  }

  /// The file as the dealer's FTP send writes it.
  std::filesystem::path sentFile(std::string_view name = "DEMO-ADMIN-_K3J9Q2XZ7") {
    // Opened anew on each call, so a correction that was saved in between gets into the file.
    const OpenOrder& order = dealer.openOrder(OrderKind::WorkOrder, dealerOrder);
    // The status carries the session name. The receiving keeps it on the held order, and the
    // account at its beginning later decides whose terms apply.
    const EdtWriting writing{
        .subUnits = SubUnits::OfEveryLine, .stamp = "PENDING", .status = std::string(name)};
    const std::filesystem::path file = inbox / (std::string(name) + ".txt");
    writeFile(file, edtOrderText(edtOrderRows(order.tables(), order.header()), writing));
    return file;
  }

  // Writes the file again before receiving it and returns the hold number. The same name with an
  // unchanged order therefore gives the same file a second time, while another name gives another
  // hold.
  std::string receive(std::string_view name = "DEMO-ADMIN-_K3J9Q2XZ7") {
    const std::filesystem::path files[] = {sentFile(name)};
    return sample::receiveEdtOrders(plant.session, files).at(0);
  }

  /// Opens the held order as the review list does, and posts it.
  bool post(std::string_view holdNumber, bool asCustomerPo = false, bool outsideSale = false) {
    const OrderTables held = OrderTables::held(plant.session);
    OpenOrder order(held, held.header(holdNumber).value());
    // Set on the opened order before posting, since the posting reads it from there and not from a
    // stored field.
    order.state().goutsidesalesorder = outsideSale;
    return comtransedtreject(order, asCustomerPo);
  }

  bool isHeld(std::string_view holdNumber) {
    const OrderTables held = OrderTables::held(plant.session);
    const std::optional<Row> header = held.header(holdNumber);
    // Asks for both lines as well as the header, so an order that was only partly taken away does
    // not count as held.
    return header && held.linesOf(*header).count() == 2;
  }

  Rows posted() {
    // Finds only orders posted under the dealer's own number. Tests that change the stamp get
    // another number and look it up themselves.
    return workOrders.rows().where([this](const Row& header) {
      return trim(header[fdlorderno]) == dealerOrder && header[fedtstatus] == "AUDITED/POSTED";
    });
  }

  int rowsOf(const TableDefinition& table) { return plant.session.open(table).rows().count(); }
};

/// Answers every question Yes, after doing what the test has set for that moment.
class ActingUser : public RecordedPrompts {
 public:
  std::function<void()> act;

  Answer show(const Message& message) override {
    messages.push_back(message);
    // The action is taken out before it runs, so it happens once, at the first dialog, and a
    // dialog raised by the action itself cannot start it again.
    if (act) std::exchange(act, {})();
    return Answer::Yes;
  }
};

// Desk A presses F7 while desk B edits the held order, and tries again once B saved it.
TEST_F(ReceivedOrderTest, APostingThatWaitedForTheLockPostsWhatTheOtherDeskSaved) {
  const std::string number = receive();
  const OrderTables held = OrderTables::held(plant.session);
  // Opened before the other desk changes anything, so this object holds the old values. The
  // posting has to read the order again once it has the lock.
  OpenOrder order(held, held.header(number).value());

  Workstation deskB = plant.another();
  const OrderTables heldThere = OrderTables::held(deskB.session);
  OpenOrder theirs(heldThere, heldThere.header(number).value());
  // This edit holds the lock that the posting runs into.
  ASSERT_EQ(beginEdit(theirs, EditingForm::Header), EditStart::Started);
  ActingUser deskA;
  // Runs while the lock message is on the screen: the other desk changes the header, a line and an
  // accessory, and its save ends the edit. The Yes that follows lets the posting try again.
  deskA.act = [&] {
    theirs.header().set(fpono, "PO 78");
    theirs.lines().first()->set(flocation, "KITCHEN");
    theirs.accessories().first()->set(fqty, 3);
    ASSERT_TRUE(saveOrder(theirs, {}));
  };
  plant.prompts.screen = &deskA;
  ASSERT_TRUE(comtransedtreject(order, false));
  ASSERT_FALSE(deskA.messages.empty());
  EXPECT_EQ(deskA.messages.front().title, "Record Lock");

  const Row header = posted().first().value();
  EXPECT_EQ(trim(header[fpono]), "PO 78");
  const OrderTables plantOrders =
      OrderTables::openIn(plant.session, OrderKind::WorkOrder, plant.session.gdatadir());
  EXPECT_EQ(trim(plantOrders.linesOf(header).first().value()[flocation]), "KITCHEN");
  EXPECT_EQ(plantOrders.accessoriesOf(header).first().value()[fqty], 3);
}

TEST_F(ReceivedOrderTest, TheReceivingHoldsTheOrderUnderItsStampAndStatus) {
  const std::string number = receive();
  const OrderTables held = OrderTables::held(plant.session);
  const Row header = held.header(number).value();
  // The dealer's number in parentheses, then a dash and the session name. The posting later takes
  // the dealer's number out of the parentheses.
  EXPECT_EQ(header[fedtstamp], "(" + dealerOrder + ")-DEMO-ADMIN-_K3J9Q2XZ7");
  EXPECT_EQ(header[fedtstatus], "DEMO-ADMIN-_K3J9Q2XZ7");
  EXPECT_EQ(held.linesOf(header).count(), 2);
  EXPECT_EQ(held.accessoriesOf(header).count(), 1);
  EXPECT_TRUE(belongsHere(held, header)) << "listed in this plant's EDT review";
  // A file received again, as after a receipt that was cut short, is held once; another file is held next.
  EXPECT_EQ(receive(), number);
  EXPECT_EQ(held.linesOf(held.header(number).value()).count(), 2);
  // The rows are the same but the file name is new, so this is a second hold with the next number.
  EXPECT_EQ(receive("DEMO-ADMIN-_K3J9Q2XZ8"), std::to_string(std::stoi(number) + 1));
}

// The dealer corrects the order and exports it again: same order, same job, so the same file name.
// The README's line as it stands, run where a checkout keeps its build and its samples: the relative folder
// begins at the current one.
TEST_F(ReceivedOrderTest, TheReadmesReceiveLineTakesItsFolderFromTheCurrentOne) {
  const ScratchFolder checkout;
  std::filesystem::create_directories(checkout / "build");
  std::filesystem::create_directories(checkout / "var");
  // A link puts the program where the command expects it, without a build in the scratch folder.
  std::filesystem::create_symlink(programFolder() / "rvde-sample", checkout / "build" / "rvde-sample");
  const SampleInstallation made(sample::Kind::Plant);
  std::filesystem::copy(made.root(), checkout / "var" / "plant", std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(sentFile(), checkout / "FILE");

  // The folder is handed over as $0 and not written into the command, so blanks or quotes in its
  // path do no harm. The cd makes it the current folder from which the relative paths start.
  ChildProcess receiving(
      {"sh", "-c", "cd \"$0\" && exec build/rvde-sample receive var/plant FILE >told 2>&1", checkout.path()});
  EXPECT_EQ(receiving.exitStatus(), 0) << readFile(checkout / "told");
  EXPECT_THAT(readFile(checkout / "told"), testing::StartsWith("Held as EDT order "));
  // Looks in the installation below the scratch folder. An order found there shows that var/plant
  // was taken from the current folder.
  const Table held = Table::open(checkout / "var" / "plant" / "EDT" / "HOLD" / hrwom::table.name);
  EXPECT_TRUE(
      held.rows().where([](const Row& header) { return trim(header[fjobname]) == "Maple Court"; }).first());
}

TEST_F(ReceivedOrderTest, ACorrectedFileOfTheSameNameIsHeldAnewAndTheAnswerSaysWhich) {
  // Put into a folder of its own, because sentFile() later writes the corrected order to the same
  // name in the inbox.
  const std::filesystem::path first[] = {makeFolder(inbox / "first") / sentFile().filename()};
  copyFile(sentFile(), first[0]);
  const std::vector<sample::Receipt> received = sample::receiveEdtFiles(plant.session, first);
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].told(), "Held as EDT order " + received[0].holdNumber);
  const std::string number = received[0].holdNumber;
  EXPECT_EQ(sample::receiveEdtFiles(plant.session, first).at(0).told(),
            "Already held as EDT order " + number + ", with the same rows");

  const OpenOrder& order = dealer.openOrder(OrderKind::WorkOrder, dealerOrder);
  // The order keeps its number and only a field of one line changes, so nothing but the rows tells
  // the two files apart.
  order.lines().first()->set(flocation, "KITCHEN");
  dealer.save(order);
  const std::filesystem::path corrected[] = {sentFile()};
  const sample::Receipt again = sample::receiveEdtFiles(plant.session, corrected).at(0);
  EXPECT_EQ(again.holdNumber, std::to_string(std::stoi(number) + 1));
  EXPECT_EQ(again.told(), "Held anew as EDT order " + again.holdNumber + ": its rows differ from EDT order " +
                              number + ", received before under the same name");

  const OrderTables held = OrderTables::held(plant.session);
  const auto roomOf = [&](const std::string& hold) {
    return trim(held.linesOf(held.header(hold).value()).first().value()[flocation]);
  };
  // The earlier hold keeps its old rows: a corrected file does not overwrite what was received
  // before.
  EXPECT_EQ(roomOf(number), "");
  EXPECT_EQ(roomOf(again.holdNumber), "KITCHEN");
  // Either one, received again, is found held.
  EXPECT_EQ(sample::receiveEdtFiles(plant.session, corrected).at(0).holdNumber, again.holdNumber);
  // The older file is found too, so the comparison covers the earlier holds of that name and not
  // just the latest.
  EXPECT_EQ(sample::receiveEdtFiles(plant.session, first).at(0).holdNumber, number);
}

// The plant audits the held order, opening it in edit mode and saving it without a change; the dealer's
// file, received again as it was, is still the file that was held.
TEST_F(ReceivedOrderTest, TheSameFileReceivedAgainAfterTheAuditIsHeldOnce) {
  // Written once and received twice, so both receipts read the very same file.
  const std::filesystem::path file[] = {sentFile()};
  const std::string number = sample::receiveEdtFiles(plant.session, file).at(0).holdNumber;
  {
    const OrderTables held = OrderTables::held(plant.session);
    OpenOrder order(held, held.header(number).value());
    ASSERT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
    // Saving can add to a held order, its screen pieces for example. That must not make the
    // unchanged file look like a corrected one.
    ASSERT_TRUE(saveOrder(order, {}));
  }
  const sample::Receipt again = sample::receiveEdtFiles(plant.session, file).at(0);
  EXPECT_EQ(again.told(), "Already held as EDT order " + number + ", with the same rows");
  EXPECT_EQ(OrderTables::held(plant.session).headers().rows().count(), 1) << "one hold of the one order";
}

TEST_F(ReceivedOrderTest, APostedOrderHasNewNumbersThePlantsTermsAndNoLongerWaits) {
  const std::string holdNumber = receive();
  ASSERT_TRUE(post(holdNumber));

  ASSERT_EQ(posted().count(), 1);
  const Row header = *posted().first();
  const std::string number = trim(header[fwkorderno]);
  // The time of the posting replaces the stamp from the receiving, which held the dealer's number.
  EXPECT_EQ(header[fedtstamp], "260310-0930-00");
  EXPECT_EQ(header[fpriority], 999);
  EXPECT_EQ(header[f2000dis], 42);
  EXPECT_EQ(header[fqarn1dis], 48) << "a wholesale percent where there is one";
  EXPECT_THAT(header[ftranlog], HasSubstr("Imported from EDT review file."));
  EXPECT_FALSE(OrderTables::held(plant.session).header(holdNumber)) << "taken out of the hold tables";

  const OrderTables plantOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  const std::vector<Row> lines = plantOrders.linesOf(header).toVector();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0][fdiscount], 42) << "the 4000 series' pair of the dealer";
  // The lines carry the new work order number, not the hold number under which they waited.
  EXPECT_EQ(trim(lines[1][fwkorderno]), number);
  EXPECT_EQ(plantOrders.unitsOf(lines[1]).count(), 2) << "each sub-unit under its line's new serial";
  EXPECT_EQ(plantOrders.accessoriesOf(header).count(), 1);

  const Table priceChanges = plant.session.open(diffretail::table);
  const Row change = priceChanges.rows().first().value();
  EXPECT_EQ(trim(change[diffretail::fwkorderno]), number);
  // The record sets what the dealer submitted, a price of 40 at 10 percent, beside what the plant
  // put in its place: 42 percent and the price now on the posted line.
  EXPECT_EQ(change[diffretail::fsubretail], 40);
  EXPECT_EQ(change[diffretail::fsubdiscnt], 10);
  EXPECT_EQ(change[diffretail::frecdiscnt], 42);
  EXPECT_EQ(change[diffretail::frecretail], lines[0][fretail]);

  // Each number stands padded to 10.
  EXPECT_EQ(plant.prompts.messages.back().text,
            "EDT Transfered Work Order " + padRight(holdNumber, 10) + "/" + padRight(dealerOrder, 10) +
                " has successfully\rposted to KTR Database.\r\rThe new KTR Work Order Number is:   " +
                padRight(number, 10) + "\r\r");
  const std::vector<std::string>& steps = plant.prompts.notices;
  const auto deleting = std::ranges::find(steps, "Deleting Dealer Work Order from Reject Database . . .");
  const auto confirming = std::ranges::find(steps, "Confirming Updates . . .");
  ASSERT_NE(confirming, steps.end());
  // The removal from the hold tables has to come before the confirmation, so that both are
  // confirmed together. If the deleting notice were absent, its iterator would be the end and this
  // check would fail as well.
  EXPECT_LT(deleting, confirming);
}

// The success message gives the hold number, the dealer's number and the new number each at the ten
// characters of its field, as the order header holds them.
TEST_F(ReceivedOrderTest, ThePostingsMessageGivesEachNumberAtItsFullWidth) {
  const std::string holdNumber = receive();
  ASSERT_TRUE(post(holdNumber));
  const Row header = *posted().first();
  // The numbers are trimmed and padded again here, so the expected text does not depend on the
  // width in which receive() or the header returns them.
  EXPECT_EQ(plant.prompts.messages.back().text,
            "EDT Transfered Work Order " + padRight(trim(holdNumber), 10) + "/" + padRight(dealerOrder, 10) +
                " has successfully\rposted to KTR Database.\r\rThe new KTR Work Order Number is:   " +
                padRight(trim(header[fwkorderno]), 10) + "\r\r");
}

TEST_F(ReceivedOrderTest, ThePostedOrderIsThePlantsToMake) {
  ASSERT_TRUE(post(receive()));
  const OrderTables plantOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  const Row line = plantOrders.linesOf(*posted().first()).first().value();
  ShopFloor floor(plant.session);
  // The batch is asked for by the serial that the posting gave, so an entry shows that the shop
  // floor finds the posted line and accepts it.
  EXPECT_EQ(floor.batch(line[fserialno], {Date(2026, 3, 12), 7, 1}).size(), 1);
}

TEST_F(ReceivedOrderTest, AnOutsideSaleKeepsItsPricesAndTakesItsOwnDiscounts) {
  const std::string holdNumber = receive();
  {
    OrderTables held = OrderTables::held(plant.session);
    Row header = held.header(holdNumber).value();
    // 17 differs from the 10 on the line and from the dealer's 42, so the posted discount shows
    // whose percent was taken.
    header.set(f2000dis, 17);
    Row line = held.linesOf(header).first().value();
    line.set(fdiscadj, 5);
    ASSERT_TRUE(held.headers().commit());
    ASSERT_TRUE(held.lines().commit());
  }
  ASSERT_TRUE(post(holdNumber, false, true));
  const OrderTables plantOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  const Row line = plantOrders.linesOf(*posted().first()).first().value();
  // The submitted price stays, and as the plant put no price in its place, no price change is
  // recorded below.
  EXPECT_EQ(line[fretail], 40);
  EXPECT_EQ(line[fdiscount], 17);
  EXPECT_EQ(line[fdiscadj], 5);
  EXPECT_EQ(rowsOf(diffretail::table), 0);
}

TEST_F(ReceivedOrderTest, ACustomerPurchaseOrderBecomesAQuote) {
  const std::string holdNumber = receive();
  const int before = workOrders.rows().count();
  ASSERT_TRUE(post(holdNumber, true));
  // The number of work orders is unchanged, so the order went to the quotes instead and not to
  // both.
  EXPECT_EQ(workOrders.rows().count(), before);
  const Table quotes = plant.session.open(kxqtm::table);
  const std::optional<Row> quote = quotes.find(kxwom::FDLORDERNO, dealerOrder);
  ASSERT_TRUE(quote);
  const OrderTables plantQuotes = OrderTables::open(plant.session, OrderKind::Quote);
  EXPECT_EQ(plantQuotes.linesOf(*quote).count(), 2);
  EXPECT_FALSE(OrderTables::held(plant.session).header(holdNumber));
}

TEST_F(ReceivedOrderTest, APricingRuleAboveTheSeriesDiscountTakesItsWorkOrderPercent) {
  for (const bool asCustomerPo : {false, true}) {
    SCOPED_TRACE(asCustomerPo);
    // A name for each round makes the second file a new hold, although the order is the same.
    const std::string holdNumber = receive(asCustomerPo ? "DEMO-ADMIN-_QUOTE" : "DEMO-ADMIN-_ORDER");
    const OrderTables held = OrderTables::held(plant.session);
    // Opened here and not through post(), because the pricing rule is set on the opened order and
    // would be lost with another object.
    OpenOrder order(held, held.header(holdNumber).value());
    // 60 on work orders, 50 on quotes: both above the dealer's 42 for the series.
    order.group<DealerRules>().gpricingdiscounts = {{"TEVR4", 60, "4*", "", 50}};
    ASSERT_TRUE(comtransedtreject(order, asCustomerPo));
    const OrderTables target =
        OrderTables::open(plant.session, asCustomerPo ? OrderKind::Quote : OrderKind::WorkOrder);
    const Row header = target.headers().find(kxwom::FDLORDERNO, dealerOrder).value();
    // 60 in both rounds: even when the order becomes a quote, the rule's percent for quotes, 50,
    // is not used.
    EXPECT_EQ(target.linesOf(header).first().value()[fdiscount], 60);
  }
}

TEST_F(ReceivedOrderTest, AnOrderPostedBeforeIsRefusedAndStaysHeldWithASuspectedDuplicate) {
  ASSERT_TRUE(post(receive()));
  const std::string first = trim(posted().first().value()[fwkorderno]);

  // Another file name, so the same order is held a second time and reaches the check for
  // duplicates in the posting.
  const std::string again = receive("DEMO-ADMIN-_SECONDTRY");
  EXPECT_FALSE(post(again));
  EXPECT_TRUE(isHeld(again));
  EXPECT_EQ(posted().count(), 1);
  const Message& refusal = plant.prompts.messages.back();
  EXPECT_EQ(refusal.title, "Possible Duplicate Dealer Work Orders");
  EXPECT_THAT(refusal.text,
              HasSubstr("The Dealers original Work Order # " + dealerOrder +
                        " for ( DEMO )\rHarborview Window & Door has already been posted via EDT."));
  // The message names the plant's number of the order posted first, so the user can look that one
  // up.
  EXPECT_THAT(refusal.text, HasSubstr("Dupe W/O #:    " + first + "\rDupe PO  #:    PO 77\r"));

  const Table suspects = plant.session.open(susdupe::table);
  const Row suspect = suspects.rows().first().value();
  EXPECT_EQ(trim(suspect[susdupe::forgwko]), first);
  EXPECT_EQ(suspect[susdupe::fduppo], "PO 77");
  // A new number is drawn before the duplicate is found and is not given back, so refusals leave
  // gaps in the numbering.
  EXPECT_NE(trim(suspect[susdupe::fnewwko]), first) << "the drawn number is spent";
}

TEST_F(ReceivedOrderTest, TheSameOrderOfAnotherDealerIsPostedButRecordedAsSuspect) {
  ASSERT_TRUE(post(receive()));
  const std::string again = receive("DEMO-ADMIN-_SECONDTRY");
  {
    OrderTables held = OrderTables::held(plant.session);
    // The dealer decides here: the same dealer's order is refused, as in the test before, while
    // another dealer's is posted and only noted as a suspect.
    held.header(again).value().set(fdealerno, "DEMO2");
    held.header(again).value().set(fpono, "");  // an empty PO matches every PO
    ASSERT_TRUE(held.headers().commit());
  }
  EXPECT_TRUE(post(again));
  EXPECT_EQ(posted().count(), 2);
  EXPECT_EQ(rowsOf(susdupe::table), 1);
}

TEST_F(ReceivedOrderTest, AFailedStoreKeepsTheHeldOrderAndPostsNothing) {
  const std::string holdNumber = receive();
  {
    // Only the lines fail. The header's table can be written, so a posting that did not undo its
    // work would leave a header behind.
    const FailingWrites failing({.file = "kxwot"});
    // Declines to try the store again.
    plant.prompts.answers = {Answer::No};
    EXPECT_FALSE(post(holdNumber));
  }
  EXPECT_TRUE(isHeld(holdNumber));
  EXPECT_EQ(posted().count(), 0);
  EXPECT_EQ(rowsOf(diffretail::table), 0) << "price changes go in with the posted order only";
  for (const Message& message : plant.prompts.messages)
    EXPECT_THAT(message.text, Not(HasSubstr("successfully")));
  EXPECT_THAT(plant.prompts.messages.back().text, HasSubstr("stays in the EDT review file"));
  EXPECT_EQ(acknowledgementTable(plant.session, pendconf::table).rows().count(), 0)
      << "no acknowledgement is due for an order that is not there";

  // Also shows that the failed try left nothing behind, as a header that remained would make this
  // one a suspected duplicate.
  EXPECT_TRUE(post(holdNumber)) << "it can be posted once the disk is well";
  EXPECT_FALSE(isHeld(holdNumber));
  EXPECT_EQ(acknowledgementTable(plant.session, pendconf::table).rows().count(), 1);
}

TEST_F(ReceivedOrderTest, AnOrderSentTwiceKeepsEachHeldCopysSubUnitsApart) {
  const std::string first = receive();
  // The same dealer order under another file name, so both held copies have lines with equal
  // serials. A sub-unit must therefore be matched by its hold number as well.
  const std::string second = receive("DEMO-ADMIN-_SENTAGAIN");
  ASSERT_TRUE(post(first));

  const OrderTables plantOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  // The mulled line is the second one, after the picture window.
  const Row mulled = plantOrders.linesOf(*posted().first()).toVector().at(1);
  EXPECT_EQ(plantOrders.unitsOf(mulled).count(), 2) << "only the posted copy's own sub-units";

  const OrderTables held = OrderTables::held(plant.session);
  const Row heldMulled = held.linesOf(held.header(second).value()).toVector().at(1);
  EXPECT_EQ(held.unitsOf(heldMulled).count(), 2) << "the other copy keeps its sub-units";
}

// The audit's save gives a held order its screen pieces. Those of one held copy are not taken for the
// other's, nor taken away with the other's.
TEST_F(ReceivedOrderTest, AnOrderSentTwiceKeepsEachHeldCopysScreenPieces) {
  const std::string first = receive();
  const std::string second = receive("DEMO-ADMIN-_SENTAGAIN");
  const OrderTables held = OrderTables::held(plant.session);
  // Gives the held lines of both copies what a screen piece needs, but only the picture window
  // gets one.
  for (Row& line : held.lines().rows()) {
    line.set(fmfgplant, plant.session.database().gplantcode);
    line.set(fscreen, "R");
    line.set(fhorscrn, 22);
    line.set(fverscrn, 34);
    line.set(foperate, 1);
  }
  const auto pieces = [&](const std::string& number) { return screenRowsOf(held, number).count(); };
  // Each call works on one hold number, so the pieces of the two copies are made separately.
  ASSERT_TRUE(validatekxwds(held, {first}));
  ASSERT_TRUE(validatekxwds(held, {second}));
  EXPECT_EQ(pieces(first), 1) << "the picture window's";
  EXPECT_EQ(pieces(second), 1);

  // Without a screen the piece has to go, but only from this copy, although the other has a line
  // of the same serial.
  held.linesOf(held.header(first).value()).first()->set(fscreen, "N");
  ASSERT_TRUE(validatekxwds(held, {first}));
  EXPECT_EQ(pieces(first), 0);
  EXPECT_EQ(pieces(second), 1);

  // The line goes from one copy only: its piece goes with it, though the other copy has a line of its serial.
  held.linesOf(held.header(first).value()).first()->set(fscreen, "R");
  ASSERT_TRUE(validatekxwds(held, {first}));
  ASSERT_EQ(pieces(first), 1);
  // Removes the line to which the piece belongs and leaves the piece itself to the call below.
  held.line(first, screenRowsOf(held, first).first().value()[kxwds::fserialno2])->remove();
  deletekxwdsrougerecords(held, first);
  EXPECT_EQ(pieces(first), 0);
  EXPECT_EQ(pieces(second), 1);
}

TEST_F(ReceivedOrderTest, AStampWithoutTheDealersNumberGoesByTheHoldNumber) {
  const std::string holdNumber = receive();
  {
    OrderTables held = OrderTables::held(plant.session);
    // This stamp has no number in parentheses, so the posting has to fall back on the hold number
    // as the dealer's order number.
    held.header(holdNumber).value().set(fedtstamp, "PENDING");
    ASSERT_TRUE(held.headers().commit());
  }
  ASSERT_TRUE(post(holdNumber));
  EXPECT_TRUE(workOrders.find(kxwom::FDLORDERNO, holdNumber));
}

TEST_F(ReceivedOrderTest, AnUnknownDealerIsRefused) {
  const std::string holdNumber = receive();
  {
    OrderTables held = OrderTables::held(plant.session);
    held.header(holdNumber).value().set(fdealerno, "NOBODY");
    ASSERT_TRUE(held.headers().commit());
  }
  // The status still names a known account, so the refusal below is due to the dealer in the
  // header.
  EXPECT_EQ(OrderTables::held(plant.session).header(holdNumber).value()[fedtstatus], "DEMO-ADMIN-_K3J9Q2XZ7");
  EXPECT_FALSE(post(holdNumber));
  EXPECT_TRUE(isHeld(holdNumber));
  EXPECT_THAT(plant.prompts.messages.back().text, HasSubstr("NOBODY"));
}

/// Whose terms a posted order gets, by the account that sent it and its dealer.
TEST_F(ReceivedOrderTest, TermsFollowTheSenderAndTheDealer) {
  // One round for each sender and dealer, with the values expected in the posted header.
  struct Case {
    std::string status;
    std::string dealer;
    int priority;
    Decimal seriesDiscount;
    Decimal taxRate;
    std::string subAccount;
    // True where the posting asks for the sender's own terms to be confirmed.
    bool asked = false;
  };
  const Case cases[] = {
      {"DEMO-ADMIN-_A1", "DEMO", 999, 42, 6.5, "XYZ"},
      {"rarev-ADMIN-_A2", "DEMO", 999, 41, 0, "XYZ", true},   // internal: its own percents and no tax
      {"*IA*-RAREV-ADMIN-_A3", "DEMO", 999, 42, 6.5, "XYZ"},  // an inactive dealer's order is never internal
      {"CASH-1-ADMIN-_A4", "CASH-1", 555, 45, 6.5, "X1Z"},    // only its second character changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const std::string holdNumber = receive(c.status);
    {
      OrderTables held = OrderTables::held(plant.session);
      Row header = held.header(holdNumber).value();
      header.set(fdealerno, c.dealer);
      // Gives each round a dealer's number of its own, or the later rounds could be refused as
      // duplicates. From "DEMO-ADMIN-_A1" comes "(A1)-x", and the order is posted under A1.
      header.set(fedtstamp, "(" + c.status.substr(c.status.size() - 2) + ")-x");
      header.set(fwpsubacct, "XYZ");
      // 41 is the order's own percent and 42 the dealer's, so the posted value tells whose terms
      // were used.
      header.set(f2000dis, 41);
      ASSERT_TRUE(held.headers().commit());
    }
    // Only the posting on the sender's terms asks; an unanswered question fails the test.
    if (c.asked) plant.prompts.answers.push_back(Answer::Yes);
    ASSERT_TRUE(post(holdNumber));
    // The queue is empty only if the posting did ask in the round where an answer was provided.
    EXPECT_TRUE(plant.prompts.answers.empty());
    const Row header = workOrders.find(kxwom::FDLORDERNO, c.status.substr(c.status.size() - 2)).value();
    EXPECT_EQ(header[fpriority], c.priority);
    EXPECT_EQ(header[f2000dis], c.seriesDiscount);
    EXPECT_EQ(header[ftaxrate1], c.taxRate);
    EXPECT_EQ(header[fwpsubacct], c.subAccount);
  }
}

/// The review tells which terms the file itself asks for, and the posting asks for them to be confirmed.
TEST_F(ReceivedOrderTest, TheSendersOwnTermsAreToldAndAskedFor) {
  struct Case {
    std::string status;
    std::string dealer;
    // Fragments that the text must contain. An empty list means that the text itself must be
    // empty.
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"DEMO-ADMIN-_B1", "DEMO", {}},
      {"QMTADMIN-ADMIN-_B2", "DEMO", {"sent as QMTADMIN, an internal account", "pays no tax"}},
      {"DEMO-ADMIN-_B3", "QMT WIND", {"for QMT WIND, a pass-through dealer", "manual discounts"}},
      {"RAREV-ADMIN-_B4", "RAREV", {"sent as RAREV", "for RAREV, a pass-through dealer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const std::string holdNumber = receive(c.status);
    OrderTables held = OrderTables::held(plant.session);
    // The sender stays as it is in the status while the dealer changes, so the two grounds for
    // special terms can be tried separately and together.
    held.header(holdNumber)->set(fdealerno, c.dealer);
    ASSERT_TRUE(held.headers().commit());
    const OpenOrder order(held, held.header(holdNumber).value());
    const std::string terms = sendersOwnTerms(order);
    // Checks both directions: ordinary orders get no text, and orders on special terms get one.
    EXPECT_EQ(terms.empty(), c.told.empty()) << terms;
    for (const std::string& words : c.told) EXPECT_THAT(terms, HasSubstr(words));
    order.state().goutsidesalesorder = true;
    EXPECT_EQ(sendersOwnTerms(order), "") << "an outside sale is on its own terms whoever sent it";
  }

  // Declined, the order is not posted and stays held.
  const std::string holdNumber = receive("RAREV-ADMIN-_B5");
  plant.prompts.answers.push_back(Answer::No);
  EXPECT_FALSE(post(holdNumber));
  EXPECT_TRUE(isHeld(holdNumber));
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(plant.prompts.messages.back().preset, Answer::No) << "posting on them is not the default";
}

/// A held order as it came from the dealers' web portal: every row carries the portal's id.
void makeWebOrder(Session& session, std::string_view holdNumber) {
  OrderTables held = OrderTables::held(session);
  Row header = held.header(holdNumber).value();
  header.set(fid, 9001);
  int id = 9001;
  for (Row& line : held.linesOf(header)) {
    line.set(fid, ++id);
    for (Row& unit : held.unitsOf(line)) unit.set(fid, ++id);
  }
  // All three tables were changed, so each has to be stored before a posting opens the order
  // again.
  for (Table* table : {&held.headers(), &held.lines(), &held.units()}) ASSERT_TRUE(table->commit());
}

TEST_F(ReceivedOrderTest, AWebOrderTellsThePortalEveryNewNumber) {
  const std::string holdNumber = receive();
  makeWebOrder(plant.session, holdNumber);
  ASSERT_TRUE(post(holdNumber));
  const Table webChanges = plant.session.open(kxwebsync::table);
  const std::vector<Row> changes = webChanges.rows().toVector();
  ASSERT_EQ(changes.size(), 6) << "the header, two lines, two sub-units and the accessory";
  // The changes stand in the order header, first line, mulled line, two sub-units, accessory, and
  // the indexes below rely on that.
  EXPECT_EQ(trim(changes[0][kxwebsync::fwkorderno]), trim(posted().first().value()[fwkorderno]));
  // Index 3 is the first sub-unit, which makeWebOrder numbered 9004.
  EXPECT_EQ(changes[3][kxwebsync::fid], 9004);
  // The sub-unit is reported with the new serial of its mulled line at index 2, so the portal can
  // tie the two together again.
  EXPECT_EQ(changes[3][kxwebsync::fserialno2], changes[2][kxwebsync::fserialno]);
}

// The portal is told a new number only for an order that carries it: a refused duplicate and a posting
// that could not be stored give it none.
TEST_F(ReceivedOrderTest, AWebOrderThatIsNotPostedTellsThePortalNothing) {
  const std::string first = receive();
  makeWebOrder(plant.session, first);
  {
    const FailingWrites failing({.file = "kxwot"});
    plant.prompts.answers = {Answer::No};
    // The new numbers were meant for an order that was not stored, so the portal must not learn
    // them.
    EXPECT_FALSE(post(first));
  }
  EXPECT_EQ(rowsOf(kxwebsync::table), 0) << "a posting that could not be stored";

  ASSERT_TRUE(post(first));
  // One change for each of the six rows. The refused duplicate below must not add to them.
  ASSERT_EQ(rowsOf(kxwebsync::table), 6);
  const std::string again = receive("DEMO-ADMIN-_SECONDTRY");
  // The second hold gets portal ids as well, so changes would be written if the refusal came too
  // late.
  makeWebOrder(plant.session, again);
  EXPECT_FALSE(post(again));
  EXPECT_EQ(plant.prompts.messages.back().title, "Possible Duplicate Dealer Work Orders");
  EXPECT_EQ(rowsOf(kxwebsync::table), 6) << "a refused duplicate";
}

}  // namespace
}  // namespace rvde
