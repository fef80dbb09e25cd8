/*
 * Drives the pricing panel and the assigned discounts screen through a scripted user, and checks
 * the boxes on show against the fields of the order line and the quote header. PanelDesk joins a
 * workstation, an order, one line, the user and the panel. A test that needs another authority
 * sets it on the login before open(), which loads the line into the panel and then opens the form.
 * The discounts test does without PanelDesk and runs showdiscountsonly itself.
 */
#include <gmock/gmock.h>

#include "line_form/pricing_panel.h"
#include "options/option_workspace.h"
#include "pricing/line_price.h"
#include "pricing/net_price.h"
#include "pricing/ui/assigned_discounts.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/preferences.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// The pricing panel by itself, on two windows of 1000.00 list in edit mode.
struct PanelDesk {
  // The price is calculated before the list price is overwritten, so bookPrice keeps the
  // calculated retail while the line goes on at 1000. Members are complete before this body runs,
  // so the panel exists when the form lays it out.
  explicit PanelDesk(sample::Kind kind, OrderKind orderKind = OrderKind::Quote)
      : desk(kind), order(desk.newOrder(orderKind)) {
    order.state().geditmode = true;
    order.currentLine().gfirstpass = false;
    comcalcprice(order, line);
    bookPrice = line[fretail];
    line.set(fretail, 1000);
    form.layOut(forms::Width{500, panel});
  }
  // The body runs before members are destroyed, so the user stops while the form and the panel,
  // which are destroyed ahead of it, still exist.
  ~PanelDesk() { user.stop(); }

  // The workspace gets the row and the figures are loaded before the panel shows. A second call
  // swaps the row in hand without opening the form again.
  void take(const Row& row) {
    workspace.setLine(row);
    loadLineFigures(order, row);
    panel.show();
  }

  void open() {
    take(line);
    user.open(form);
  }

  // Members are built in this order: the line needs desk and order, the workspace needs order, and
  // the panel needs the workspace.
  Workstation desk;
  OpenOrder& order;
  Row line = desk.addLine(order, {.quantity = 2});
  Decimal bookPrice;
  User user;
  OptionWorkspace workspace{order};
  forms::Form form{"Line"};
  PricingPanel panel{workspace};
};

TEST(PricingPanel, ADealerChangesTheNetPrice) {
  PanelDesk dealer(sample::Kind::Dealer);
  User& user = dealer.user;
  EXPECT_TRUE(dealer.panel.isVisible());
  dealer.open();
  // 1000.00 less 40 percent is 600.00, times two windows.
  EXPECT_EQ(user.text("Extended Net"), "1,200.00");
  EXPECT_FALSE(user.canUse("List Retail"));
  EXPECT_FALSE(user.has("Gross Profit"));

  user.fill("List Discount  (%)", "45");
  EXPECT_EQ(user.text("Net Price"), "550.00");
  // A discount of zero is not kept; the box returns to 40.00.
  user.fill("List Discount  (%)", "0");
  EXPECT_EQ(user.text("List Discount  (%)"), "40.00");

  user.fill("List Add-on", "50");
  user.fill("List Add-on", "-5");
  EXPECT_EQ(user.text("List Add-on"), "0.00") << "refused: the box shows 0";
  EXPECT_EQ(dealer.line[fupchgamt], 50) << "and the stored add-on stays";
  user.fill("Net Add-on", "10");
  // The stored add-on of 50 is still priced, and is discounted where the net add-on is not:
  // 1050.00 less 40 percent is 630.00, plus 10 is 640.00.
  EXPECT_EQ(user.text("Net Price"), "640.00");
  user.shot("pricing_panel_dealer");

  Row part = dealer.desk.addAccessory(dealer.order, "CAULK", 20, 3);
  part.set(ffromkxitm, true);
  dealer.take(part);
  user.fill("List Retail", "25");
  // No discount comes off this part: 25.00 times three is 75.00.
  EXPECT_EQ(user.text("Extended Net"), "75.00");

  dealer.desk.session.login().gdealeraccessrestrictions = "@DISC";
  dealer.order.state().geditmode = false;
  dealer.panel.refresh();
  EXPECT_FALSE(user.has("List Discount  (%)"));
  EXPECT_FALSE(user.canUse("Net Add-on"));
}

// The boxes stay on show for both kinds of order; only the right to type in them differs. The
// quote round shows that the order kind, not the login, locks them.
TEST(PricingPanel, ADealersUserOnlyReadsThePricesOfAWorkOrder) {
  for (const OrderKind kind : {OrderKind::WorkOrder, OrderKind::Quote}) {
    SCOPED_TRACE(kind == OrderKind::Quote ? "quote" : "work order");
    PanelDesk dealer(sample::Kind::Dealer, kind);
    dealer.desk.session.login().gauthority = "DEALER";
    dealer.panel.refresh();
    dealer.open();
    const bool changes = kind == OrderKind::Quote;
    for (const char* box : {"List Add-on", "List Discount  (%)", "Net Add-on"}) {
      EXPECT_TRUE(dealer.user.has(box)) << box;
      EXPECT_EQ(dealer.user.canUse(box), changes) << box;
    }
  }
}

