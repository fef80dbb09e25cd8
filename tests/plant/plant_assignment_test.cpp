#include "plant/plant_assignment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "session/database.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

struct PlantAssignmentTest : ::testing::Test {
  Workstation desk{sample::Kind::Plant};

  void madeHere(Row& row) const {
    for (const TextField& plant : {fpriplant, fmfgplant, finvplant}) row.set(plant, here());
  }

  /// Two lines and an accessory, made here.
  OpenOrder& order() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    madeHere(order.header());
    for (int line = 0; line < 2; ++line) {
      Row added = desk.addLine(order);
      added.set(favailbat, added[fqty]);
      madeHere(added);
    }
    Row accessory = desk.addAccessory(order, "RAIL", 15);
    madeHere(accessory);
    desk.save(order);
    return order;
  }

  /// As another workstation finds them stored.
  std::vector<std::string> storedPlants(const std::string& number) {
    Workstation other = desk.another();
    std::vector<std::string> plants;
    for (const PlantAssignmentRow& row : assignmentRowsOf(other.tables(OrderKind::WorkOrder), number)) {
      plants.push_back(row.fpriplant + "/" + row.fmfgplant + "/" + row.finvplant);
    }
    return plants;
  }

  std::string here() const { return desk.session.database().gplantcode; }
};

TEST_F(PlantAssignmentTest, LinesAndAccessoriesMovedToTheOtherPlantKeepTheirPrimaryPlantAndLeaveTheRoutes) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(checkmanufacturingassignment(tables, order.number()), 3);
  assignPlant(tables, rows, order.number(), false, "CRV");
  EXPECT_TRUE(savePlantAssignment(tables, rows));
  const std::string moved = here() + "/CRV/CRV";
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{moved, moved, moved}));
  EXPECT_EQ(checkmanufacturingassignment(tables, order.number()), 0);
  EXPECT_THAT(desk.prompts.logLines, Contains(HasSubstr("taking an order off its route")));
}

TEST_F(PlantAssignmentTest, AFailedCommitStoresNothingAndLeavesTheRoutesAlone) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  assignPlant(tables, rows, order.number(), false, "CRV");
  desk.prompts.answers.assign(10, Answer::No);
  {
    const FailingWrites failing({.file = "kxwot"});
    EXPECT_FALSE(savePlantAssignment(tables, rows));
  }
  EXPECT_THAT(desk.prompts.titles(), Contains("Save Changes"));
  const std::string kept = here() + "/" + here() + "/" + here();
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{kept, kept, kept}));
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("taking an order off its route"))));
}

TEST_F(PlantAssignmentTest, AnOrderStillMadeHereTakesThisPlantAndABatchedLineKeepsItsPlants) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  Row batched = order.lines().first().value();
  batched.set(favailbat, 0);
  order.header().set(fmfgplant, "CRV");
  desk.save(order);
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  assignPlant(tables, rows, order.number(), false, "CRV");
  EXPECT_TRUE(savePlantAssignment(tables, rows));
  const std::string moved = here() + "/CRV/CRV";
  const std::string kept = here() + "/" + here() + "/" + here();
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{kept, moved, moved}));
  EXPECT_EQ(tables.header(order.number()).value()[fmfgplant], here());
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("taking an order off its route"))));
}

TEST_F(PlantAssignmentTest, ChangingEveryListedOrderPassesOverThoseAlreadyTransferred) {
  const OpenOrder& sent = this->order();
  const OpenOrder& open = this->order();
  sent.header().set(fplantrans, DateTime(Date(2026, 3, 9), 8, 0));
  desk.save(sent);
  const OrderTables& tables = open.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, sent.number());
  for (PlantAssignmentRow& row : assignmentRowsOf(tables, open.number())) rows.push_back(row);
  assignPlant(tables, rows, open.number(), true, "CRV");
  for (const PlantAssignmentRow& row : rows) {
    EXPECT_EQ(row.fmfgplant, row.fwkorderno == sent.header()[fwkorderno] ? here() : "CRV") << row.fserialno;
    EXPECT_EQ(row.fpriplant, here());
  }
}

}  // namespace
}  // namespace rvde
