/*
 * Drives the plant assignment screen the way a user does, over work orders saved at plant VLM. An
 * order number, typed or taken from a list, fills the Lines grid; a picked plant goes into its
 * rows after a Yes; F5 stores the change, and F7 posts it once nothing is left unsaved. Pending
 * changes are checked in the grid, stored ones through a second workstation. The orders must be
 * saved before the screen is asked for them.
 */
#include "plant/ui/plant_assignment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/work_in_hand.h"
#include "support/failing_writes.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// Two work orders of Velmora, each of two windows and an accessory.
class PlantAssignmentScreen : public testing::Test {
 protected:
  // Prompts go to the scripted user before any order is made, so that messages wait for the
  // answers the tests give.
  PlantAssignmentScreen() {
    desk.prompts.screen = &user.prompts();
    first = order();
    second = order();
  }

  // Stops the running screen while the desk and its tables still exist, since members are
  // destroyed only after this body.
  ~PlantAssignmentScreen() override { user.stop(); }

  std::string order() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    // The name holds an apostrophe and a byte beyond ASCII, so saving and posting meet both.
    order.header().set(fcompany, "O'HARA CAF\xC9");
    std::vector<Row> lines{desk.addLine(order), desk.addLine(order, {"3121", 60, 48})};
    // The full quantity is still free for batching. A line with less, as in the test that sets 0,
    // makes the screen report the order as batched.
    for (Row& line : lines) line.set(favailbat, line[fqty]);
    std::vector<Row> rows{order.header(), lines[0], lines[1], desk.addAccessory(order, "RAIL", 15)};
    // A Row refers to its record, so setting the copies in this vector changes the order itself,
    // header and lines alike.
    for (Row& row : rows) {
      for (const TextField& plant : {fpriplant, fmfgplant, finvplant}) row.set(plant, "VLM");
    }
    order.header().set(fplantcode, "VLM");
    desk.save(order);
    return order.number();
  }

  void start() {
    // Run through the user, the screen stays open while control comes back to the test, which can
    // then type and answer.
    user.start([this] { assignmanufacturing(desk.tables(OrderKind::WorkOrder)); });
  }

  // Reads the header through another workstation, so changes that desk has not saved yet do not
  // show. The number must be that of a saved order, as the result is taken without a check.
  Row stored(const std::string& number) const {
    return Workstation(desk.another()).tables(OrderKind::WorkOrder).header(number).value();
  }

  // Declared before desk, whose prompts point to it, so that it is destroyed after desk.
  User user;
  Workstation desk{sample::Kind::Plant};
  std::string first;
  std::string second;
};

// The order of keys matters: with the change unsaved F7 answers with a refusal, F5 stores CRV, and
// the second F7 posts and leaves SENTCRV in fipdata. After that the plant is fixed, and picking
// VLM brings a message and puts CRV back in the box.
TEST_F(PlantAssignmentScreen, AnOrderMovedToCorvaneIsSavedAndThenPosted) {
  start();
  user.fill("Work Order #", first);
  EXPECT_EQ(user.text("Dealer #"), "DEMO");
  EXPECT_EQ(user.rows("Lines").size(), 3u);
  EXPECT_EQ(user.cell("Lines", 2, "Mod/Part"), "RAIL");
  // Open, the list names each plant beside its code.
  user.click("Manufacturing Plant");
  user.press(forms::alt(Key::Down));
  const forms::ListBox& plants = user.the<forms::DropDown>("Manufacturing Plant").list();
  for (const auto& [row, code, name] : {std::tuple{0, "CRV", "Corvane AZ"}, {1, "VLM", "Velmora WA"}}) {
    std::vector<std::string> cells;
    for (const forms::RowBrowser::Cell& cell : plants.cellsOf(row)) cells.push_back(cell.text);
    EXPECT_EQ(cells, (std::vector<std::string>{code, name}));
  }
  user.shot("plant_assignment_plants");
  user.press(Key::Escape);
  user.pick("Manufacturing Plant", "CRV");
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None) << "a plain Yes/No question";
  EXPECT_THAT(user.answer("Plant Assignment", Answer::Yes), testing::HasSubstr("for the entire Work Order."));
  EXPECT_EQ(user.cell("Lines", 0, "Mfg"), "CRV");
  user.shot("plant_assignment");

  user.press(Key::F7);
  user.answer("Post Work Orders");
  user.press(Key::F5);
  EXPECT_EQ(stored(first)[fmfgplant], "CRV");
  user.press(Key::F7);
  user.answer("Post Selected Work Orders", Answer::Yes);
  EXPECT_EQ(user.answer("Post Interplant Work Orders"), "Posting InterPlant Transfers is complete.\r\r");
  EXPECT_EQ(stored(first)[fipdata], "SENTCRV");

  user.pick("Manufacturing Plant", "VLM");
  EXPECT_THAT(user.answer("Interplant Transfer"), testing::HasSubstr("has already been transfered."));
  EXPECT_EQ(user.text("Manufacturing Plant"), "CRV");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// The screen is not modal, so the session flag assigningPlants is what outlives a single call: it
