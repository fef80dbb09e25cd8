/*
 * Checks how typed work order numbers become a list, and which messages the user sees on the way.
 * The fixture stores three unbatched orders, and listOf runs typed text against the stored tables.
 * Repeated and unfound numbers are removed with a message, whereas batched orders stay listed and
 * only raise a warning.
 */
#include "plant/work_order_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct WorkOrderListTest : ::testing::Test {
  WorkOrderListTest() {
    for (std::string* number : {&a, &b, &c}) {
      OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
      Row line = desk.addLine(order);
      // A line counts as unbatched while its whole quantity is still available. Without this the
      // batch warning would mix with the messages under test.
      line.set(favailbat, line[fqty]);
      desk.save(order);
      *number = order.number();
    }
  }

  WorkOrderList listOf(const std::string& typed) {
    return workOrderListOf(desk.tables(OrderKind::WorkOrder), typed);
  }

  Workstation desk{sample::Kind::Plant};
  std::string a, b, c;
};

TEST_F(WorkOrderListTest, ARepeatedNumberKeepsItsFirstPlaceAndIsReported) {
  const WorkOrderList list = listOf(a + " " + b + " " + a + "  " + c);
  // The text form puts a blank behind each number, the last one included. The double blank typed
  // before the third number adds no empty entry.
  EXPECT_EQ(list.gWorkOrderList, a + " " + b + " " + c + " ");
  EXPECT_THAT(list.wkoArray, ElementsAre(a, b, c));
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "Duplicate Check");
  EXPECT_THAT(desk.prompts.messages[0].text, testing::EndsWith("\r\r" + a + " "));
}

TEST_F(WorkOrderListTest, NumbersMatchWholeAndUnfoundOnesAreDropped) {
  // The first digits of a number are another number.
  const std::string prefix = a.substr(0, a.size() - 1);
  const WorkOrderList list = listOf(prefix + " " + a + " 999999");
  EXPECT_THAT(list.wkoArray, ElementsAre(a));
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "Unfound Orders Check");
  // One message names both unfound numbers, in the order typed.
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("\r\r" + prefix + " 999999 "));
}

TEST_F(WorkOrderListTest, ABatchedOrderStaysListedWithAWarning) {
  Row line = desk.openOrder(OrderKind::WorkOrder, b).lines().first().value();
  line.set(favailbat, 0);
  // Opening the same number again reaches the order changed above, so the new counter is saved.
  desk.save(desk.openOrder(OrderKind::WorkOrder, b));
  const WorkOrderList list = listOf(b);
  EXPECT_THAT(list.wkoArray, ElementsAre(b));
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Work Order List"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("are batched at VLM."));
}

TEST_F(WorkOrderListTest, ALineWithUnitsIsBatchedOnceFewerThanItsQuantityTimesItsUnitsAreLeft) {
  for (const bool tbar : {false, true}) {
    // The limit is 2 x 3 = 6 units: with 6 left nothing is batched, with 5 the warning comes.
    // favailbat stays equal to the quantity, so favailbat2 alone decides, with or without a T-bar.
    for (const auto& [unitsToBatch, batched] : {std::pair{6, false}, std::pair{5, true}}) {
      // Prompts pile up on the shared desk, so they are cleared before each round is counted.
      desk.prompts.messages.clear();
      OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, b);
      Row line = order.lines().first().value();
      line.set(fqty, 2);
      line.set(favailbat, 2);
      line.set(fnumunits, 3);
      line.set(ftbar, tbar);
      line.set(favailbat2, unitsToBatch);
      desk.save(order);
      static_cast<void>(listOf(b));
      EXPECT_EQ(desk.prompts.messages.size(), batched ? 1u : 0u) << tbar << " " << unitsToBatch;
    }
  }
}

// The list's own batch check goes by the counters of every line: an added mull is no exception.
TEST_F(WorkOrderListTest, AnAddedMullLessThanFullyAvailableIsBatched) {
  OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, b);
  Row line = order.lines().first().value();
  line.set(fmodelno, "ADDMULL");
  line.set(fqty, 1);
  line.set(fnumunits, 0);
  // Available 0 against quantity 1 is enough for the warning, whatever the model.
  line.set(favailbat, 0);
  desk.save(order);
  const WorkOrderList list = listOf(b);
  EXPECT_THAT(list.wkoArray, ElementsAre(b));
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Work Order List"));
}

TEST_F(WorkOrderListTest, NothingTypedGivesAnEmptyList) {
  const WorkOrderList list = listOf("   ");
  EXPECT_TRUE(list.isEmpty());
  // An empty list still holds one empty element, so its emptiness must be asked of isEmpty and not
  // of the array's size.
  EXPECT_THAT(list.wkoArray, ElementsAre(""));
  EXPECT_THAT(desk.prompts.messages, IsEmpty());
}

}  // namespace
}  // namespace rvde
