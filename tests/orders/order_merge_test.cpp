/*
 * Merges the orders and dealers of one database into another and checks what the target then
 * holds. Each test starts from a source with one stored work order and one quote, and from a
 * target freshly created without orders. A merge is run with its confirmation queued, and the
 * target's tables are then opened anew from disk to see what was stored. Merged orders are
 * numbered from 100 and their serials from 10000, which is why those values recur.
 */
#include "orders/order_merge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orders/database_creation.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// A dealer's database with a work order and a quote, and an empty database beside it to merge into.
struct OrderMergeTest : ::testing::Test {
  // The paths below are built from the workstation and the scratch folder, so those two must stay
  // declared first.
  Workstation desk;
  ScratchFolder elsewhere;
  fs::path source = desk.files().dataDirectory();
  fs::path target = elsewhere / "KTR" / "Data";
  std::string workOrder;

  void SetUp() override {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fwomnotes, "Call first");
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addAccessory(order, "LABOR", 100);
    desk.save(order);
    workOrder = order.number();
    OpenOrder& quote = desk.newOrder(OrderKind::Quote);
    desk.addLine(quote);
    desk.save(quote);
    desk.prompts.answers = {Answer::No};
    // If the target cannot be created, this fatal check in SetUp keeps the test body from running
    // at all.
    ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true));
    // Drops what creating the database had to say, so that a test finds only the messages of its
    // own merge.
    desk.prompts.messages.clear();
  }

  // Queues exactly one answer, enough for a merge that stores without trouble. A failing store
  // asks once more and needs its answers set by hand.
  bool merge(MergedOrders which, bool dealers, Answer confirmation) {
    desk.prompts.answers = {confirmation};
    return commergeorderdata(desk.session, source, target, which, dealers);
  }

  int count(const TableDefinition& table) const { return Table::open(target / table.name).rows().count(); }

  // The settings table must have a row, since taking the value of a missing first row throws.
  int counter(const IntegerField& field) const {
    return Table::open(target / kes::table.name).rows().first().value()[field];
  }
};

TEST_F(OrderMergeTest, AMergedOrderHasTheTargetsNumbersAndSaysWhereItCameFrom) {
  // Both kinds of order are merged, yet one confirmation covers them.
  ASSERT_TRUE(merge(MergedOrders::Both, false, Answer::Yes));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Merge Order Data"});
  EXPECT_EQ(count(kxqtm::table), 1);

  const OrderTables merged = OrderTables::openIn(desk.session, OrderKind::WorkOrder, target);
  const Row header = merged.header("100").value();
  // The number from the source is kept in another field, as the order's own number is now the
  // target's. The order's old notes follow the line that tells where it came from.
  EXPECT_EQ(trim(header[fdlorderno]), workOrder);
  EXPECT_EQ(header[fedtstatus], "MERGED ON 20260310");
  EXPECT_THAT(header[fwomnotes], StartsWith("Merged from " + workOrder + " in " + textOfPath(source)));
  EXPECT_THAT(header[fwomnotes], HasSubstr(" on 20260310\rCall first"));
  const Row line = merged.linesOf(header).first().value();
  EXPECT_EQ(trim(line[fserialno]), "10000");
  EXPECT_EQ(trim(merged.unitsOf(line).first().value()[fserialno]), "10001");
  EXPECT_EQ(trim(merged.accessoriesOf(header).first().value()[fwkorderno]), "100");
}

TEST_F(OrderMergeTest, LinesTakeTheirSerialsInTheOrderTheyWereStoredInWhateverTheirItemNumbers) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row storedFirst = desk.addLine(order, {"3121", 36, 48});
  Row storedSecond = desk.addLine(order, {"3010", 36, 48});
  storedFirst.set(fitemno, 2);
  storedSecond.set(fitemno, 1);
  desk.save(order);
  ASSERT_TRUE(merge(MergedOrders::WorkOrders, false, Answer::Yes));

  // The first order takes 10000 to 10002 for its line, its unit and its accessory.
  const OrderTables merged = OrderTables::openIn(desk.session, OrderKind::WorkOrder, target);
  std::vector<std::pair<int, std::string>> serials;
  for (const Row& line : merged.linesOf(merged.header("101").value())) {
    serials.emplace_back(line[fitemno], trim(line[fserialno]));
  }
  // The lines are read by item number, but the one stored first, item 2, has the lower serial.
  // Numbering by item number would swap the two.
  EXPECT_EQ(serials, (std::vector<std::pair<int, std::string>>{{1, "10004"}, {2, "10003"}}));
}

