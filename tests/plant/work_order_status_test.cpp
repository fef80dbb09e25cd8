/*
 * Checks the status text of a work order, and the prices behind it, against what the plant has
 * done with each unit. A test changes the fixture's order and its batches through `desk` and
 * `floor`, then builds the text afresh with `statusText` and picks out the unit rows with
 * `rowsWith`. Units stand in the order of their lines, so the fixture's line gives the first three
 * rows and a line added by a test gives those after them. A unit's stage is the last word of its
 * row, which is why the checks look at how a row ends.
 */
#include "plant/work_order_status.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/settings.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;

/// The rows of the status text that hold `piece`, each with the option rows that continue it.
std::vector<std::string> rowsWith(const std::string& text, std::string_view piece) {
  std::vector<std::string> found;
  for (const std::string& row : split(text, '\r')) {
    if (contains(row, piece)) {
      // A row that holds `piece` starts a new entry, even if it is indented.
      found.push_back(row);
    } else if (!found.empty() && row.starts_with(std::string(34, ' '))) {
      // The option text goes in front of the row, not behind it, so that the row still ends with
      // its stage. Indented rows before the first match are dropped.
      found.back() = trim(row) + " " + found.back();
    }
  }
  return found;
}

// The members are built in the order they are declared: `line` needs `order`, which needs `desk`,
// and `floor` works in the session of `desk`. The constructor body runs after all of them.
class WorkOrderStatus : public testing::Test {
 protected:
  WorkOrderStatus() {
    // These prices give a net of (200 + 25) less 40 percent, which is 135, plus the 12.50 add-on:
    // 147.50 a unit, and 442.50 for the three.
    line.set(fqty, 3);
    line.set(fmfgplant, "VLM");
    line.set(fretail, 200);
    line.set(fupchgamt, 25);
    line.set(fdiscount, 40);
    line.set(fnetaddon, Decimal(12.5));
    desk.save(order);
  }

  std::string statusText() { return workOrderStatusText(order, {}); }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36, 3});
  ShopFloor floor{desk.session};
};

TEST_F(WorkOrderStatus, ShowsEachBinsStageAndTheUnitsNotYetBatched) {
  // Two of the three units are batched, from bin 4 on, so they get bins 4 and 5 and the third
  // stays unbatched.
  const std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4}, 2);
  floor.complete(bins[0], DateTime(Date(2027, 3, 3), 10));
  // The deleted unit keeps its row: the text still shows it in bin 5 as BATCH.
  floor.deleteUnit(bins[1], true);

  const std::string text = statusText();
  const std::vector<std::string> units = rowsWith(text, " 3121 ");
  ASSERT_EQ(units.size(), 3u) << text;
  EXPECT_THAT(units[0], HasSubstr("03/02-7-4 \\"));
  EXPECT_TRUE(units[0].ends_with(" COMPL"));
  EXPECT_THAT(units[0], HasSubstr(trim(line[fserialno]) + " \\"));
  EXPECT_THAT(units[1], HasSubstr("03/02-7-5 \\"));
  EXPECT_TRUE(units[1].ends_with(" BATCH"));
  EXPECT_THAT(units[1], testing::Not(HasSubstr(trim(line[fserialno]))));  // options only on the first
  EXPECT_TRUE(units[2].ends_with(" UNBAT"));
  EXPECT_THAT(text, HasSubstr(std::string(80, '-')));
  EXPECT_TRUE(text.ends_with("End of Work Order."));
}

TEST_F(WorkOrderStatus, ACancelledBinShowsCanxEvenWhenShippedAndShortListed) {
  // Without a count the whole line is batched, all three units.
  const std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 1});
  floor.ship(bins[0], DateTime(Date(2027, 3, 9), 8));
  floor.ship(bins[1], DateTime(Date(2027, 3, 9), 8));
  floor.shortList(bins[0], "GLASS BROKE");
  floor.shortList(bins[1], "GLASS BROKE");
  // The first two units are both shipped and short-listed, and differ just in this cancellation.
  // So CANX outranks SHORT, and SHORT outranks the shipment. The third unit is untouched and shows
  // SCHED.
  Row cancelled = floor.unit(bins[0]);
  cancelled.set(kxwowd::frectype, "CANX");
  cancelled.set(kxwowd::finvno, "CANX");

  const std::vector<std::string> units = rowsWith(statusText(), " 3121 ");
  ASSERT_EQ(units.size(), 3u);
  EXPECT_TRUE(units[0].ends_with(" CANX"));
  EXPECT_TRUE(units[1].ends_with(" SHORT"));
  EXPECT_TRUE(units[2].ends_with(" SCHED"));
}

