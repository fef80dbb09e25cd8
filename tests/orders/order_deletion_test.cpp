/*
 * Checks what deleting a work order takes with it and when it is refused, along with the amounts,
 * square feet and credit figures worked out from orders. One fixture prices and stores a work
 * order, so its tests start from the same four rows and a dealer balance of 1000. A test changes a
 * few fields, runs the code with its answers queued beforehand, then compares stored rows,
 * balances and messages. Stored rows are counted through a second workstation, so that changes
 * merely pending in the first do not count.
 */
#include "orders/order_deletion.h"

#include <gtest/gtest.h>

#include "orders/dealer_balance.h"
#include "orders/order_amounts.h"
#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// Three windows at a net 267.00, one of them invoiced, and three parts at a net 8.00.
class PlantOrder : public testing::Test {
 protected:
  PlantOrder() {
    // One window is 400 plus 20, less 40 percent, which is 252; the 15 is added without discount,
    // giving 267.
    line.set(fretail, 400);
    line.set(fupchgamt, 20);
    line.set(fdiscount, 40);
    line.set(fnetaddon, 15);
    // Two of the three windows are still to be invoiced, so one counts as invoiced.
    line.set(favailinv, 2);
    unit.set(fqty, 3);
    unit.set(favailbat, 3);
    part.set(fdiscount, 20);
    order.dealer()->set(kxdlr::fcurorder, 1000);
    desk.save(order);
  }

  bool deleteIt(std::deque<Answer> answers = {Answer::Yes}) {
    desk.prompts.answers = std::move(answers);
    return comdeleteworkorder(order);
  }

  Decimal balance() const { return (*order.dealer())[kxdlr::fcurorder]; }
  // Needs a message to have been shown, since taking the last of an empty list is undefined.
  std::string lastMessage() const { return desk.prompts.messages.back().text; }

  int storedRows() {
    Workstation other = desk.another();
    int count = 0;
    for (const Table* table : other.tables(OrderKind::WorkOrder).openTables()) count += table->rows().count();
    return count;
  }

  // The file name comes from the key: its first seven characters, then "S-", then the rest, so
  // SND0310*01 gives SND0310S-*01. The key is set on the header without saving the order.
  std::filesystem::path putOnShipFile(std::initializer_list<std::string> numbers) {
    order.header().set(fclaimno, "SND0310*01");
    const std::filesystem::path file = makeFolder(desk.session.installation().gshipdir) / "SND0310S-*01.dbf";
    Table shipFile = comshipfile(desk.session, file);
    for (const std::string& number : numbers) shipFile.append().set(shiplist::fdupwko, number);
    EXPECT_TRUE(shipFile.commit());
    return file;
  }

  // The order comes from the workstation and the rows from the order, so these members must stay
  // declared in this sequence. The constructor body runs after all of them.
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {.quantity = 3});
  Row unit = desk.addUnit(order, line, {"3121", 30, 60});
  Row part = desk.addAccessory(order, "HANDLE", 10, 3);
};

TEST_F(PlantOrder, AmountsFollowWhatIsInvoiced) {
  EXPECT_EQ(compullorderamounts(order, Invoiced::No), 534 + 24);
  EXPECT_EQ(compullorderamounts(order, Invoiced::Yes), 267);
  EXPECT_EQ(compullorderamounts(order.tables(), "DEMO", Invoiced::Either), 801 + 24);

  // The adjusted discount takes the place of the 40 percent: 420 less half is 210, and 15 more is
  // 225.
  line.set(fdiscadj, 50);
  part.set(finvoiced, true);
  EXPECT_EQ(compullorderamounts(order, Invoiced::Yes), 225 + 24);
  // Four available out of three would make minus one invoiced; that counts as none, which leaves
  // the parts alone.
  line.set(favailinv, 4);
  EXPECT_EQ(compullorderamounts(order, Invoiced::Yes), 24);

  for (Row row : {order.header(), part}) row.set(fwkorderno, "14900");
  EXPECT_EQ(compullorderamounts(order, Invoiced::Either), 0);
}

TEST_F(PlantOrder, SquareFeetGoByTheUnitsOfAMullAndTheFrameOfATbar) {
  line.set(fqty, 2);
  desk.addUnit(order, line, {"3121", 36, 60});
  // 30 by 60 inches is 12.5 square feet and 36 by 60 is 15, so 27.5 times the line's quantity of
  // 2. The unit's own quantity of 3 plays no part.
  EXPECT_EQ(totalordersquarefeet(order), 55);
  line.set(ftbar, true);
  EXPECT_EQ(totalordersquarefeet(order), 24);
}

TEST_F(PlantOrder, TheSquareFeetAreToldRightAlignedAndNotForAnEmptyOrder) {
  line.set(fqty, 2);
  desk.addUnit(order, line, {"3121", 36, 60});
  tellSquareFeet(order);
  ASSERT_EQ(desk.prompts.messages.size(), 1);
  EXPECT_EQ(desk.prompts.messages[0].title, "Total Order Window Square Feet");
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::Information);
  EXPECT_EQ(desk.prompts.messages[0].text, "Total window square feet for this Work Order:\r\r\t       55.00");

  OpenOrder& empty = desk.newOrder(OrderKind::Quote);
  tellSquareFeet(empty);
  EXPECT_EQ(desk.prompts.messages.size(), 1);
}