// A sub-unit goes with the line whose serial its parent serial holds, whatever order number it carries.
TEST_F(OrderMergeTest, ASubUnitIsMergedWithItsLineByItsParentSerialAlone) {
  {
    // The block closes the source table again before the merge opens it.
    Table units = Table::open(source / kxwow::table.name);
    Row unit = units.rows().first().value();
    unit.set(fwkorderno, "");
  }
  ASSERT_TRUE(merge(MergedOrders::WorkOrders, false, Answer::Yes));
  const OrderTables merged = OrderTables::openIn(desk.session, OrderKind::WorkOrder, target);
  ASSERT_EQ(count(kxwow::table), 1);
  const Row line = merged.linesOf(merged.header("100").value()).first().value();
  const Row unit = Table::open(target / kxwow::table.name).rows().first().value();
  // The parent serial has to be rewritten to the line's new one, or the unit would point at a
  // serial of the source. The blank order number is filled in as well.
  EXPECT_EQ(unit[fserialno2], line[fserialno]);
  EXPECT_EQ(trim(unit[fwkorderno]), "100");
}

TEST_F(OrderMergeTest, ADeclinedMergeStoresNothingButSpendsItsNumbers) {
  // Declining counts as an ordinary outcome, so the result is true, unlike that of a failed store.
  EXPECT_TRUE(merge(MergedOrders::WorkOrders, false, Answer::No));
  EXPECT_EQ(count(kxwom::table), 0);
  EXPECT_EQ(count(kxwot::table), 0);
  // The counter holds the next number to give. 100 was taken before the question was asked and is
  // not handed back, so a later merge would start at 101.
  EXPECT_EQ(counter(kes::fwkorderno), 101);
  EXPECT_EQ(count(kxqtm::table), 0) << "work orders only";
}

TEST_F(OrderMergeTest, OnlyMissingDealersAndTheirSettingsAreCopied) {
  {
    Table dealers = Table::open(target / kxdlr::table.name);
    dealers.find(kxdlr::FDEALERNO, "DEMO2").value().remove();
    dealers.find(kxdlr::FDEALERNO, "DEMO").value().set(kxdlr::fcompany, "KEPT AS IT IS");
    // Dealers and settings are looked up separately: DEMO stays in the target but loses its
    // settings, which must be copied although the dealer itself is not.
    Table::open(target / rvdeini::table.name).find(rvdeini::FDEALERNO, "DEMO").value().remove();
  }
  const int dealers = count(kxdlr::table);
  ASSERT_TRUE(merge(MergedOrders::None, true, Answer::Yes));
  EXPECT_EQ(count(kxwom::table), 0);
  // DEMO2 is the one dealer added; the count was taken after its removal.
  EXPECT_EQ(count(kxdlr::table), dealers + 1);
  const Table merged = Table::open(target / kxdlr::table.name);
  EXPECT_EQ(trim(merged.find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcompany]), "KEPT AS IT IS");
  EXPECT_TRUE(Table::open(target / rvdeini::table.name).find(rvdeini::FDEALERNO, "DEMO"));
}

TEST_F(OrderMergeTest, AFailedStoreStoresNoneOfItAndSaysSo) {
  {
    // The folder is part of the name so that only the target's table fails, not the one of the
    // same name in the source.
    const FailingWrites failing({.file = "KTR/Data/kxwot"});
    desk.prompts.answers = {Answer::Yes, Answer::No};  // confirmed, then no more tries
    EXPECT_FALSE(commergeorderdata(desk.session, source, target, MergedOrders::Both, false));
  }
  EXPECT_EQ(count(kxwom::table), 0);
  // The quotes are free of the failing table, yet they must be missing too, since both kinds are
  // stored together or not at all.
  EXPECT_EQ(count(kxqtm::table), 0);
  EXPECT_EQ(count(kxqtt::table), 0);
}

TEST_F(OrderMergeTest, ADestinationWithoutSystemSettingsOrTheSourceItselfIsRefused) {
  EXPECT_FALSE(commergeorderdata(desk.session, source, elsewhere / "Nowhere", MergedOrders::Both, false));
  EXPECT_EQ(desk.prompts.messages.back().title, "Missing Configuration File");
  EXPECT_FALSE(commergeorderdata(desk.session, source, source, MergedOrders::Both, false));
  // A merge of the database into itself would have left a second copy of the work order.
  EXPECT_EQ(Table::open(source / kxwom::table.name).rows().count(), 1);
}

}  // namespace
}  // namespace rvde
