/*
 * Checks the way from a line's list price and discount to its net, extended price and gross
 * profit, and the entries by which a user changes them. The enter functions write to the line or
 * refuse the value, and updateLineFigures then works the figures out into the order's CurrentLine.
 * That object is shared by the whole order, so the accessory tests call loadLineFigures again
 * after swapping the line. Prices are chosen so that each rule gives a different total.
 */
#include "pricing/net_price.h"

#include <gmock/gmock.h>

#include "pricing/markup_formulas.h"
#include "pricing/price_entry.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/preferences.h"
#include "session/settings.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Three windows of 1000.00 list at 40 percent off, in hand on a quote.
struct LineInHand {
  explicit LineInHand(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {
    line.set(fretail, 1000);
    line.set(fdiscount, 40);
    loadLineFigures(order, line);
  }

  // Recalculates before every read, so entries and settings changed since the last call count.
  const CurrentLine& figures() {
    updateLineFigures(order, line);
    return order.currentLine();
  }

  // Declaration order matters: order is made from desk and line from both, and the constructor
  // body needs all three.
  Workstation desk;
  const OpenOrder& order = desk.newOrder();
  Row line = desk.addLine(order, {.quantity = 3});
};

TEST(NetPrice, MarksUpTheListPriceAloneAndThenTheNet) {
  LineInHand quote;
  quote.line.set(fupchgamt, 50);
  quote.line.set(fnetaddon, 10);
  // The list formula leaves the list add-on alone: 1000 x 1.1 = 1100, plus 50 is 1150, x .60 =
  // 690. With the net add-on of 10 that is 700, which the second formula doubles to 1400.
  quote.order.group<Markups>().glinemu = parseMarkupFormulas(",list,*1.1\r,net,*2");
  EXPECT_EQ(quote.figures().gretail, 1100);
  EXPECT_EQ(quote.figures().gpriceperwindow, 1400);
  EXPECT_EQ(quote.figures().gextendedprice, 4200);

  // Kept out of the markup, the add-on also leaves the price per window: 690 x 2 = 1380, and (1380
  // + 10) x 3 = 4170. The costs of 700 and 70 come off once for the line, not once per window,
  // which leaves 3400.
  quote.desk.session.preferences().gincludenetaddoninmarkup = false;
  quote.order.currentLine().gmat_cost = 700;
  enterSupplementalCost(quote.order, quote.line, 70);
  EXPECT_EQ(quote.figures().gpriceperwindow, 1380);
  EXPECT_EQ(quote.figures().gextendedprice, 4170);
  EXPECT_EQ(quote.figures().ggrossprofit, 3400);

  // For this authority neither formula applies: 1050 x .60 = 630.
  quote.desk.session.login().gauthority = "PLANT";
  EXPECT_EQ(quote.figures().gpriceperwindow, 630);
}

TEST(NetPrice, AnAccessoryTakesOnlyAManualDiscount) {
  LineInHand quote;
  quote.line = quote.desk.addAccessory(quote.order, "CAULK", 20, 2);
  // This discount must be ignored: (30 + 1.50) x 2 = 63. The 10 entered by hand further down does
  // count, 27 + 1.50 = 28.50.
  quote.line.set(fdiscount, 50);
  loadLineFigures(quote.order, quote.line);
  enterListPrice(quote.order, quote.line, 30);
  enterNetAddOn(quote.order, quote.line, 1.5);
  EXPECT_EQ(quote.line[famount], 30);
  EXPECT_EQ(quote.figures().gextendedprice, 63);

  enterDiscount(quote.order, quote.line, 10);
  EXPECT_EQ(quote.figures().gpriceperwindow, 28.5);
}

TEST(NetPrice, AnAccessoryInHandShowsItsOwnCostAndNoGrossProfit) {
  LineInHand quote;
  quote.line = quote.desk.addAccessory(quote.order, "CAULK", 20, 2);
  quote.line.set(fcost, 12.5);
  // Stands for a cost left over from another line; loading has to clear it.
  quote.order.currentLine().gsupp_cost = 9;
  loadLineFigures(quote.order, quote.line);
  EXPECT_EQ(quote.order.currentLine().gmat_cost, 12.5);
  EXPECT_EQ(quote.order.currentLine().gsupp_cost, 0);
  EXPECT_EQ(quote.figures().ggrossprofit, 0);
}

TEST(PriceEntry, AManualDiscountWinsUntilItIsTakenOff) {
  LineInHand quote;
  // Would make the price 480 if it won over the 45 typed next.
  quote.order.currentLine().goptiondiscountoverride = 52;
  enterDiscount(quote.order, quote.line, 45);
  EXPECT_EQ(quote.figures().gpriceperwindow, 550);

  quote.order.currentLine().goptiondiscountoverride = 0;
  quote.order.header().set(ftevko4dis, 42);
  // Zero takes the manual discount off, and the header's 42 applies instead.
  enterDiscount(quote.order, quote.line, 0);
  EXPECT_EQ(quote.line[fdiscadj], 0);
  EXPECT_EQ(quote.figures().gfinaldiscount, 42);
}

TEST(PriceEntry, RefusesWhatTheUserMayNotGive) {
  LineInHand dealers;
  enterListAddOn(dealers.order, dealers.line, 20);
  enterListAddOn(dealers.order, dealers.line, -5);
  enterNetAddOn(dealers.order, dealers.line, -5);
  // 1020 x .60 - 5 = 607: the list add-on of -5 was refused and the 20 kept, while the net add-on
  // of -5 went through.
  EXPECT_EQ(dealers.figures().gpriceperwindow, 607);

  LineInHand plants(sample::Kind::Plant);
  enterNetAddOn(plants.order, plants.line, 8);
  // A zero is refused as well and leaves the 8 standing.
  enterNetAddOn(plants.order, plants.line, 0);
  EXPECT_EQ(plants.figures().gnetaddon, 8);
  plants.desk.session.login().gaccountname = "VESKE";
  enterNetAddOn(plants.order, plants.line, -8);
  EXPECT_EQ(plants.figures().gnetaddon, -8);

  plants.order.state().gsomearebatched = true;
  // Once this flag is set, none of the three entries changes the line: 600 - 8 = 592.
  for (const auto enter : {enterListAddOn, enterDiscount, enterNetAddOn})
    enter(plants.order, plants.line, 11);
  EXPECT_EQ(plants.figures().gpriceperwindow, 592);
}

TEST(PriceFloor, HoldsAListedDealersQuoteAtAThirdOfList) {
  LineInHand quote;
  quote.desk.session.settings().set("gpricefloordealers", "DEMO");
  // Exactly 330 on a list of 1000 is still allowed; only a price below it is refused.
  enterDiscount(quote.order, quote.line, 67);
  EXPECT_TRUE(quote.desk.prompts.messages.empty());

  // Either entry would take the price under 330, to 310 or 300. After both, the 67 still stands
  // and a single box has been shown.
  enterNetAddOn(quote.order, quote.line, -20);
  enterDiscount(quote.order, quote.line, 70);
  EXPECT_EQ(quote.figures().gpriceperwindow, 330);
  EXPECT_EQ(quote.line[fdiscadj], 67);
  ASSERT_THAT(quote.desk.prompts.titles(), ElementsAre("Invalid Price"));
  EXPECT_THAT(quote.desk.prompts.messages[0].text,
              HasSubstr("less than 330.00\r\rThe \"book\" net price for this "
                        "line item is 600.00"));

  // The refused discount must not live on where the dealer's own is the floor's.
  quote.order.dealer()->set(kxdlr::ftevko4dis, 67);
  quote.order.header().set(ftevko4dis, 67);
  enterDiscount(quote.order, quote.line, 80);
  EXPECT_EQ(quote.line[fdiscadj], 0);
  EXPECT_EQ(quote.figures().gfinaldiscount, 67);
}

}  // namespace
}  // namespace rvde
