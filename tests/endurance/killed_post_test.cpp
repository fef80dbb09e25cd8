// A received order that the plant posts is, whenever the posting is killed or the power goes, either still
// held for review or posted whole, and never posted twice. The plant's orders and the review file lie in two
// folders, so the posted order is stored first and leaves the review file after: killed between the two, the
// order is posted and still held, and posting it again is refused as a duplicate.

#include <gmock/gmock.h>

#include "edt/edt_text.h"
#include "edt/received_order_posting.h"
#include "endurance/sent_order.h"
#include "endurance/soundness.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/struck_runs.h"

namespace rvde {
namespace {

using Fault = FailingWrites::Fault;

/// A dealer's work order of a picture window and a mull of two sliders, with labour, received at the plant.
struct ReceivedAtThePlant {
  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  std::string dealerOrder;
  std::string holdNumber;

  ReceivedAtThePlant() {
    const SentOrder sent = sendPictureAndMull(dealer, "PO 31", "DEMO-ADMIN-_P0STK1LL", "PENDING");
    dealerOrder = sent.number;
    const std::filesystem::path& file = sent.file;
    const std::filesystem::path files[] = {file};
    holdNumber = sample::receiveEdtOrders(plant.session, files).at(0);
  }
};

bool post(Workstation& plant, const std::string& holdNumber) {
  const OrderTables held = OrderTables::held(plant.session);
  const OpenOrder order(held, held.header(holdNumber).value());
  return comtransedtreject(order, false);
}

/// The order as the next start finds it: how many lines each side holds, or nothing where it is absent.
struct Found {
  std::optional<int> heldLines;
  std::vector<std::string> postedNumbers;
};

Found look(const ReceivedAtThePlant& given) {
  Workstation reader = given.plant.another();
  Found found;
  const OrderTables held = OrderTables::held(reader.session);
  if (const std::optional<Row> header = held.header(given.holdNumber)) {
    found.heldLines = held.linesOf(*header).count();
    EXPECT_EQ(held.accessoriesOf(*header).count(), 1);
  }
  const OrderTables& plantOrders = reader.tables(OrderKind::WorkOrder);
  for (const Row& header : plantOrders.headers().rows()) {
    if (trim(header[fdlorderno]) != given.dealerOrder || trim(header[fpono]) != "PO 31") continue;
    found.postedNumbers.push_back(trim(header[fwkorderno]));
    EXPECT_EQ(header[fedtstatus], "AUDITED/POSTED");
    const std::vector<Row> lines = plantOrders.linesOf(header).toVector();
    EXPECT_EQ(lines.size(), 2U);
    if (lines.size() == 2) {
      EXPECT_EQ(plantOrders.unitsOf(lines[1]).count(), 2);
    }
    EXPECT_EQ(plantOrders.accessoriesOf(header).count(), 1);
  }
  return found;
}

TEST(Killed, DuringAPostTheReceivedOrderIsHeldOrPostedWholeAndTheNextStartPostsItOnce) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    ReceivedAtThePlant given;
    const FoldersAsBefore before(
        {given.plant.files().dataDirectory(), given.plant.session.installation().gedtholddir});
    int held = 0;
    int between = 0;
    int posted = 0;
    int looked = 0;
    const int points = strikeEachWrite(
        before, {.fault = fault, .stride = fault == Fault::Kill ? 8 : 1},
        [&] {
          Workstation doomed = given.plant.another();
          return post(doomed, given.holdNumber);
        },
        [&](const Strike&) {
          const Found found = look(given);
          ASSERT_LE(found.postedNumbers.size(), 1U);
          const bool isPosted = found.postedNumbers.size() == 1;
          ASSERT_TRUE(found.heldLines || isPosted) << "the order is lost";
          if (found.heldLines) {
            ASSERT_EQ(*found.heldLines, 2);
            Workstation next = given.plant.another();
            // Stored at the plant but killed before it left the review file, it is refused as posted before.
            ASSERT_EQ(post(next, given.holdNumber), !isPosted) << join(next.prompts.titles(), ", ");
            if (isPosted) {
              EXPECT_EQ(next.prompts.titles().back(), "Possible Duplicate Dealer Work Orders");
            }
            ASSERT_EQ(look(given).postedNumbers.size(), 1U);
          }
          ++(isPosted ? found.heldLines ? between : posted : held);
          // Reading every table whole takes a while, so every fourth strike is looked at so.
          if (++looked % 4 == 1) expectSoundData(given.plant);
        });
    EXPECT_GT(held, 0);
    EXPECT_GT(posted, 0);
    std::printf("%s at %d points: held %d, posted and still held %d, posted %d\n",
                fault == Fault::Kill ? "killed" : "power cut", points, held, between, posted);
  }
}

TEST(Starved, APostThatMeetsAFullDiskSaysSoAndLeavesTheOrderHeldOrPostedWhole) {
  ReceivedAtThePlant given;
  const FoldersAsBefore before(
      {given.plant.files().dataDirectory(), given.plant.session.installation().gedtholddir});
  std::vector<Message> told;
  int unacknowledged = 0;
  const int points = fillTheDiskAtEachWrite(
      before,
      [&] {
        Workstation station = given.plant.another();
        station.prompts.answers.assign(20, Answer::No);  // no more tries
        std::string fault;
        const bool posted = asACommand([&] { return post(station, given.holdNumber); }, fault);
        told = station.prompts.messages;
        if (!fault.empty()) told.push_back({.text = fault});
        return posted;
      },
      [&](const Strike& strike) {
        const Found found = look(given);
        const std::string shown = told.empty() ? std::string() : told.back().text;
        ASSERT_LE(found.postedNumbers.size(), 1U);
        if (!strike.succeeded) {
          ASSERT_FALSE(told.empty()) << "a failure that nobody was told of";
          for (const Message& message : told)
            ASSERT_THAT(message.text, testing::Not(testing::HasSubstr("successfully")));
          ASSERT_TRUE(found.postedNumbers.empty()) << shown;
          ASSERT_EQ(found.heldLines, 2) << shown;
          Workstation next = given.plant.another();
          ASSERT_TRUE(post(next, given.holdNumber)) << join(next.prompts.titles(), ", ");
          return;
        }
        ASSERT_EQ(found.postedNumbers.size(), 1U);
        unacknowledged += std::ranges::any_of(
            told, [](const Message& message) { return contains(message.text, "pending acknowledgement"); });
        if (found.heldLines) {
          EXPECT_TRUE(std::ranges::any_of(told, [](const Message& message) {
            return contains(message.text, "could not be taken out of the EDT review file");
          }));
        }
      },
      6);
  EXPECT_GT(unacknowledged, 0) << "no strike fell after the order was stored, on its acknowledgement";
  std::printf("disk full at %d points\n", points);
}

TEST(Starved, APostWithoutItsDataDirectoryPostsNothingAndKeepsTheOrderHeld) {
  ReceivedAtThePlant given;
  Workstation station = given.plant.another();
  std::filesystem::remove_all(given.plant.files().dataDirectory());
  std::string fault;
  EXPECT_FALSE(asACommand([&] { return post(station, given.holdNumber); }, fault));
  EXPECT_TRUE(!fault.empty() || !station.prompts.messages.empty());
  const OrderTables held = OrderTables::held(station.session);
  EXPECT_TRUE(held.header(given.holdNumber));
}

}  // namespace
}  // namespace rvde