TEST_F(PlantOrder, TheCreditCheckAddsOpenOrdersToOpenInvoices) {
  Table receivables = desk.session.open(qmt_ar_bal::table);
  Row account = receivables.append();
  account.set(qmt_ar_bal::flq, "EXEMPT");
  account.set(qmt_ar_bal::fopenbal, 5000);
  Workstation other = desk.another();
  // The second session must add to what the first stored: 12000 in open orders, and 17000 with the
  // 5000 of open invoices.
  ASSERT_TRUE(moveDealerBalance(desk.session, "EXEMPT", 5000));
  ASSERT_TRUE(moveDealerBalance(other.session, "EXEMPT", 7000));
  // 17000 is 2000 over a limit of 15000 and 3000 under one of 20000. A limit of 0 yields 0 rather
  // than an excess of 17000.
  for (const auto& [limit, excess] : {std::pair{0, 0}, {15000, 2000}, {20000, -3000}}) {
    account.set(qmt_ar_bal::fcredlimit, limit);
    EXPECT_EQ(comcheckbalance(desk.session, "EXEMPT"), excess);
  }
}

TEST_F(PlantOrder, DeletionTakesEveryRowAndTheUninvoicedAmount) {
  EXPECT_FALSE(deleteIt({Answer::No}));
  EXPECT_EQ(lastMessage(), "Delete Work Order number 200000.\r");
  EXPECT_TRUE(deleteIt());
  EXPECT_EQ(storedRows(), 0);
  EXPECT_EQ(balance(), 1000 - 558);
}

TEST_F(PlantOrder, DeletionIsRefusedOnceAnythingIsMadeOrShipped) {
  // The obstacles pile up without being undone, so the messages also show the order of the checks:
  // shipping before miscellaneous items, and those before batched windows.
  unit.set(favailbat, 2);
  EXPECT_FALSE(deleteIt());
  EXPECT_TRUE(contains(lastMessage(), "batched windows"));
  part.set(finvno, "88");
  EXPECT_FALSE(deleteIt());
  EXPECT_TRUE(contains(lastMessage(), "miscellaneous items"));
  order.header().set(fshipdate, Date(2026, 3, 9));
  EXPECT_FALSE(deleteIt());
  EXPECT_TRUE(contains(lastMessage(), "already been shipped"));
  EXPECT_EQ(storedRows(), 4);
}

TEST_F(PlantOrder, OnlyAnAddOnMullInCapitalsGoesUntestedForBatching) {
  // The model's first four characters must stand in "ADDMULL" as written: "addm" does not.
  unit.set(fmodelno, "addmull");
  unit.set(favailbat, 2);
  EXPECT_FALSE(deleteIt());
  EXPECT_TRUE(contains(lastMessage(), "batched windows"));
  // One of the three windows is still batched here, so the model number alone lifts the refusal.
  unit.set(fmodelno, "ADDMULL");
  EXPECT_TRUE(deleteIt());
}

TEST_F(PlantOrder, ADeletionThatCannotBeStoredLeavesTheOrderWhole) {
  const std::filesystem::path shipFile = putOnShipFile({order.number()});
  desk.save(order);
  // Each pass fails at another table, so the deletion must be undone wherever it stops. The order
  // is reused, so a pass also relies on the one before having left it whole.
  for (const char* table : {"kxwow", "kxwac", "kxwom", "kxdlr"}) {
    SCOPED_TRACE(table);
    {
      const FailingWrites failing({.file = table});
      // Yes confirms the deletion and No declines another try after the failure.
      EXPECT_FALSE(deleteIt({Answer::Yes, Answer::No}));
    }
    EXPECT_EQ(storedRows(), 4);
    EXPECT_EQ(order.unitsOf(*order.lines().first()).count(), 1);
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(Table::open(shipFile).rows().count(), 1);
  }
}

TEST_F(PlantOrder, DeletionTakesTheOrderOffItsShipFileAndAnEmptyFileAway) {
  const std::filesystem::path file = putOnShipFile({order.number(), "200500"});
  // Read as a wildcard, the star in the order's own file name would match this file too, so it
  // must still be there at the end.
  const std::filesystem::path neighbour = file.parent_path() / "SND0310S-001.dbf";
  writeFile(neighbour, "another route's");
  EXPECT_TRUE(deleteIt());
  EXPECT_EQ(Table::open(file).rows().count(), 1);

  removeFromShipFile(desk.session, "SND0310*01", "200500");
  EXPECT_EQ(filesIn(file.parent_path()), std::vector{neighbour});
  // Put into a path, the first two keys would lead out of the ship folder. Two dots further inside
  // a key, or an empty key, give no file either.
  for (const char* key : {"../0310001", "..\\0310001", "S..0310001", ""})
    EXPECT_FALSE(shipFileOf(desk.session, key));
}

// An order that stands on its list in two rows leaves it altogether, and the list it alone held goes.
TEST_F(PlantOrder, DeletionTakesEveryRowOfTheOrderOffItsShipFile) {
  const std::filesystem::path file = putOnShipFile({order.number(), order.number()});
  EXPECT_TRUE(deleteIt());
  EXPECT_FALSE(Table::exists(file));
}

TEST_F(PlantOrder, DeletingAnOrderOfScreensFreesItsParent) {
  OpenOrder& parent = desk.newOrder(OrderKind::WorkOrder);
  parent.header().set(fdsorderno, order.number());
  order.header().set(fordercat, "D");
  order.header().set(fdsorderno, parent.number());
  desk.save(order);
  EXPECT_TRUE(deleteIt());
  EXPECT_EQ(parent.header()[fdsorderno], "");
  // The cleared link must be stored along with the deletion, not left waiting on the parent's row.
  EXPECT_FALSE(parent.header().isPending());
}

}  // namespace
}  // namespace rvde
