/*
 * Checks what happens around saving an order: storing, failing, reverting, clearing up empty
 * orders, locking the header and mending grid locks. postupdates writes the order's pending rows
 * as a whole, or leaves them pending to be tried again. Many checks open the same data through
 * desk.another(), which shows what was really stored rather than what one session holds. The later
 * tests cover comsdllockcheck, which changes lines and sub-units and stores them itself, without a
 * call to postupdates.
 */
#include "orders/order_commit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dealers/warranty_claims.h"
#include "orders/edt_selection.h"
#include "orders/grid_lock_check.h"
#include "orders/new_order.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/option_tables.h"
#include "schema/order_extras.h"
#include "schema/order_layouts.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The row is tied to its line only by the serial in fserialno2, and it stays pending until the
// order is saved.
Row addScreen(const OpenOrder& order, std::string_view lineSerial) {
  Row screen = order.tables().screens().append();
  screen.set(fwkorderno, order.number());
  screen.set(fserialno2, lineSerial);
  return screen;
}

TEST(OrderCommit, StoresTheOrderWithItsLogLines) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  desk.addLine(quote);
  ASSERT_TRUE(postupdates(quote, {.closingLogLine = "Edit Mode is now off."}));
  EXPECT_FALSE(quote.header().isPending());

  Workstation other = desk.another();
  const OpenOrder& stored = other.openOrder(OrderKind::Quote, "1000");
  EXPECT_EQ(stored.lines().count(), 1);
  EXPECT_EQ(stored.header()[fmachuser], workstationIdentity());
  // The closing line given to postupdates must come last in the log, after the entry for the save
  // itself.
  EXPECT_THAT(stored.header()[ftranlog], testing::ContainsRegex("QUOTE 1000 has been Updated/Saved\r.*"
                                                                "Edit Mode is now off.\r$"));
}

TEST(OrderCommit, ThatFailsStoresNothingSaysSoAndCanBeTriedAgain) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  const Row line = desk.addLine(quote);
  const Row labour = desk.addAccessory(quote, "LABOR", 100);
  {
    // Only one table refuses its writes, yet the checks after the block expect the header and the
    // accessory to stay unstored as well.
    const FailingWrites failing({.file = "kxqtt"});
    desk.prompts.answers = {Answer::No};
    EXPECT_FALSE(postupdates(quote));
  }
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Post Live Data"});
  EXPECT_TRUE(line.isPending());
  EXPECT_TRUE(labour.isPending());
  EXPECT_TRUE(quote.header().isPending());
  // The log entry is taken back on failure; otherwise the retry would add a second one.
  EXPECT_EQ(quote.header()[ftranlog], "");
  EXPECT_FALSE(desk.another().tables(OrderKind::Quote).header("1000"));

  EXPECT_TRUE(postupdates(quote));
  EXPECT_FALSE(line.isPending());
  const std::string log = quote.header()[ftranlog];
  // The first and the last place found are the same, so the entry stands in the log exactly once
  // after a failure and a retry.
  EXPECT_EQ(log.find("has been Updated/Saved"), log.rfind("has been Updated/Saved"));
}

TEST(OrderCommit, WithdrawsAnEdtSelectionAndItsCopies) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  const Row unit = desk.addUnit(order, line, {});
  order.header().set(fedt, true);
  order.header().set(fedtstatus, "SELECTED");
  checkandpurgeedtdupes(desk.session, "1");
  desk.session.open(edtwom::table).append(order.header());
  // A copy of another order, number 77, which must outlive the withdrawal: one row of this table
  // is expected at the end.
  desk.session.open(edtwom::table).append().set(fwkorderno, "77");
  desk.session.open(edtwot::table).append(line);
  desk.session.open(edtwow::table).append(unit);

  ASSERT_TRUE(postupdates(order));
  // The first save clears the selection, so the second has nothing to withdraw and must not warn
  // again.
  ASSERT_TRUE(postupdates(order));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{" Advisory!"});
  EXPECT_EQ(
      desk.prompts.messages.at(0).text,
      "This Work Order has been selected for\rElectronic Data Transfer.\r\rSince you are saving this Work "
      "Order,\rand possibly making changes, the\rElectronic Data Transfer status will\rbe removed.\r\rThis "
      "will prevent the Work Order, prior to\rany changes, from being sent.\r\rSimply re-select this Work "
      "Order for\rElectronic Data Transfer to ensure\rthe most recent version is being\rtransfered.\r\r");
  EXPECT_EQ(desk.prompts.messages.at(0).icon, Icon::Warning);
  EXPECT_FALSE(order.header()[fedt]);
  EXPECT_EQ(order.header()[fedtstatus], "");
  EXPECT_EQ(desk.session.open(edtwom::table).rows().count(), 1);
  EXPECT_EQ(desk.session.open(edtwow::table).rows().count(), 0);
}

