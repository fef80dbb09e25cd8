/*
 * Checks that stock on hand is corrected from the usage recorded for a work order item, counted in
 * pieces and not in usage units. The fixture writes two usage records and sets the stock to 10;
 * ticked() then searches for the item and ticks the rows it found, and the tests run adjust() on
 * them. Results are read back through onHand() and logged(), which open the tables anew and so
 * show what was stored, not what the adjustment object remembers.
 */
#include "costing/on_hand_adjustment.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// Item 5 of order 200123 used 2.5 of the cam lock, which comes four usage units to a piece, and 3 of a part
/// that the master lacks.
class OnHandAdjustmentTest : public testing::Test {
 protected:
  OnHandAdjustmentTest() {
    Table records = desk.session.open(kxwtxn::table);
    for (const auto& [part, usage] :
         {std::pair{"CAMLOCK-WH", Decimal(2.5)}, std::pair{"NO-SUCH-PART", Decimal(3)}}) {
      Row record = records.append();
      record.set(kxwtxn::fwkorderno, "200123");
      record.set(kxwtxn::fitemno, 5);
      record.set(kxwtxn::fpartno, part);
      record.set(kxwtxn::fuseper, usage);
      record.set(kxwtxn::fusageai, "EA");
    }
    setPiecesPerUsage(4);
  }

  // Also puts the stock back to 10, so a test that calls it starts from a known amount. The part
  // must already be in the sample's master, because value() on an empty find fails.
  void setPiecesPerUsage(Decimal usage) {
    Table parts = desk.session.open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, "CAMLOCK-WH").value();
    parts.update(part, [&](Row& row) {
      row.set(kxitm::fpicktouse, usage);
      row.set(kxitm::fonhand, 10);
    });
  }

  Decimal onHand() {
    return desk.session.open(kxitm::table).find(kxitm::FPARTNO, "CAMLOCK-WH").value()[kxitm::fonhand];
  }

  // The log's fonhand holds the signed change, not the resulting stock: taking 0.625 away is
  // logged as -0.625.
  std::vector<Decimal> logged() {
    std::vector<Decimal> changes;
    const Table log = desk.session.open(rvitxn::table);
    for (const Row& entry : log.rows()) changes.push_back(entry[rvitxn::fonhand]);
    return changes;
  }

  OnHandAdjustment ticked() {
    OnHandAdjustment adjustment(desk.session);
    // Blanks inside the typed text do not count, so this finds order 200123, item 5. EXPECT is
    // used because ASSERT needs a function that returns void.
    EXPECT_TRUE(adjustment.searchByLine(" 2001 23 . 5"));
    for (AdjustmentRow& row : adjustment.rows()) row.ticked = true;
    return adjustment;
  }

  Workstation desk{sample::Kind::Plant};
};

TEST_F(OnHandAdjustmentTest, TheKeyIsTheOrderPaddedToTenAndTheItem) {
  // Four blanks bring the six characters of the order to ten, and the item follows without the
  // blanks typed around it.
  EXPECT_EQ(adjustmentKey("200123.5"), "200123    5");
  EXPECT_EQ(adjustmentKey("200123. 12 "), "200123    12");
}

TEST_F(OnHandAdjustmentTest, RemovingTwiceTakesTwiceAndAddingTwiceShowsOnce) {
  OnHandAdjustment adjustment = ticked();
  ASSERT_EQ(adjustment.rows().size(), 2u);
  EXPECT_EQ(adjustment.caption(), "Auto Adjustment to Inventory On Hand  - Work Order.Item Number 200123.5");
  const OnHandAdjustment::Outcome outcome = adjustment.adjust(OnHandAdjustment::Direction::Remove);
  EXPECT_EQ(outcome.updated, 1);  // the part that the master lacks counts nowhere
  EXPECT_EQ(outcome.failed, 0);
  // The ticks outlast a run, so the same row is taken again. At four usage units to a piece, 2.5
  // units are 0.625 pieces, and 10 - 2 * 0.625 leaves 8.75.
  static_cast<void>(adjustment.adjust(OnHandAdjustment::Direction::Remove));
  EXPECT_EQ(onHand(), Decimal(8.75));
  EXPECT_EQ(adjustment.rows()[0].netAdjustment, Decimal(-1.25));
  EXPECT_THAT(logged(), testing::ElementsAre(Decimal(-0.625), Decimal(-0.625)));

  static_cast<void>(adjustment.adjust(OnHandAdjustment::Direction::Add));
  static_cast<void>(adjustment.adjust(OnHandAdjustment::Direction::Add));
  EXPECT_EQ(onHand(), 10);
  // The stock is back at 10, but the row shows one addition of 0.625 and not the sum of the four
  // runs, which would be 0.
  EXPECT_EQ(adjustment.rows()[0].netAdjustment, Decimal(0.625));
  const Table log = desk.session.open(rvitxn::table);
  const Row last = log.rows().toVector().back();
  EXPECT_EQ(last[rvitxn::fonhanddes], "Auto Adjustment - Add to On Hand");
  EXPECT_EQ(trim(last[rvitxn::faltcode]), "LK100WH");
  EXPECT_EQ(adjustmentOutcomeText(OnHandAdjustment::Direction::Add, {1, 0}),
            "Add to on hand adjustments completed.\r\r1 components successfully updated.\r\r0 components had "
            "errors and could not be updated.\r\rPlease report any errors for resolution.");
}

TEST_F(OnHandAdjustmentTest, APartWithoutPiecesIsAdjustedByTheUsageItself) {
  // With zero pieces there is nothing to divide by, so the 2.5 is added as it stands: 10 + 2.5 =
  // 12.5.
  setPiecesPerUsage(0);
  OnHandAdjustment adjustment = ticked();
  static_cast<void>(adjustment.adjust(OnHandAdjustment::Direction::Add));
  EXPECT_EQ(onHand(), Decimal(12.5));
}

TEST_F(OnHandAdjustmentTest, AChangeThatCannotBeLoggedIsNotStoredAndCountsAsAnError) {
  OnHandAdjustment adjustment = ticked();
  OnHandAdjustment::Outcome outcome;
  {
    // The block confines the failing writes to this one run, while outcome is declared outside so
    // that it can be read afterwards.
    const FailingWrites failing({.file = "rvitxn"});
    outcome = adjustment.adjust(OnHandAdjustment::Direction::Remove);
  }
  EXPECT_EQ(outcome.updated, 0);
  // Two rows are ticked, yet one error is counted, since the part that the master lacks is no
  // error either.
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(onHand(), 10);
  EXPECT_THAT(logged(), testing::IsEmpty());
  EXPECT_EQ(adjustment.rows()[0].netAdjustment, 0);
}

TEST_F(OnHandAdjustmentTest, ABatchNeedsItsDateNumberAndBin) {
  OnHandAdjustment adjustment(desk.session);
  EXPECT_FALSE(adjustment.searchByBatch(Date(2026, 3, 2), 0, 1));
  // True says that the question was complete, not that it found something: the batch has no rows.
  EXPECT_TRUE(adjustment.searchByBatch(Date(2026, 3, 2), 3, 1));
  EXPECT_TRUE(adjustment.rows().empty());
  EXPECT_EQ(adjustment.caption(), "Auto Adjustment to Inventory On Hand");
}

}  // namespace
}  // namespace rvde
