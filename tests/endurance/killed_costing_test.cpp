// A costing sweep that is killed or cut off at any write leaves each order's material transactions and its
// parts' committed pieces stored together or not at all, and the next sweep runs through.

#include <gmock/gmock.h>

#include "costing/inventory_sweeps.h"
#include "endurance/soundness.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "support/struck_runs.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using Fault = FailingWrites::Fault;

constexpr std::string_view kPart = "CAMLOCK-WH";

/// Every white 3121 takes three cam locks: six for a line of two, twelve for both orders.
void billThreeCamLocks(Workstation& station) {
  station.changeReference(kxbom::table)
      .find(kxbom::FMODELNO, "3121           WH")
      ->set(kxbom::fbillofmat, "LK100WH        EA        ASM3\r");
}

/// Two work orders of two white sliders each, their transactions gone and no cam lock committed, so that
/// the sweep has it all to do.
struct UncostedOrders {
  Workstation desk{sample::Kind::Plant};
  std::vector<std::string> numbers;

  UncostedOrders() {
    for (int order = 0; order < 2; ++order) {
      Workstation entry = desk.another();
      OpenOrder& made = entry.newOrder(OrderKind::WorkOrder);
      Row line = entry.addLine(made, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
      line.set(fcolor, "WH");
      entry.save(made);
      numbers.push_back(trim(made.number()));
    }
    Table records = desk.session.open(kxwtxn::table);
    for (Row record : records.rows()) record.remove();
    Table parts = desk.session.open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, kPart).value();
    parts.update(part, [](Row& row) { row.set(kxitm::fcommitted, 0); });
  }

  /// The cam locks that the stored transactions hold, and the count of orders that have them.
  std::pair<Decimal, int> recordedLocks() const {
    Workstation reader = desk.another();
    const Table records = reader.session.open(kxwtxn::table);
    Decimal pieces;
    int orders = 0;
    for (const std::string& number : numbers) {
      int ofOrder = 0;
      for (const Row& record : records.rowsWith(kxwtxn::FWKORDERNO, number)) {
        if (trim(record[kxwtxn::fpartno]) != kPart) continue;
        ++ofOrder;
        pieces += piecesOf(record[kxwtxn::fusetot] - record[kxwtxn::fused], record[kxwtxn::fpicktouse]);
      }
      EXPECT_LE(ofOrder, 1) << number;
      orders += ofOrder;
    }
    return {pieces, orders};
  }

  Decimal committed() const {
    Workstation reader = desk.another();
    return reader.session.open(kxitm::table).find(kxitm::FPARTNO, kPart).value()[kxitm::fcommitted];
  }
};

bool sweep(Workstation& station) {
  billThreeCamLocks(station);
  return runInventorySweep(station.session, "SWEEP_AND_RESET_COMMITTED_VALUES") == SweepOutcome::Stored;
}

TEST(Killed, DuringACostingSweepEachOrdersTransactionsAndCommittedPiecesGoTogether) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    const UncostedOrders given;
    const FoldersAsBefore before({given.desk.files().dataDirectory()});
    std::set<int> costedOrders;
    int looked = 0;
    const int points = strikeEachWrite(
        before, {.fault = fault, .stride = fault == Fault::Kill ? 2 : 1},
        [&] {
          Workstation doomed = given.desk.another();
          return sweep(doomed);
        },
        [&](const Strike&) {
          // Reading every table whole takes a while, so every fourth strike is looked at so.
          if (++looked % 4 == 1) expectSoundData(given.desk);
          const auto [pieces, orders] = given.recordedLocks();
          costedOrders.insert(orders);
          ASSERT_EQ(given.committed(), pieces) << orders << " orders costed";
          Workstation next = given.desk.another();
          ASSERT_TRUE(sweep(next));
          EXPECT_EQ(given.recordedLocks(), (std::pair<Decimal, int>{12, 2}));
          EXPECT_EQ(given.committed(), 12);
        });
    EXPECT_EQ(costedOrders, (std::set<int>{0, 1, 2}));
    std::printf("%s at %d points\n", fault == Fault::Kill ? "killed" : "power cut", points);
  }
}

TEST(Starved, ACostingSweepThatMeetsAFullDiskSaysSoAndKeepsWhatItStoredWhole) {
  const UncostedOrders given;
  const FoldersAsBefore before({given.desk.files().dataDirectory()});
  std::vector<Message> told;
  const int points = fillTheDiskAtEachWrite(
      before,
      [&] {
        Workstation station = given.desk.another();
        station.prompts.answers.assign(20, Answer::No);
        std::string fault;
        const bool swept = asACommand([&] { return sweep(station); }, fault);
        told = station.prompts.messages;
        if (!fault.empty()) told.push_back({.text = fault});
        return swept;
      },
      [&](const Strike& strike) {
        const auto [pieces, orders] = given.recordedLocks();
        ASSERT_EQ(given.committed(), pieces) << orders << " orders costed";
        if (strike.succeeded) {
          ASSERT_EQ(orders, 2);
          return;
        }
        ASSERT_FALSE(told.empty()) << "a failure that nobody was told of";
        Workstation next = given.desk.another();
        ASSERT_TRUE(sweep(next));
        EXPECT_EQ(given.committed(), 12);
      },
      3);
  std::printf("disk full at %d points\n", points);
}

TEST(Starved, ACostingSweepWithoutItsDataDirectoryStoresNothingAndSaysSo) {
  const UncostedOrders given;
  Workstation station = given.desk.another();
  std::filesystem::remove_all(given.desk.files().dataDirectory());
  std::string fault;
  EXPECT_FALSE(asACommand([&] { return sweep(station); }, fault));
  EXPECT_TRUE(!fault.empty() || !station.prompts.messages.empty());
}

}  // namespace
}  // namespace rvde