// must be down again once F12 has closed the screen.
TEST_F(PlantAssignmentScreen, TheScreenLeavesTheFormsBehindItWorkingAndOpensOnlyOnce) {
  start();
  const std::string caption = user.frontForm();
  EXPECT_FALSE(user.form().isModal());
  // A second opening while it is open, as from the lookup behind it, leaves the one screen in front.
  assignmanufacturing(desk.tables(OrderKind::WorkOrder));
  EXPECT_EQ(user.frontForm(), caption);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(desk.session.work().assigningPlants);
}

// What counts is favailbat falling short of fqty, here by the whole quantity. The model MULLV
// makes no exception, and the message comes as soon as the number is entered.
TEST_F(PlantAssignmentScreen, AnAddMullOffItsFullQuantityIsTakenForBatchedLikeAnyLine) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row mull = desk.addLine(order);
  for (const TextField& plant : {fpriplant, fmfgplant, finvplant}) {
    order.header().set(plant, "VLM");
    mull.set(plant, "VLM");
  }
  order.header().set(fplantcode, "VLM");
  mull.set(fmodelno, "MULLV");
  mull.set(favailbat, 0);  // the shop floor has taken it into a batch, without a batch date yet
  desk.save(order);
  start();
  user.fill("Work Order #", order.number());
  EXPECT_THAT(user.answer("Work Order List"), testing::HasSubstr(", are batched at "));
}

TEST_F(PlantAssignmentScreen, AClickInTheNumberBoxSelectsTheWholeNumberAndTheLinesAreEvenRows) {
  start();
  user.type("Work Order #", first);
  // The box has the focus already, and the click puts the cursor in the number: what is typed next replaces
  // the whole number rather than going in beside it.
  user.click("Work Order #");
  // With no box named, the key goes to whatever has the focus, so the result depends on the
  // selection the click left behind.
  user.type("9");
  EXPECT_EQ(user.text("Work Order #"), "9");
  user.type("Work Order #", first);
  user.press(Key::Tab);
  ASSERT_EQ(user.rows("Lines").size(), 3u);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(user.rowHeight("Lines", row), 24) << row;
}

// A change whose save failed is still unsaved: F7 refuses as before, and the stored plant is still
// VLM. Only the F5 that succeeds opens the way to posting.
TEST_F(PlantAssignmentScreen, AFailedSaveKeepsPostRefusing) {
  start();
  user.fill("Work Order #", first);
  user.pick("Manufacturing Plant", "CRV");
  user.answer("Plant Assignment", Answer::Yes);
  {
    // Writes to kxwot fail while this object lives. The block ends the failure, so the next F5
    // goes through without a message.
    const FailingWrites failing({.file = "kxwot"});
    user.press(Key::F5);
    user.answer("Save Changes");
  }
  user.press(Key::F7);
  user.answer("Post Work Orders");
  EXPECT_EQ(stored(first)[fmfgplant], "VLM");
  user.press(Key::F5);
  EXPECT_FALSE(user.message());
  user.press(Key::F7);
  user.answer("Post Selected Work Orders", Answer::Yes);
  user.answer("Post Interplant Work Orders");
  EXPECT_EQ(stored(first)[fipdata], "SENTCRV");
}

