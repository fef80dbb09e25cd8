/*
 * Drives the plant's order screens with a scripted user and checks both what they show and what
 * they leave behind. The fixture saves one work order and puts its four windows in a batch; a test
 * then opens a screen inside user.start, works it by keys and clicks, and sees from hasEnded that
 * the screen function has returned. Results are read from the order in memory, from the shop
 * floor, or through a second workstation where the point is that a change was stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plant/ui/batch_cancelling.h"
#include "plant/ui/delivery_dialogs.h"
#include "plant/ui/work_order_status.h"
#include "platform/base/text.h"
#include "schema/dealer_lists.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "support/shop_floor.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// A plant's work order of four windows in batch 7 of 2 March 2027, one of them invoiced.
class PlantScreens : public testing::Test {
 protected:
  PlantScreens() {
    // Routes the desk's prompts to the scripted user, so that a test can meet them with
    // user.answer.
    desk.prompts.screen = &user.prompts();
    line.set(fqty, 4);
    line.set(fmfgplant, "VLM");
    line.set(fretail, 200);
    line.set(fupchgamt, 25);
    line.set(fdiscount, 40);
    line.set(fnetaddon, Decimal(12.5));
    order.header().set(fjobname, "O'HARA CAF\xC9");
    order.header().set(fcompldate, Date(2027, 1, 5));
    desk.save(order);
    bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});
    // The units end in different states on purpose: the first is completed, the last invoiced and
    // the two between untouched. The tests look for COMPL, INV501 and a cancelled bins[1] by these
    // positions.
    floor.complete(bins[0], DateTime(Date(2027, 3, 3), 9));
    floor.invoice(bins[3], "INV501");
  }

  // Stops the user while the desk and the order still exist, since a test that fails early can
  // leave a screen open on them.
  ~PlantScreens() override { user.stop(); }

  User user;
  Workstation desk{sample::Kind::Plant};
  // The declaration order matters from here: the order needs the desk, the line needs the order,
  // and the floor needs the desk's session.
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36, 4});
  ShopFloor floor{desk.session};
  std::vector<Bin> bins;
};

TEST_F(PlantScreens, TheStatusViewShowsUnitsPricesAndShipping) {
  user.start([this] { comwindetstat(order); });
  EXPECT_EQ(user.text("Dealer"), "DEMO");
  EXPECT_THAT(user.text("Status"), testing::HasSubstr("COMPL"));
  // Each heading stands over its column of a unit's row: the line right-justified in 3, the model in 10, the
  // colour, the size right-justified in 15, the options in 40 and the status.
  // Six labels of their own, left to right.
  int left = -1;
  for (const char* heading : {"  Ln  ", "  Model  ", "  Clr  ", "  Size  ", "  Options  ", "  Status  "}) {
    const std::string name = "Status Heading " + trim(heading);
    EXPECT_EQ(user.text(name), heading);
    EXPECT_GT(user.areaOf(name).left, left) << name;
    // After the loop this holds the left edge of the Status heading, which the spacing check below
    // relies on.
    left = user.areaOf(name).left;
  }
  // The colour begins 19 characters before the options, and the options 41 before the status.
  const int colour = user.areaOf("Status Heading Clr").left;
  const int options = user.areaOf("Status Heading Options").left;
  // Compares proportions, not pixels: if colour to options were 190 wide, options to status should
  // be 410. The 2 allows for rounding.
  EXPECT_NEAR(left - options, (options - colour) * 41 / 19, 2);
  const std::string status = user.text("Status");
  // If COMPL stood on the first line, rfind would give npos, and adding 1 wraps it to 0, the start
  // of the text.
  const size_t unitRow = status.rfind('\n', status.find("COMPL")) + 1;
  // Status at 75 puts the options at 75 - 41 = 34 and the colour at 34 - 19 = 15.
  EXPECT_EQ(status.find("COMPL") - unitRow, 75u) << status;
  user.shot("work_order_status");
  user.press(forms::ctrl(Key::Tab));
  // 200 + 25 = 225, less 40 percent is 135, plus the net 12.50 is 147.50; four windows make
  // 590.00.
  EXPECT_EQ(user.cell("Windows", 0, "Net"), "147.50");
  EXPECT_EQ(user.cell("Windows", 0, "Extended"), "590.00");
  user.shot("work_order_status_pricing");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantScreens, ADoubleClickOnTheDealerStoresAnotherAccountAtOnce) {
  user.start([this] { comwindetstat(order); });
  user.click("Dealer", forms::Click::Double);
  user.press(Key::Escape);
  EXPECT_EQ(user.text("Dealer"), "DEMO");
  user.click("Dealer", forms::Click::Double);
  user.type("other1");
  user.press(Key::Enter);
  EXPECT_EQ(user.text("Dealer"), "OTHER1");
  // Read while the status view is still open, so the account must be stored by Enter and not by
  // closing.
  EXPECT_EQ(Workstation(desk.another()).openOrder(OrderKind::WorkOrder, order.number()).dealerNumber(),
            "OTHER1");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantScreens, EditBatchesCancelsAllButTheInvoicedUnit) {
  user.start([this] { comeditbatch(desk.session, order.number()); });
  user.click("Cancel Entire Order");
  EXPECT_EQ(user.answer("Cancel Item"), "This item has already been invoiced and cannot be cancelled");
  // The completed unit is cancelled too; only invoicing holds a unit back.
  EXPECT_EQ(user.cell("Units", 0, "Status"), "CANX");
  EXPECT_EQ(user.cell("Units", 3, "Inv #"), "INV501");
  user.shot("edit_batches");
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(floor.unit(bins[1])[kxwowd::frectype], "CANX");
}

TEST_F(PlantScreens, LeavingTheOrderNumberLooksItUpEvenUnchanged) {
  user.start([this] { comeditbatch(desk.session, order.number()); });
  user.click("Work Order Number");
  user.press(Key::Tab);
  EXPECT_TRUE(user.has("Cancel Work Order " + order.number() + " in its entirety"));
  EXPECT_EQ(user.focused(), "Units");
  user.press(Key::F5);
}

TEST_F(PlantScreens, DeliveryChargesAreSetByTheMile) {
  user.start([this] { comdeliverycharges(order); });
  EXPECT_FALSE(user.titleBar().controlBox) << "the editor has no window controls";
  EXPECT_FALSE(user.titleBar().closeBox);
  EXPECT_FALSE(user.canUse("Miles"));
  user.pick("Delivery Charge Type", "Mileage");
  user.fill("Amount Per Mile", "2");
  user.fill("Miles", "12.5");
  user.press(Key::Tab);
  EXPECT_EQ(user.text("New Amount"), "25.00");
  user.shot("delivery_charges");
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(order.header()[fshptyp], "2");
  EXPECT_EQ(order.header()[fshpamt], 25);
}

// The charge agreed on the order stays what it was when the editor is left by Save untouched: the new amount
// is worked out again only when the type is chosen or a box is left.
TEST_F(PlantScreens, DeliveryChargesSavedUntouchedKeepTheOrdersAmount) {
  // A rate one above the dealer's exposes any recalculation: with a dealer's rate of 2, the order
  // holds 3 x 10 = 30, where working it out again would give 20.
  const Decimal dealersRate = order.dealer().value()[kxdlr::fshpmile];
  order.header().set(fshptyp, "2");
  order.header().set(fshpqty, 10);
  order.header().set(fshpmile, dealersRate + 1);
  order.header().set(fshpamt, (dealersRate + 1) * 10);
  user.start([this] { comdeliverycharges(order); });
  EXPECT_EQ(user.text("New Amount"), ((dealersRate + 1) * 10).text(2)) << "the order's own amount";
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(order.header()[fshptyp], "2");
  EXPECT_EQ(order.header()[fshpqty], 10);
  EXPECT_EQ(order.header()[fshpmile], dealersRate) << "the rate shown, the dealer's";
  EXPECT_EQ(order.header()[fshpamt], (dealersRate + 1) * 10) << "the new amount as it stood";
}

// Miles typed and saved at once, the box never left, are stored with the amount they give.
TEST_F(PlantScreens, DeliveryMilesTypedAndSavedAtOnceStoreTheirAmount) {
  user.start([this] { comdeliverycharges(order); });
  user.pick("Delivery Charge Type", "Mileage");
  user.fill("Amount Per Mile", "2");
  user.type("Miles", "12.5");
  // No Tab comes first, so Save itself has to work out 12.5 x 2 = 25.
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(order.header()[fshpqty], 12.5);
  EXPECT_EQ(order.header()[fshpamt], 25);
}

TEST_F(PlantScreens, APlantCorrectsAnExemptAddressInPlaceAndPicksItFromAnyCell) {
  std::optional<Row> picked;
  // The choice arrives only when the screen returns, so picked is read after hasEnded.
  user.start([&] { picked = displayexemptaddresses(order); });
  EXPECT_EQ(user.cell("", 0, "Location Name"), "WAREHOUSE");
  user.clickCell("", 0, "Zip");
  user.clickCell("", 0, "Zip");
  user.type("98422b");
  user.press(Key::Tab);
  user.clickCell("", 0, "City", forms::Click::Double);
  EXPECT_TRUE(user.hasEnded());
  ASSERT_TRUE(picked);
  EXPECT_EQ((*picked)[nodelivfee::fcompany], "WAREHOUSE");
  const Row stored = Workstation(desk.another()).session.table(nodelivfee::table).rows().first().value();
  EXPECT_EQ(stored[nodelivfee::fzip], "98422B");
}

}  // namespace
}  // namespace rvde
