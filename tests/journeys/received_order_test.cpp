#include <gmock/gmock.h>

#include "edt/edt_text.h"
#include "header_form/header_form.h"
#include "platform/os/files.h"
#include "ratings/weighted_ratings.h"
#include "sample/received_orders.h"
#include "schema/glass_tables.h"
#include "schema/kxdlr.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/installation.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "session/work_in_hand.h"
#include "support/project_folders.h"
#include "support/rating_rows.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::ElementsAre;
using testing::HasSubstr;

/// At a plant, someone reviews an order that a dealer sent by EDT, and posts it.
class ReceivedOrderJourney : public testing::Test {
 protected:
  ReceivedOrderJourney() {
    plant.prompts.screen = &user.prompts();
    plant.session.installation().gprimarydbf = true;
  }
  ~ReceivedOrderJourney() override { user.stop(); }

  /// The order as the dealer's program sends it, under the account `sender` that its file names.
  void receive(std::string_view model = "4010", std::string_view screenHandling = "",
               std::string_view sender = "DEMO") {
    OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
    sent.header().set(fjobname, "Maple Court");
    sent.header().set(fspecscrn, screenHandling);
    sent.header().set(ftaxcode, "2717");
    Row line = dealer.addLine(sent, {std::string(model), 36, 48});
    line.set(fretail, 400);
    dealer.save(sent);
    dealerOrder = sent.number();
    holdNumber = receiveAs(sent, std::string(sender) + "-ADMIN-_K3J9Q2XZ7");
  }

  /// The dealer's order as a file of that status brings it. Answers its hold number.
  std::string receiveAs(const OpenOrder& sent, const std::string& status) {
    const std::filesystem::path files[] = {inbox / (status + ".txt")};
    writeFile(files[0], edtOrderText(edtOrderRows(sent.tables(), sent.header()),
                                     {.subUnits = SubUnits::OfEveryLine, .status = status}));
    return sample::receiveEdtOrders(plant.session, files).at(0);
  }

  /// Opens the held order from the review list. It stays open until the next review.
  void review() {
    plant.session.work().gviewedt = true;
    reviewed.reset();
    held.emplace(OrderTables::held(plant.session));
    reviewed.emplace(*held, held->header(holdNumber).value());
    user.start([this] { rvdlrprof(*reviewed); });
  }

  std::optional<Row> postedOrder() {
    const Table workOrders = plant.session.open(kxwom::table);
    return workOrders.find(kxwom::FDLORDERNO, dealerOrder);
  }

  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  ScratchFolder inbox;
  User user;
  std::string holdNumber;
  std::string dealerOrder;
  std::optional<OrderTables> held;
  std::optional<OpenOrder> reviewed;
};

TEST_F(ReceivedOrderJourney, AnOrderIsPostedOnlyOnceItIsAudited) {
  receive();
  plant.session.work().gviewedt = true;
  const OrderTables held = OrderTables::held(plant.session);
  OpenOrder order(held, held.header(holdNumber).value());
  user.start([&] { rvdlrprof(order); });

  user.press(Key::F7);
  EXPECT_THAT(user.answer("Audit Required"), HasSubstr("You must audit the detail records"));
  user.press(Key::F5);
  user.press(Key::F5);
  user.press(Key::F7);
  EXPECT_THAT(user.answer("Electronic Data Transfer"),
              HasSubstr("has successfully\rposted to KTR Database."));
  EXPECT_TRUE(user.hasEnded()) << "back at the review list";
  EXPECT_TRUE(plant.session.work().gviewedt);
  EXPECT_FALSE(OrderTables::held(plant.session).header(holdNumber));
  const Table workOrders = plant.session.open(kxwom::table);
  EXPECT_TRUE(workOrders.rows()
                  .where([](const Row& header) { return header[fedtstatus] == "AUDITED/POSTED"; })
                  .first());
}