// Two orders of three rows each give the counts used here: 3 rows with one order shown, 6 with
// both. The steps build on each other, as the position in the list and the pending changes carry
// over from one to the next.
TEST_F(PlantAssignmentScreen, AListIsWalkedOrderByOrderAndLocksTheNumberBox) {
  start();
  user.click("Create/Edit W/O List");
  // Three numbers with the first repeated: the message names the repeated one, and the count comes
  // to 2.
  user.type("Work Order Numbers", first + " " + second + " " + first);
  user.click("Save & Exit");
  EXPECT_EQ(user.answer("Duplicate Check"),
            "The following Work Order Numbers were found with duplicates. All "
            "duplicates have been removed from the Work Order List.\r\r" +
                first + " ");
  EXPECT_EQ(user.text("Work Order #"), first);
  EXPECT_EQ(user.text("Work Order Count"), "2");
  EXPECT_EQ(user.rows("Lines").size(), 3u);
  user.click(">");
  EXPECT_EQ(user.text("Work Order #"), second);
  user.click(">");
  EXPECT_EQ(user.answer("last Work Order in the list"), "You have reached the last Work Order in the list.");
  // The box stays locked as long as a list is loaded; Clear at the end of the test unlocks it.
  EXPECT_FALSE(user.canUse("Work Order #"));
  user.click("<<");
  // No order has this number, so the search settles on one that is in the list and names it in its
  // message.
  user.fill("Find W/O # in List", "999999");
  EXPECT_EQ(user.answer("Find Work Order"), "Could not find Work Order 999999\r\rWork Order " + second +
                                                " will be shown as the closet found order.");
  EXPECT_EQ(user.text("Work Order #"), second);

  user.check("Show ALL Work Orders in the Work Order List");
  EXPECT_EQ(user.rows("Lines").size(), 6u);
  user.pick("Manufacturing Plant", "CRV");
  EXPECT_THAT(user.answer("Plant Assignment", Answer::Yes), testing::HasSubstr("for ALL ORDERS"));
  EXPECT_EQ(user.cell("Lines", 0, "Mfg"), "CRV");
  EXPECT_EQ(user.cell("Lines", 5, "Mfg"), "CRV");
  user.shot("plant_assignment_list");
  user.click(">>");
  EXPECT_EQ(user.text("Work Order #"), second);
  user.click(">");
  EXPECT_EQ(user.answer("last Work Order in the grid"), "You have reached the last Work Order in the grid.");
  // Finding an order restricts the grid to its rows also in show-all mode, which still changes every order.
  user.fill("Find W/O # in List", first);
  EXPECT_EQ(user.text("Work Order #"), first);
  EXPECT_EQ(user.rows("Lines").size(), 3u);
  user.pick("Manufacturing Plant", "VLM");
  EXPECT_THAT(user.answer("Plant Assignment", Answer::Yes), testing::HasSubstr("for ALL ORDERS"));
  // Switching the box off and on lifts the restriction left by the search. Row 5 belongs to the
  // second order, which was out of the grid when VLM was picked, so it shows that the hidden rows
  // were changed too.
  user.check("Show ALL Work Orders in the Work Order List", false);
  user.check("Show ALL Work Orders in the Work Order List");
  EXPECT_EQ(user.rows("Lines").size(), 6u);
  EXPECT_EQ(user.cell("Lines", 5, "Mfg"), "VLM");
  user.press(Key::F12);
  // Answering No keeps the screen open with its changes, which is why Clear can still be clicked.
  user.answer("Exit without Saving", Answer::No);
  user.click("Clear");
  user.answer("Clear Work Order List", Answer::Yes);
  EXPECT_EQ(user.rows("Lines").size(), 0u);
  EXPECT_TRUE(user.canUse("Work Order #"));
}

// A typed order is the whole list, and the screen stands before it until a button moves on to it.
TEST_F(PlantAssignmentScreen, NextAfterATypedOrderShowsThatOrderWithoutAMessage) {
  start();
  user.fill("Work Order #", first);
  user.click(">");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(user.text("Work Order #"), first);
  EXPECT_EQ(user.rows("Lines").size(), 3u);
}

// Before any button the position stands ahead of the typed order: "<" says it is the first and stays.
TEST_F(PlantAssignmentScreen, PreviousAfterATypedOrderSaysItIsTheFirst) {
  start();
  user.fill("Work Order #", first);
  user.click("<");
  EXPECT_EQ(user.answer("frist Work Order"), "You have reached the frist Work Order in the list.");
  // The "<" before it did not move the position, so this step still arrives at the typed order and
  // not at the end of the list.
  user.click(">");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(user.text("Work Order #"), first);
}

}  // namespace
}  // namespace rvde
