/*
 * Saves an order for dealer VORH013 that has no PO number, and checks that the single prompt
 * raised is the reminder while the save still succeeds and leaves the line stored.
 */
#include <gtest/gtest.h>

#include "orders/order_commit.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(DealerRulesOnSave, AListedDealersOrderWithoutAPurchaseOrderIsPointedOutAndSavedAllTheSame) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  order.header().set(fdealerno, "VORH013");
  const Row line = desk.addLine(order);
  ASSERT_TRUE(postupdates(order));
  // The whole list is asserted first, so that messages[0] below surely exists.
  ASSERT_EQ(desk.prompts.titles(), std::vector<std::string>{"Missing PO Number"});
  EXPECT_EQ(
      desk.prompts.messages[0].text,
      "This is VORBY's order without a PO #.\r\rAn order from Vorby's cannot be posted without a PO #.\r\r"
      "Verify that the order is valid and then enter the PO # given to you from Vorby's\r");
  EXPECT_FALSE(line.isPending());
}

}  // namespace
}  // namespace rvde
