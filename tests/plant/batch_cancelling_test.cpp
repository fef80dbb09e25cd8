/*
 * Cancels the units of a batched order through BatchCancelling and checks what reaches the
 * production rows, the batch row and the route list. The fixture saves an order with four binned
 * units and puts it on one route list, and each test starts from that state. Units are cancelled
 * or taken back one at a time or all together, and done() then stores the outcome. Stored rows are
 * therefore compared after done(), while cancelling.units() shows the state before it.
 */
#include "plant/batch_cancelling.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plant/production_records.h"
#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "support/shop_floor.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// Four units of one line in batch 7 of 2 March 2027, the order on route list SND0315S-001.
class BatchCancellingTest : public testing::Test {
 protected:
  BatchCancellingTest() {
    // The quantity is set before the order is saved and batched, because the tests count on four
    // bins, bins[0] to bins[3].
    line.set(fqty, 4);
    desk.save(order);
    bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 1});
    Table list = comshipfile(desk.session, desk.session.installation().gshipdir / "SND0315S-001.DBF");
    list.append().set(shiplist::fdupwko, order.number());
    EXPECT_TRUE(list.commit());
  }

  // Opens the list anew on each call, so it counts what is stored. One row means that the order is
  // still on its route, none that it was taken off.
  int rowsOnList() {
    return Table::open(desk.session.installation().gshipdir / "SND0315S-001").rows().count();
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& message : desk.prompts.messages) texts.push_back(message.title + ": " + message.text);
    return texts;
  }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  ShopFloor floor{desk.session};
  std::vector<Bin> bins;
};

TEST_F(BatchCancellingTest, TheWholeOrderSparesItsInvoicedUnitAndStaysOnItsRoute) {
  floor.invoice(bins[2], "INV501");
  // The space before the number must not keep the order's units from being found.
  BatchCancelling cancelling(desk.session, " " + order.number());
  cancelling.cancelAll();
  // Exactly one message is expected: cancelAll reports the invoiced unit, passes over it and still
  // cancels the other three.
  EXPECT_THAT(messages(), testing::ElementsAre(
                              "Cancel Item: This item has already been invoiced and cannot be cancelled"));
  ASSERT_TRUE(cancelling.done());

  for (int bin : {0, 1, 3}) {
    const Row unit = floor.unit(bins[bin]);
    EXPECT_EQ(unit[kxwowd::frectype], "CANX");
    EXPECT_EQ(unit[kxwowd::finvno], "CANX");
    EXPECT_EQ(unit[kxwowd::fshipfname], "CANCELLED");
    EXPECT_EQ(unit[kxwowd::fshipdate], desk.session.clock().today());
    EXPECT_TRUE(unit[kxwowd::fbackord]);
  }
  EXPECT_EQ(floor.unit(bins[2])[kxwowd::finvno], "INV501");
  const Row batch = *floor.batches().find(kxbat::FSERIALNO2, line[fserialno]);
  // The batch row is marked as cancelled even though one of its four units keeps its invoice.
  EXPECT_TRUE(batch[kxbat::fadded]);
  EXPECT_EQ(batch[kxbat::fschdshift], "CANCELLED");
  // The invoiced unit still has to be delivered, so the order's row stays on the list.
  EXPECT_EQ(rowsOnList(), 1);
}