// The account that the file names as its sender decides whether the order keeps the discounts it carries
// and pays no tax. Nothing in the file proves it, so the review says so and the posting asks.
TEST_F(ReceivedOrderJourney, AnOrderSentAsAnInternalAccountKeepsItsTermsOnlyWhenThatIsConfirmed) {
  const Row dealerRecord = plant.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value();
  ASSERT_GT(dealerRecord[kxdlr::ftaxrate1], 0);
  const auto sendDiscounted = [&](std::string_view sender) {
    receive("4010", "", sender);
    OrderTables held = OrderTables::held(plant.session);
    held.header(holdNumber)->set(f2000dis, 90);
    ASSERT_TRUE(held.headers().commit());
  };
  const auto audit = [&] {
    user.press(Key::F5);
    user.press(Key::F5);
    user.press(Key::F7);
  };

  sendDiscounted("RAREV");
  review();
  user.shot("received_order_internal_sender");
  EXPECT_THAT(user.answer("Electronic Data Transfer"),
              HasSubstr("was sent as RAREV, an internal account: it keeps the discounts it was sent with "
                        "and pays no tax"));
  audit();
  EXPECT_THAT(user.answer("Post the order on these terms?", Answer::No), HasSubstr("RAREV"));
  EXPECT_TRUE(user.hasEnded()) << "back at the review list";
  EXPECT_TRUE(OrderTables::held(plant.session).header(holdNumber)) << "still held";
  EXPECT_FALSE(postedOrder());

  review();
  user.answer("Electronic Data Transfer");
  audit();
  user.answer("Post the order on these terms?", Answer::Yes);
  EXPECT_THAT(user.answer("Electronic Data Transfer"), HasSubstr("has successfully"));
  const Row internal = postedOrder().value();
  EXPECT_EQ(internal[f2000dis], 90);
  EXPECT_EQ(internal[ftaxrate1], 0);

  sendDiscounted("DEMO");
  review();
  audit();
  EXPECT_THAT(user.answer("Electronic Data Transfer"), HasSubstr("has successfully"))
      << "a dealer's own order is posted without the question";
  const Row dealers = postedOrder().value();
  const Decimal wholesale = dealerRecord[kxdlr::f2000who];
  EXPECT_EQ(dealers[f2000dis], wholesale != 0 ? wholesale : Decimal(dealerRecord[kxdlr::f2000dis]))
      << "the dealer's terms";
  EXPECT_EQ(dealers[ftaxrate1], dealerRecord[kxdlr::ftaxrate1]);
}

// The hold number is given again once the order is posted. A plant that costs in order entry costs the
// order once it is its own: material recorded under the hold number would keep its parts committed and be
// taken for the next received order's. The screen rows that the audit's save makes go with the order.
TEST_F(ReceivedOrderJourney, APostedOrderLeavesNothingUnderItsHoldNumber) {
  plant.session.plantSwitches().gdocostinginorderentry = true;
  receive("3121", "N");
  const auto committed = [&] {
    Decimal total;
    const Table parts = plant.session.open(kxitm::table);
    for (const Row& part : parts.rows()) total += part[kxitm::fcommitted];
    return total;
  };
  const Decimal committedBefore = committed();
  plant.session.work().gviewedt = true;
  const OrderTables held = OrderTables::held(plant.session);
  OpenOrder order(held, held.header(holdNumber).value());
  user.start([&] { rvdlrprof(order); });

  // Audited on the line form, where taking it in hand saves it.
  user.press(Key::F4);
  user.press(Key::F5);
  user.press(Key::F5);
  user.press(Key::F12);
  const Table materials = plant.session.open(kxwtxn::table);
  EXPECT_TRUE(materials.rows().empty());
  EXPECT_EQ(committed(), committedBefore);
  EXPECT_FALSE(OrderTables::held(plant.session).screens().rows().empty());
  user.press(Key::F7);
  EXPECT_THAT(user.answer("Electronic Data Transfer"), HasSubstr("has successfully"));
  EXPECT_TRUE(OrderTables::held(plant.session).screens().rows().empty());
}