TEST(OrderCommit, StoresWarrantyClaimsOnlyAtAPlant) {
  for (const sample::Kind kind : {sample::Kind::Plant, sample::Kind::Dealer}) {
    Workstation desk(kind);
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fpriority, kWarrantyPriority);
    Row line = desk.addLine(order);
    WarrantyClaim claim = readClaim(order, line[fserialno]);
    claim.ticked[1][0] = true;  // "Cracked M/F"
    writeClaim(order, line, claim);
    ASSERT_TRUE(postupdates(order));

    // The table is opened from the data directory rather than taken from the order, so that it
    // shows what the save wrote.
    const Table stored = Table::open(desk.session.gdatadir() / "kxclm");
    EXPECT_EQ(stored.rowsWith(kxclm::FORG_CLMNO, line[fserialno]).count(),
              kind == sample::Kind::Plant ? 1 : 0);
  }
}

TEST(OrderCommit, ASupervisorsSaveDropsScreenRowsThatNothingNeeds) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  const Row needed = addScreen(order, desk.addLine(order)[fserialno]);
  // No line has the serial 404, so this row belongs to nothing. Both rows are stored first, and
  // the next save has to tell them apart.
  const Row stray = addScreen(order, "404");
  desk.save(order);
  ASSERT_TRUE(postupdates(order));
  EXPECT_FALSE(needed.isDeleted());
  EXPECT_TRUE(stray.isDeleted());

  OpenOrder& screensOrder = desk.newOrder(OrderKind::WorkOrder);
  // This second order points back at the first through fdsorderno. Saving it with postupdates_ds
  // must neither drop the first order's screen row nor write a log entry.
  screensOrder.header().set(fdsorderno, order.number());
  screensOrder.header().set(fspecscrn, "");
  ASSERT_TRUE(postupdates_ds(screensOrder));
  EXPECT_FALSE(needed.isDeleted());
  EXPECT_EQ(screensOrder.header()[ftranlog], "");
}

TEST(OrderCommit, ARevertLeavesNothingForTheNextOrdersSave) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  addScreen(order, desk.addLine(order)[fserialno]);
  order.tables().materials().append();
  // The part's committed count is changed in a companion table and not in the order's own rows. If
  // the revert missed it, the 5 would go out with the next order that is saved.
  order.tables().companion(kxitm::table).rows().first()->set(kxitm::fcommitted, 5);
  revertupdates(order);
  for (const Table* table : order.tables().openTables()) EXPECT_FALSE(table->hasPendingChanges());
  // The order was never stored, and the clean-up must still report success after the revert.
  EXPECT_TRUE(cleanemptywoms(order));
}

TEST(OrderCommit, AnOrderLeftWithoutADealerIsDeleted) {
  Workstation desk;
  OpenOrder& kept = desk.newOrder();
  const OpenOrder nameless = startNewOrder(desk.tables());
  Row line = desk.addLine(nameless);
  desk.addUnit(nameless, line, {});
  desk.save(kept);
  // True does not mean that something was deleted: this order has a dealer and stays, and only the
  // nameless one goes.
  EXPECT_TRUE(cleanemptywoms(kept));
  EXPECT_TRUE(cleanemptywoms(nameless));

  Workstation other = desk.another();
  EXPECT_EQ(other.tables().headers().rows().count(), 1);
  // The lines and sub-units must go with the header, or they would be left without an order.
  EXPECT_TRUE(other.tables().lines().rows().empty() && other.tables().units().rows().empty());
}

TEST(OrderCommit, OnlyOneWorkstationHoldsAHeader) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  EXPECT_TRUE(passedrecordlock(quote)) << "although it is not stored yet";
  desk.save(quote);
  Workstation other = desk.another();
  // The workstation that holds the header passes again, while the other one is refused.
  EXPECT_TRUE(passedrecordlock(quote));
  EXPECT_FALSE(passedrecordlock(other.openOrder(OrderKind::Quote, quote.number())));
}

