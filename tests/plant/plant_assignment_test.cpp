/*
 * Moves orders between plants and checks the plant codes on their lines and accessories, the
 * header and the route list. assignmentRowsOf() copies an order's lines and accessories into plain
 * rows, assignPlant() changes those copies, and savePlantAssignment() writes them back to the
 * order tables and stores them. Nothing changes in the tables until that last step. The fixture
 * therefore reads results through a second workstation and reopens the route list each time.
 */
#include "plant/plant_assignment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plant/plant_codes.h"
#include "plant/rerouting.h"
#include "plant/ship_files.h"
#include "schema/order_fields.h"
#include "schema/ship_lists.h"
#include "session/database.h"
#include "session/installation.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;

struct PlantAssignmentTest : ::testing::Test {
  Workstation desk{sample::Kind::Plant};

  void madeHere(Row& row) const {
    for (const TextField& plant : {fpriplant, fmfgplant, finvplant}) row.set(plant, here());
  }

  /// Two lines and an accessory, made here.
  OpenOrder& order() {
    // The local variable hides the method of the same name. Tests that also call their order
    // "order" have to write this->order(), because the plain name would already mean the new
    // variable.
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    madeHere(order.header());
    for (int line = 0; line < 2; ++line) {
      Row added = desk.addLine(order);
      // All of the line's quantity is still open for batching. A line with 0 here counts as
      // batched and keeps its plants, as a later test shows.
      added.set(favailbat, added[fqty]);
      madeHere(added);
    }
    Row accessory = desk.addAccessory(order, "RAIL", 15);
    madeHere(accessory);
    // Saved here, since storedPlants() sees only what another workstation can read.
    desk.save(order);
    return order;
  }

  /// As another workstation finds them stored.
  std::vector<std::string> storedPlants(const std::string& number) {
    Workstation other = desk.another();
    std::vector<std::string> plants;
    for (const PlantAssignmentRow& row : assignmentRowsOf(other.tables(OrderKind::WorkOrder), number)) {
      // One text for each line or accessory, primary, manufacturing and invoicing plant in that
      // order of fields, such as "X/CRV/CRV" for a row moved from plant X to CRV.
      plants.push_back(row.fpriplant + "/" + row.fmfgplant + "/" + row.finvplant);
    }
    return plants;
  }

  std::string here() const { return desk.session.database().gplantcode; }

  std::filesystem::path routeList() const {
    return desk.session.installation().gshipdir / "SND0315S-001.DBF";
  }

  /// The order stands on a route list of this plant.
  void route(const OpenOrder& order) {
    Table list = comshipfile(desk.session, routeList());
    list.append().set(shiplist::fdupwko, order.number());
    // ASSERT_TRUE works only in a function that returns void. On failure it leaves this helper,
    // and the calling test runs on.
    ASSERT_TRUE(list.commit());
  }

  int listed() const { return Table::open(routeList()).rows().count(); }
};

// Blank plant codes are filled on the order's own lines alone, and a code already given stays: a line of
// an order whose number begins with this one's is another order's.
TEST_F(PlantAssignmentTest, BlankPlantCodesAreFilledOnTheOrdersOwnLinesAlone) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row own = desk.addLine(order);
  own.set(fmfgplant, "CRV");
  Row accessory = desk.addAccessory(order, "RAIL", 15);
  Row another = order.tables().lines().append();
  another.set(fwkorderno, order.number() + "1");
  fillPlantCodes(order);
  // The header has a plant code field of its own, which is filled along with the lines and
  // accessories.
  EXPECT_EQ(order.header()[fplantcode], here());
  EXPECT_EQ(own[fpriplant], here());
  EXPECT_EQ(own[fmfgplant], "CRV");
  EXPECT_EQ(accessory[finvplant], here());
  EXPECT_EQ(another[fmfgplant], "");
}

TEST_F(PlantAssignmentTest, LinesAndAccessoriesMovedToTheOtherPlantKeepTheirPrimaryPlantAndLeaveTheRoutes) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  ASSERT_EQ(rows.size(), 3u);
  // Two lines and one accessory carry this plant as their manufacturing plant, which makes three.
  EXPECT_EQ(checkmanufacturingassignment(order), 3);
  route(order);
  // The false limits the change to the order named. The primary plant is left alone, and the other
  // two codes become CRV.
  assignPlant(rows, order.number(), false, "CRV");
  EXPECT_TRUE(savePlantAssignment(tables, rows));
  const std::string moved = here() + "/CRV/CRV";
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{moved, moved, moved}));
  EXPECT_EQ(checkmanufacturingassignment(order), 0);
  // Nothing of the order is made here any more, so saving also took its row off this plant's route
  // list.
  EXPECT_EQ(listed(), 0);
}