// A dealer who sends an order again sends the same serials. Opening the first copy's lines splits its mull
// over its own two units alone, and each copy is rated from its own units.
TEST_F(ReceivedOrderJourney, AnOrderSentTwiceKeepsEachHeldCopysUnitsWholeAndRatedApart) {
  OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
  const RatingFields strength{{"fglstr", "30"}, {"fglselecta", "30-270"}, {"fglselect1", "30-CL"}};
  Row mull = dealer.addLine(sent, {"NMULL", 60, 40});
  mull.set(fline, "QARN3");
  glazed(dealer.addUnit(sent, mull, {"3010", 30, 40}), strength);
  glazed(dealer.addUnit(sent, mull, {"3010", 30, 40}), strength);
  Row picture = glazed(dealer.addLine(sent, {"4010", 50, 48}), strength);
  picture.set(fline, "QARN3");
  dealer.save(sent);
  Table& ratings = plant.emptyTable(kxnfrc::table);
  rate(plant, ratings, picture, 0.26);
  rate(plant, ratings, sent.unitsOf(mull).first().value(), 0.30);
  const std::string first = receiveAs(sent, "DEMO-ADMIN-_FIRSTSEND");
  const std::string second = receiveAs(sent, "DEMO-ADMIN-_SENTAGAIN");

  holdNumber = first;
  review();
  user.press(Key::F4);
  // The split leaves each unit (60 - 0.5 mull gap) / 2 = 29.75 by 40, and the picture is 50 by 48:
  // (0.30 * 2 * 1190 + 0.26 * 2400) / 4780 = 0.2799.
  EXPECT_EQ(reviewed->state().guvalweightedave, 0.280);
  user.press(Key::F12);
  const auto unitWidths = [this](std::string_view number) {
    std::vector<Decimal> widths;
    const OrderTables stored = OrderTables::held(plant.session);
    for (const Row& line : stored.linesOf(stored.header(number).value())) {
      for (const Row& unit : stored.unitsOf(line)) widths.push_back(unit[fhormfsize]);
    }
    return widths;
  };
  EXPECT_THAT(unitWidths(first), ElementsAre(29.75, 29.75));
  EXPECT_THAT(unitWidths(second), ElementsAre(30, 30)) << "as sent, the copy not yet opened";

  const OrderTables stored = OrderTables::held(plant.session);
  OpenOrder other(stored, stored.header(second).value());
  weightednfrc(other);
  // (0.30 * 2 * 1200 + 0.26 * 2400) / 4800; with the first copy's units as well it would be 0.287.
  EXPECT_EQ(other.state().guvalweightedave, 0.280);
}

// The save that takes a received order in hand keeps what the dealer sent, also after a look at a slider
// whose size would now ask for a stiffener that the dealer's copy went without.
TEST_F(ReceivedOrderJourney, TakingAnOrderInHandKeepsTheStiffenerItWasSentWith) {
  OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
  sent.header().set(ftaxcode, "2717");
  Row mull = dealer.addLine(sent, {"NMULL", 36, 80});
  dealer.addUnit(sent, mull, {"3010", 36, 39.75});
  dealer.addUnit(sent, mull, {"3121", 36, 39.75}).set(fmfstiff, "N");
  dealer.save(sent);
  holdNumber = receiveAs(sent, "DEMO-ADMIN-_K3J9Q2XZ7");

  review();
  user.press(Key::F4);
  user.press(Key::F3);
  user.press(forms::ctrl(Key::Tab), 2);
  EXPECT_EQ(user.text("optFmfstiff"), "No");
  user.press(Key::F5);
  ASSERT_TRUE(reviewed->state().geditmode) << "taken in hand";
  const OrderTables stored = OrderTables::held(plant.session);
  const Row line = stored.linesOf(stored.header(holdNumber).value()).first().value();
  std::vector<std::string> models;
  for (const Row& unit : stored.unitsOf(line)) models.push_back(unit[fmodelno] + unit[fmfstiff]);
  EXPECT_THAT(models, testing::Contains("3121N"));
}

}  // namespace
}  // namespace rvde