TEST_F(BatchCancellingTest, AWhollyCancelledOrderLeavesItsRoutesOnlyOnceStored) {
  BatchCancelling cancelling(desk.session, order.number());
  cancelling.cancelAll();
  ASSERT_TRUE(cancelling.done());
  // With all four units cancelled, the order's one row leaves the list. The test above shows that
  // a single invoiced unit is enough to keep it there.
  EXPECT_EQ(rowsOnList(), 0);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(BatchCancellingTest, NamingAnotherOrderLeavesTheShownOnesUnitsToTheirTicksAlone) {
  OpenOrder& other = desk.newOrder(OrderKind::WorkOrder);
  desk.save(other);
  BatchCancelling cancelling(desk.session, order.number());
  Row ticked = cancelling.units().first().value();
  ASSERT_TRUE(cancelling.cancel(ticked));
  // The number changes after the units were loaded, so cancelAll now names an order other than the
  // one whose units are shown. It must not touch those units, but done() still stores the tick
  // made before.
  cancelling.setOrderNumber(other.number());
  cancelling.cancelAll();
  ASSERT_TRUE(cancelling.done());

  // The one tick is stored; the other three units and the route list stay as they were.
  EXPECT_TRUE(isCancelledUnit(floor.unit(bins[0])));
  for (int bin : {1, 2, 3}) EXPECT_FALSE(isCancelledUnit(floor.unit(bins[bin])));
  EXPECT_EQ(rowsOnList(), 1);
}

TEST_F(BatchCancellingTest, TakingBackPutsTheScheduleBackAndRefusesAnInvoicedTick) {
  BatchCancelling cancelling(desk.session, order.number());
  cancelling.cancelAll();
  // Taken back before done(), so the cancellation is undone on the shown units before anything is
  // stored.
  cancelling.uncancelAll();
  Rows units = cancelling.units();
  for (const Row& unit : units) {
    EXPECT_EQ(unit[kxwowd::frectype], "SCHD");
    EXPECT_EQ(unit[kxwowd::finvno], "");
    EXPECT_FALSE(unit[kxwowd::fbackord]);
  }
  ASSERT_TRUE(cancelling.done());
  const Row batch = *floor.batches().find(kxbat::FSERIALNO2, line[fserialno]);
  EXPECT_FALSE(batch[kxbat::fadded]);
  // The date and shift are those the batch had before, not blanks: the fixture batched it for 2
  // March.
  EXPECT_EQ(batch[kxbat::fschddate], Date(2027, 3, 2));
  EXPECT_EQ(batch[kxbat::fschdshift], "Standard");

  // The shop floor ticked an invoiced unit: unticking it keeps the invoice.
  Row shipped = floor.unit(bins[0]);
  // These fields are set by hand because cancel() itself writes CANX as the invoice number. A
  // cancelled unit with a real invoice number can only be built this way here.
  shipped.set(kxwowd::frectype, "CANX");
  shipped.set(kxwowd::finvno, "INV502");
  shipped.set(kxwowd::fbackord, true);
  // A new object is made after the fields were changed, so that its units show the invoiced tick.
  BatchCancelling again(desk.session, order.number());
  Row unit = again.units().first().value();
  // A refusal returns false and leaves the unit as it was, still ticked and with its invoice
  // number.
  EXPECT_FALSE(again.uncancel(unit));
  EXPECT_TRUE(unit[kxwowd::fbackord]);
  EXPECT_EQ(unit[kxwowd::finvno], "INV502");
  EXPECT_EQ(desk.prompts.messages.back().text,
            "This item has already been invoiced and cannot be un-cancelled");
}

// Opened over the plant screen's order tables, "Done" stores their line table with the cancellations; when
// the box names an order without units shown, it leaves the caller's tables to the caller.
TEST_F(BatchCancellingTest, DoneStoresTheCallersLinesWithTheUnitsOfTheOrderShown) {
  // Reads the line through a second workstation, since the first one would show its own unsaved
  // comment and hide whether it was stored.
  const auto storedComment = [&] {
    Workstation other = desk.another();
    const OpenOrder& stored = other.openOrder(OrderKind::WorkOrder, order.number());
    return trim(stored.tables().lines().find(kxwot::FSERIALNO, line[fserialno]).value()[fcomment]);
  };
  // The pass that stores nothing has to come first. After the other pass the stored comment is
  // "second", and the blank expected here could no longer be found.
  for (const bool orderShown : {false, true}) {
    SCOPED_TRACE(orderShown);
    const std::string comment = orderShown ? "second" : "first";
    line.set(fcomment, comment);
    BatchCancelling cancelling(desk.session, order.number(), &order.tables());
    if (!orderShown) cancelling.setOrderNumber("99999");
    cancelling.cancelAll();
    ASSERT_TRUE(cancelling.done());
    EXPECT_EQ(storedComment(), orderShown ? "second" : "");
  }
}

}  // namespace
}  // namespace rvde