TEST_F(PlantAssignmentTest, OnlyLinesAndAccessoriesWithThisPlantCodeAreCounted) {
  OpenOrder& order = this->order();
  std::vector<Row> lines = order.lines().toVector();
  lines[0].set(fmfgplant, "");
  order.accessories().first()->set(fmfgplant, "CRV");
  // Of the three, one line is now blank and the accessory belongs to CRV, so one line is left. The
  // count sees these changes without a save, because the rows write straight into the order's
  // tables.
  EXPECT_EQ(checkmanufacturingassignment(order), 1);
  // A blank plant is never this plant, even where this plant's code is blank.
  lines[1].set(fmfgplant, "");
  desk.session.database().gplantcode = "";
  EXPECT_EQ(checkmanufacturingassignment(order), 0);
}

TEST_F(PlantAssignmentTest, AFailedCommitStoresNothingAndLeavesTheRoutesAlone) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  route(order);
  assignPlant(rows, order.number(), false, "CRV");
  // Ten refusals are lined up in advance, because the failing save puts up prompts that need an
  // answer.
  desk.prompts.answers.assign(10, Answer::No);
  {
    // Writes to kxwot fail only while this object lives. The inner block ends it before the later
    // save, which has to succeed.
    const FailingWrites failing({.file = "kxwot"});
    EXPECT_FALSE(savePlantAssignment(tables, rows));
  }
  ASSERT_THAT(desk.prompts.titles(), Contains("Save Changes"));
  // An OK box with no icon.
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::None);
  const std::string kept = here() + "/" + here() + "/" + here();
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{kept, kept, kept}));
  EXPECT_EQ(listed(), 1);
  // Nor does the next save from these tables store half of the assignment.
  desk.save(order);
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{kept, kept, kept}));
}

TEST_F(PlantAssignmentTest, AnOrderStillMadeHereTakesThisPlantAndABatchedLineKeepsItsPlants) {
  const OpenOrder& order = this->order();
  const OrderTables& tables = order.tables();
  Row batched = order.lines().first().value();
  // With nothing left to batch, the first line is already in production and must keep its three
  // codes while the other two rows move.
  batched.set(favailbat, 0);
  // The header names the other plant to begin with, so the check below proves that saving sets it
  // back to this one. One line is still made here, and that decides it.
  order.header().set(fmfgplant, "CRV");
  desk.save(order);
  route(order);
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, order.number());
  assignPlant(rows, order.number(), false, "CRV");
  EXPECT_TRUE(savePlantAssignment(tables, rows));
  const std::string moved = here() + "/CRV/CRV";
  const std::string kept = here() + "/" + here() + "/" + here();
  EXPECT_EQ(storedPlants(order.number()), (std::vector<std::string>{kept, moved, moved}));
  EXPECT_EQ(tables.header(order.number()).value()[fmfgplant], here());
  // The batched line still leaves from here, so the order stays on the route list.
  EXPECT_EQ(listed(), 1);
}

// Without show-all only the order on display changes; the other listed order keeps its rows' plants.
TEST_F(PlantAssignmentTest, ChangingTheOrderOnDisplayLeavesTheOtherListedOrdersRowsAlone) {
  const OpenOrder& other = this->order();
  const OpenOrder& open = this->order();
  const OrderTables& tables = open.tables();
  // The rows of both orders come from the tables of the open one and go into a single list, as
  // when several orders are listed together.
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, other.number());
  for (PlantAssignmentRow& row : assignmentRowsOf(tables, open.number())) rows.push_back(row);
  assignPlant(rows, open.number(), false, "CRV");
  for (const PlantAssignmentRow& row : rows) {
    // Rows of the other order must still show this plant, those of the open order CRV. The primary
    // plant is the same for both.
    const std::string expected = row.fwkorderno == other.header()[fwkorderno] ? here() : "CRV";
    EXPECT_EQ(row.fmfgplant, expected) << row.fserialno;
    EXPECT_EQ(row.finvplant, expected) << row.fserialno;
    EXPECT_EQ(row.fpriplant, here());
  }
}

// Every listed order is changed, also one that the interplant transfer has already copied: only the order
// on display refuses the change when it was transferred.
TEST_F(PlantAssignmentTest, ChangingEveryListedOrderRewritesTheRowsOfEachOrderInTheList) {
  const OpenOrder& sent = this->order();
  const OpenOrder& open = this->order();
  // The time of transfer is set and saved before the rows are read. It must not keep this order's
  // rows from changing.
  sent.header().set(fplantrans, DateTime(Date(2026, 3, 9), 8, 0));
  desk.save(sent);
  const OrderTables& tables = open.tables();
  std::vector<PlantAssignmentRow> rows = assignmentRowsOf(tables, sent.number());
  for (PlantAssignmentRow& row : assignmentRowsOf(tables, open.number())) rows.push_back(row);
  // Three rows from each order. Were one order missing from the list, the loop below would pass
  // without testing it.
  ASSERT_EQ(rows.size(), 6u);
  // With true the change reaches all six rows, and the order number no longer limits it.
  assignPlant(rows, open.number(), true, "CRV");
  for (const PlantAssignmentRow& row : rows) {
    EXPECT_EQ(row.fmfgplant, "CRV") << row.fwkorderno << " " << row.fserialno;
    EXPECT_EQ(row.finvplant, "CRV") << row.fwkorderno << " " << row.fserialno;
    EXPECT_EQ(row.fpriplant, here());
  }
}

}  // namespace
}  // namespace rvde