// The lines are walked in the order the lookup holds them, by item number, so the changed items are listed,
// in the message and in the log, by item number and not by serial number.
TEST(GridLockCheck, ListsTheChangedItemsByItemNumber) {
  Workstation desk;
  Row known = desk.emptyTable(rvgrid::table).append();
  known.set(rvgrid::fgrid, "L");
  known.set(rvgrid::m_code, "900");
  OpenOrder& quote = desk.newOrder();
  Row earlier = desk.addLine(quote);
  Row later = desk.addLine(quote);
  ASSERT_LT(earlier[fserialno], later[fserialno]);
  // The item numbers run against the serials: the earlier line is item 2 and the later one item 1.
  // A walk by serial would give "2, 1" instead of the expected "1, 2".
  earlier.set(fitemno, 2);
  later.set(fitemno, 1);
  for (Row* line : {&earlier, &later}) {
    line->set(fgrid, "L");
    line->set(fgridcode, "900");
    line->set(flcktyp, "AT1");
  }

  EXPECT_TRUE(comsdllockcheck(quote));
  ASSERT_EQ(desk.prompts.messages.size(), 1);
  EXPECT_TRUE(desk.prompts.messages[0].text.ends_with("\r\r1, 2")) << desk.prompts.messages[0].text;
  EXPECT_TRUE(quote.header()[ftranlog].ends_with("SysGen-auto to cam locks-SDL Grids-1, 2\r"))
      << quote.header()[ftranlog];
}

TEST(GridLockCheck, MendsGridsAndLocksAndStoresThemAtOnce) {
  Workstation desk;
  // The table is emptied first, so L with 900 is the only grid known to this test.
  Row known = desk.emptyTable(rvgrid::table).append();
  known.set(rvgrid::fgrid, "L");
  known.set(rvgrid::m_code, "900");
  OpenOrder& quote = desk.newOrder();
  // The row is passed by value and returned, yet the settings reach the order, since a Row refers
  // to its record.
  const auto with = [](Row unit, std::string_view grid, std::string_view code, std::string_view lock) {
    unit.set(fgrid, grid);
    unit.set(fgridcode, code);
    unit.set(flcktyp, lock);
    return unit;
  };
  const Row retired = with(desk.addLine(quote), "F", "601", "AT1");
  // The code 90 is only the beginning of the known 900 and must not match it.
  const Row unknown = with(desk.addLine(quote), "L", "90", "AT1");
  Row mulled = with(desk.addLine(quote), "L", "900", "AT1");
  const Row left = with(desk.addUnit(quote, mulled, {}), "L", "900", "AT2");
  Row right = with(desk.addUnit(quote, mulled, {}), "L", "900", "CM1");
  // This unit has its AT lock in the second field, so a check of flcktyp alone would miss it.
  right.set(flcktyp1, "AT1");

  EXPECT_TRUE(comsdllockcheck(quote));
  EXPECT_EQ(retired[fgridcode], "196");
  // The three fields are joined into one text: the unknown grid has become N without a code, and
  // the lock AT1 is untouched because no listed grid is left.
  EXPECT_EQ(unknown[fgrid] + unknown[fgridcode] + unknown[flcktyp], "NAT1");
  // The mulled line keeps its own AT1, while its units change from AT2 to CM2 and from AT1 to CM1:
  // only the units' locks are mended.
  EXPECT_EQ(mulled[flcktyp] + left[flcktyp] + right[flcktyp1], "AT1CM2CM1");
  EXPECT_FALSE(left.isPending() || quote.header().isPending());
  ASSERT_EQ(desk.prompts.messages.size(), 1);
  // Item 3 is named twice, once for each of its two changed units.
  EXPECT_TRUE(desk.prompts.messages[0].text.ends_with("\r\r3, 3"));

  // Sub-units that cannot be stored are still told of, and their log line waits for the save.
  right.set(flcktyp, "AT1");
  const FailingWrites failing({.file = "kxqtw"});
  // The result is false because the units could not be stored, but the message still appears. One
  // unit was changed this time, so item 3 is named once.
  EXPECT_FALSE(comsdllockcheck(quote));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>(2, "SDL Lock Type Check"));
  EXPECT_TRUE(desk.prompts.messages[1].text.ends_with("\r\r3"));
  EXPECT_TRUE(quote.header().isPending());
  EXPECT_TRUE(quote.header()[ftranlog].ends_with("SysGen-auto to cam locks-SDL Grids-3\r"));
}

}  // namespace
}  // namespace rvde
