/*
 * Edits a stored work order at one workstation and saves it while another workstation, a missing
 * route or a missing PO number stands in the way. The fixture leaves a dearer line and a new
 * accessory pending, so each test starts in edit mode with changes to store. What was stored is
 * read through further workstations, because the rows at the editing desk show the pending values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "orders/edit_session.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A stored work order at a plant, in edit mode, with a new accessory and a dearer line pending.
class EditedOrder : public testing::Test {
 protected:
  // The line is stored at 100 before the edit begins, so raising it to 150 and adding the caulk at
  // 30 leaves 80 still to reach the dealer's balance.
  EditedOrder() {
    line.set(fretail, 100);
    desk.save(order);
    noteOpening(order);
    EXPECT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
    line.set(fretail, 150);
    accessory.emplace(desk.addAccessory(order, "CAULK", 30));
  }

  // Reads the balance through a workstation of its own, so that nothing pending at `desk` can
  // show. A dealer table without DEMO makes `value()` throw.
  Decimal storedBalance() {
    Workstation reader = desk.another();
    return reader.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcurorder];
  }

  // The initialisers run in the order of declaration: the order needs the desk, and the line needs
  // both. The accessory stays empty until the constructor has started the edit.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  std::optional<Row> accessory;
};

// One locked line must hold back the header and the accessory too; otherwise the order would be
// half stored.
TEST_F(EditedOrder, ARowLockedElsewhereStoresNothingAndKeepsTheEdit) {
  const Decimal balance = storedBalance();
  Workstation other = desk.another();
  Row heldLine = other.openOrder(OrderKind::WorkOrder, order.number()).lines().toVector().front();
  ASSERT_TRUE(other.tables(OrderKind::WorkOrder).lines().lock(heldLine));

  desk.prompts.answers = {Answer::No};
  EXPECT_FALSE(saveOrder(order, {.closingLogLine = "Closed"}));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Post Live Data"});
  EXPECT_TRUE(order.state().geditmode);
  EXPECT_TRUE(order.tables().headers().holdsLock(order.header()));
  for (const Row& row : {order.header(), line, *accessory}) EXPECT_TRUE(row.isPending());
  // The refused save leaves no closing line in the log, or the second attempt would log the
  // closing twice.
  EXPECT_EQ(order.header()[ftranlog].find("Closed"), std::string::npos);

  Workstation reader = desk.another();
  const OpenOrder& stored = reader.openOrder(OrderKind::WorkOrder, order.number());
  EXPECT_EQ(stored.lines().toVector().front()[fretail], 100);
  EXPECT_EQ(stored.accessories().count(), 0);
  EXPECT_EQ(storedBalance(), balance);

  // With the lock gone, the same pending edit is stored without being entered again.
  other.tables(OrderKind::WorkOrder).lines().unlock(heldLine);
  EXPECT_TRUE(saveOrder(order, {.closingLogLine = "Closed"}));
  EXPECT_FALSE(order.state().geditmode);
  EXPECT_EQ(storedBalance(), balance + 50 + 30);
}

// The override for FORTELM matches the header's "Fort Elm", and its owner "Rae" arrives as "RAE".
// The owner is replaced although the save then stops for want of a route.
TEST_F(EditedOrder, AScreenOrderWithoutItsRouteTakesItsOwnerBeforeItIsRefused) {
  order.header().set(fordercat, "D");
  order.header().set(fdistrib, "");
  order.header().set(fowner, "OTTO");
  order.header().set(fscity, "Fort Elm");
  order.header().set(fsstate, "ID");
  Table overrides = desk.session.open(ownover::table);
  Row store = overrides.append();
  store.set(ownover::fcity, "FORTELM");
  store.set(ownover::fstate, "ID");
  store.set(ownover::fowner, "Rae");
  store.set(ownover::feffective, desk.clock.today());

  EXPECT_FALSE(saveOrder(order, {}));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Deferred Screens"});
  EXPECT_EQ(order.header()[fowner], "RAE");
  EXPECT_TRUE(order.state().geditmode);
}

// Scheduling from the line form an order that needs a PO number and has none: its dates go, it waits as
// a cash-in-advance order, and the save goes on under the wait notice that the PO message took down.
TEST_F(EditedOrder, AnOrderWithoutItsPoNumberWaitsAndTheSaveGoesOnUnderTheWaitNotice) {
  desk.logIn("PLANT", "SUPER");
  order.header().set(fwpsubacct, "N1");
  order.header().set(fpono, "");
  order.header().set(fcompldate, Date(2026, 3, 24));
  order.header().set(feshpdate, Date(2026, 3, 26));
  // Drops the notices shown before this save, so that the count of 2 below is this save's own: the
  // wait notice once before the PO message and once after it.
  desk.prompts.notices.clear();
  ASSERT_TRUE(saveOrder(order, {.form = EditingForm::Lines}));
  EXPECT_EQ(order.header()[fpriority], 555);
  EXPECT_TRUE(order.header()[feshpdate].isBlank());
  EXPECT_EQ(desk.prompts.titles().front(), "PO # Required");
  EXPECT_EQ(std::ranges::count(desk.prompts.notices, "Please wait while updating database . . ."), 2);
}

}  // namespace
}  // namespace rvde