TEST(PricingPanel, ThePlantGivesAWindowAwayAndTakesThatBack) {
  PanelDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  User& user = plant.user;
  plant.desk.session.preferences().gincludenetaddoninmarkup = false;
  EXPECT_FALSE(plant.panel.isVisible());
  plant.open();
  user.fill("Supplemental Costs", "125");
  // 1000.00 less the 125.00 of costs; the figure is for one window, though the line holds two.
  EXPECT_EQ(user.text("Gross Profit"), "875.00");
  EXPECT_FALSE(user.has("Zero Price Reason"));

  user.clickLabel("Net Add-on:", forms::Click::Double);
  EXPECT_EQ(user.text("Extended Net"), "0.00");
  EXPECT_EQ(user.text("Zero Price Reason"), "Order Entry Error");
  user.pick("Zero Price Reason", "Goodwill");
  EXPECT_EQ(plant.line[fnocostrsn], "Goodwill");
  user.shot("pricing_panel_plant");

  // Taking the gift back restores the calculated retail, not the 1000 set by PanelDesk. The check
  // above zero keeps the comparison from passing on a price that merely stayed at 0.
  user.clickLabel("Net Add-on:", forms::Click::Double);
  EXPECT_GT(plant.bookPrice, 0);
  EXPECT_EQ(plant.line[fretail], plant.bookPrice);
  EXPECT_FALSE(user.has("Zero Price Reason"));

  // A reason goes as soon as the line costs something again.
  user.clickLabel("Net Add-on:", forms::Click::Double);
  user.fill("Net Add-on", "15");
  EXPECT_EQ(plant.line[fnocostrsn], "");

  // Outside edit mode the same double-click leaves the line alone, so the 15 entered above
  // remains.
  plant.order.state().geditmode = false;
  user.clickLabel("Net Add-on:", forms::Click::Double);
  EXPECT_EQ(plant.line[fnetaddon], 15);
}

// At a plant the reason for a free window is offered whoever is logged in, a dealer's user as well.
TEST(PricingPanel, AtAPlantADealersUserIsOfferedAReasonForAWindowThatCostsNothing) {
  PanelDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  plant.desk.session.login().gauthority = "DEALER";
  for (const NumberField& amount : {fretail, fupchgamt, fnetaddon}) plant.line.set(amount, 0);
  plant.open();
  EXPECT_TRUE(plant.user.has("Zero Price Reason"));
  EXPECT_TRUE(plant.user.canUse("Zero Price Reason"));
}

TEST(PricingPanel, ARefusedBillOfMaterialsRunLeavesTheMaterialCost) {
  PanelDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  User& user = plant.user;
  // A plant user in edit mode may not cost the order, so both runs are refused.
  plant.desk.session.login().gauthority = "PLANT";
  plant.open();
  // Set after open(), which loads the line's figures, so that 40 is what the first run finds.
  plant.order.currentLine().gmat_cost = 40;

  user.click("Costs Determined by Current BOM File");
  user.press(Key::Escape);
  EXPECT_EQ(plant.order.currentLine().gmat_cost, 40);

  // The historical costs clear the figure first: 40.00 becomes 0.00.
  user.click("Historical Costs Taken from Inventory Transaction File");
  user.press(Key::Escape);
  EXPECT_EQ(plant.order.currentLine().gmat_cost, 0);
}

// With an accessory in hand the costs are those of the window line that the line table stands on.
TEST(PricingPanel, AnAccessoryInHandCostsTheWindowLineBeforeIt) {
  PanelDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  User& user = plant.user;
  plant.desk.session.login().gauthority = "PLANT";
  plant.take(plant.line);
  plant.take(plant.desk.addAccessory(plant.order, "LABOR", 100));
  // The form is opened directly because open() would take the window line again and put the
  // accessory out of hand.
  user.open(plant.form);
  plant.order.currentLine().gmat_cost = 40;

  user.click("Historical Costs Taken from Inventory Transaction File");
  user.press(Key::Escape);
  EXPECT_EQ(plant.order.currentLine().gmat_cost, 0);
}

TEST(AssignedDiscounts, ChangeTheQuoteOnlyWhenAccepted) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote);
  User user;
  bool changed = false;
  // The call returns only when the screen closes, so changed is read after F12 or F5.
  const auto open = [&] { user.start([&] { changed = showdiscountsonly(quote); }); };

  open();
  EXPECT_EQ(user.text("Dealer 3000"), "50.00");
  EXPECT_TRUE(user.sees("(0.6000)"));
  user.shot("assigned_discounts");
  user.fill("Quote 3000", "55");
  user.press(Key::F12);
  EXPECT_FALSE(changed);
  EXPECT_EQ(quote.header()[ftevko4dis], 40);

  open();
  // Accepting without an edit reports no change.
  user.press(Key::F5);
  EXPECT_FALSE(changed);

  quote.state().gprodrestr = "QARN6,QARN5";
  open();
  EXPECT_FALSE(user.has("Quote 6800"));
  user.fill("Quote 3000", "55");
  // F5 follows while this box is still being edited. The zero is not stored: the header holds 48
  // afterwards.
  user.type("Quote 1000", "0");
  user.press(Key::F5);
  EXPECT_TRUE(changed);
  EXPECT_EQ(quote.header()[fqarn1dis], 48);
  // The line is priced again before its discount is read, which brings the accepted 55 from the
  // quote to the line.
  comcalcprice(quote, line);
  EXPECT_EQ(line[fdiscount], 55);
}

}  // namespace
}  // namespace rvde