TEST_F(WorkOrderStatus, PricesTheLinesAgainAndRoundsEachSumOnce) {
  desk.addAccessory(order, "LABOR", 10).set(famount, Decimal(10.25));
  desk.addAccessory(order, "TRIM", 5).set(famount, 5);
  const std::vector<PricedLine> lines = pricedLines(order);
  // The two accessories are not priced lines; their amounts come in with the order total.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].net, Decimal(147.5));
  EXPECT_EQ(lines[0].extended, Decimal(442.5));
  // 442.50 for the line, plus 10.25 and 5 for the accessories.
  EXPECT_EQ(statusOrderTotal(order, lines), Decimal(457.75));
  // The adjusted discount takes the place of the 40 percent and is not added to it: 225 less 50
  // percent is 112.50, and with the 12.50 add-on 125.
  line.set(fdiscadj, 50);
  EXPECT_EQ(pricedLines(order)[0].net, Decimal(125));
}

TEST_F(WorkOrderStatus, UnbatchedHotItemsAndLinesBoughtElsewhere) {
  Table hotList =
      Table::create(desk.session.gdatadir() / "rvhotlist", rvhotlist::table.layout(), rvhotlist::table.tags);
  // Each hot list entry marks one unit, so two entries for the same serial number mark two of the
  // three.
  for (int item = 0; item < 2; ++item) hotList.append().set(rvhotlist::fserialno, line[fserialno]);
  Row bought = desk.addLine(order, {"3121", 30, 30, 2});
  bought.set(fmfgplant, "XYZ");
  bought.set(fincpo, true);
  bought.set(ftranspo, true);

  const std::vector<std::string> units = rowsWith(statusText(), " 3121 ");
  ASSERT_EQ(units.size(), 5u);
  for (int unit : {0, 1}) EXPECT_TRUE(contains(units[unit], "*** HOT LIST ***")) << unit;
  EXPECT_FALSE(contains(units[2], "*** HOT LIST ***"));
  EXPECT_TRUE(units[2].ends_with(" UNBAT"));
  EXPECT_TRUE(units[3].ends_with(" ORDRD"));
  EXPECT_TRUE(units[4].ends_with(" ORDRD"));
}

TEST_F(WorkOrderStatus, ABoughtUnitIsShortByItsSerialAndBinWhateverTheBatch) {
  Row bought = desk.addLine(order, {"3121", 30, 30, 2});
  bought.set(fmfgplant, "XYZ");
  desk.save(order);
  // The bought units are batched into bins 4 and 5, yet batching alone does not change their stage
  // from ORDRD.
  const std::vector<Bin> bins = floor.batch(bought[fserialno], {Date(2027, 3, 2), 7, 4});
  ASSERT_EQ(bins.size(), 2u);
  Table shortList = desk.session.open(rvshortl::table);
  // The entry names a serial number and a bin but no batch, and that is enough to make the unit in
  // bin 4 short.
  Row entry = shortList.append();
  entry.set(rvshortl::fserialno, bought[fserialno]);
  entry.set(rvshortl::fbinno, 4);

  const std::vector<std::string> units = rowsWith(statusText(), " 3121 ");
  ASSERT_EQ(units.size(), 5u);
  EXPECT_TRUE(units[3].ends_with(" SHORT")) << units[3];
  EXPECT_TRUE(units[4].ends_with(" ORDRD")) << units[4];
}

TEST_F(WorkOrderStatus, TheWindowPlungerGoesByTheDealerOfTheUnitsOwnBatch) {
  desk.session.settings().set("gwindowplungerdealers", "PLUNGERS");
  Row unbatched = desk.addLine(order, {"3121", 30, 30, 1});
  unbatched.set(fmfgplant, "VLM");
  desk.save(order);
  // Another order's batch, of a dealer that gets plungers, stands first in the batch table.
  Row stray = floor.batches().append();
  stray.set(kxbat::fserialno, "0");
  stray.set(kxbat::fdealerno, "PLUNGERS");
  floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});
  // Taking the first row of the batch table, instead of looking for the line's serial number,
  // would bring the stray dealer's plunger into the text.
  EXPECT_FALSE(contains(statusText(), "PLUNGER"));

  // The order went to another dealer after its first line was batched.
  floor.batches().rowsWith(kxbat::FSERIALNO, line[fserialno]).first()->set(kxbat::fdealerno, "PLUNGERS");
  const std::string text = statusText();
  // A row of 80 dashes closes each line's part, so the first one parts the batched line from the
  // unbatched line.
  const size_t endOfFirstLine = text.find(std::string(80, '-'));
  ASSERT_NE(endOfFirstLine, std::string::npos) << text;
  EXPECT_THAT(text.substr(0, endOfFirstLine), HasSubstr("PLUNGER"));
  // The unbatched line has no batch of its own, and the dealer now in the first line's batch must
  // not reach it.
  EXPECT_THAT(text.substr(endOfFirstLine), testing::Not(HasSubstr("PLUNGER")));
}

TEST(WorkOrderStatusTexts, RequiredDateAndScreenOrderNumbers) {
  EXPECT_EQ(statusRequiredText(Date(2027, 3, 2)), "MAR 2");
  EXPECT_EQ(statusRequiredText(Date()), "");
  // The number ends at the hyphen, and the blanks around it go too.
  EXPECT_EQ(statusOrderNumber(" 1000-ds "), "1000");
  EXPECT_EQ(statusOrderNumber("1000"), "1000");
}

}  // namespace
}  // namespace rvde
