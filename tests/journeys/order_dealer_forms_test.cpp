/*
 * Runs the order's markup formulas and the warranty claim as a user would, and checks what they
 * leave in the order. The formulas edit a copy that reaches the quote's header on accepting, and
 * they draw on the dealer's settings record. Claims go to a companion table of the order and are
 * found by the serial number of the line or unit. They are written only in edit mode and only on
 * Done.
 */
#include <gmock/gmock.h>

#include "dealers/ui/order_formulas.h"
#include "dealers/ui/warranty_claim.h"
#include "dealers/warranty_claims.h"
#include "orders/line_units.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/order_tables.h"
#include "support/option_desk.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

struct OrderDealerForms : testing::Test {
  // Messages raised through the desk must reach the simulated user. Both members are built before
  // this body runs, so their order does not matter here.
  OrderDealerForms() { desk.prompts.screen = &user.prompts(); }

  Workstation desk;
  User user;
};

TEST_F(OrderDealerForms, TheMarkupFormulasSwapToTheDealersAndAcceptWritesThemTrimmed) {
  Row account = desk.session.table(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO").value();
  account.set(rvdeini::flinemu, "");
  account.set(rvdeini::fwomu, "+ 75.00");
  account.set(rvdeini::fwomudesc, "SETUP FEE");
  OpenOrder& quote = desk.newOrder();
  // The quote starts with formulas unlike the dealer's, so that the swap shows in both boxes.
  quote.header().set(flinemu, "qmt,net,*2.75,,4821\r");
  quote.header().set(fwomu, "");
  bool accepted = false;
  user.start([&] { accepted = comwoformulas(quote); });
  // Worded as the account's markup editor words it, three blanks after the key.
  EXPECT_EQ(user.the<forms::Button>("Override Model Level Discounts for Quotes").caption(),
            "[F11]   Override Model Level Discounts for Quotes");
  user.shot("order_markup_formulas");
  user.press(Key::F6);
  user.answer("Formula Check", Answer::Yes);
  EXPECT_EQ(user.text("whole-order formula"), "+ 75.00");
  EXPECT_EQ(user.text("line formulas"), "");
  user.press(Key::F2);
  user.pick("Product Line", "All Product Lines");
  user.press(Key::Enter);
  user.pick("Markup Base", "ListPrice");
  user.press(Key::Enter);
  user.type("Markup", "5");
  user.click("Done");
  // A markup of 5 percent becomes the factor 1.0500, and choosing all product lines leaves the
  // part before the first comma empty.
  EXPECT_EQ(user.text("line formulas"), ",list,$*1.0500,,\r");
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(accepted);
  // Trimming takes blanks off, and the last formula keeps its line end.
  EXPECT_EQ(quote.header()[flinemu], ",list,$*1.0500,,\r");
  // Never typed in this test: the description came over from the dealer's record together with the
  // whole-order formula.
  EXPECT_EQ(quote.header()[fwomudesc], "SETUP FEE");
}

TEST_F(OrderDealerForms, F11OpensTheOverridesOfTheDealersSettingsRecordAndNothingWithoutOne) {
  OpenOrder& quote = desk.newOrder();
  user.start([&] { static_cast<void>(comwoformulas(quote)); });
  user.press(Key::F11);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Override Model Level Discounts - Dealer # DEMO"));
  user.press(Key::F12);
  // Removed while the form is open, so F11 has to look the record up at each press. Without one
  // the formulas stay in front.
  desk.session.table(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO").value().remove();
  user.press(Key::F11);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Mark Up Formulas - DEMO"));
  user.press(Key::F12);
  user.answer("Cancel Changes?", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(OrderDealerForms, TheMarkupFormulasStayOnTop) {
  OpenOrder& quote = desk.newOrder();
  user.start([&] { static_cast<void>(comwoformulas(quote)); });
  EXPECT_TRUE(user.form().isOnTop());
  user.press(Key::F12);
  user.answer("Cancel Changes?", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(OrderDealerForms, TheWarrantyFormStoresTheTickedItemsInEditModeOnly) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fpriority, kWarrantyPriority);
  Row line = desk.addLine(order, {.quantity = 2});
  Table& claims = order.tables().companion(kxclm::table);

  user.start([&] { comwarranty(order, line); });
  user.check("Seal Failure");
  // Without edit mode Done closes the form as usual but writes no claim, although an item was
  // ticked.
  user.press(Key::F8);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(claims.rowsWith(kxclm::FORG_CLMNO, line[fserialno]).empty());

  order.state().geditmode = true;
  user.start([&] { comwarranty(order, line); });
  user.check("Scratched Grids");
  user.check("Samll Vent");
  user.type(" Glass  remark", "Fogged at the sill ");
  user.shot("warranty_claim");
  user.press(Key::F8);
  EXPECT_TRUE(user.hasEnded());
  std::vector<std::string> rows;
  for (const Row& row : claims.rowsWith(kxclm::FORG_CLMNO, line[fserialno])) {
    // Each claim takes over the line's quantity of 2.
    EXPECT_EQ(row[kxclm::foccur], 2);
    rows.push_back(row[kxclm::fclaimty] + row[kxclm::fsubcat] + row[kxclm::forig_rmk1]);
  }
  // Each ticked item and the remark give a row of their own, joined here from claim type, item and
  // remark. The remark has lost its trailing blank.
  EXPECT_THAT(rows, testing::ElementsAre("GScratched Grids", "GFogged at the sill", "WSamll Vent"));
}

TEST_F(OrderDealerForms, TheWarrantyFormOfALineWithoutASerialNumberStaysOpenOnDone) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fpriority, kWarrantyPriority);
  order.state().geditmode = true;
  Row line = desk.addLine(order, {.quantity = 1});
  // Claims are filed under the serial number, so without one there is nothing to file them under.
  // Neither Done nor Escape then ends the form, and the test has to stop it.
  line.set(fserialno, "");
  Table& claims = order.tables().companion(kxclm::table);

  user.start([&] { comwarranty(order, line); });
  user.check("Seal Failure");
  user.press(Key::F8);
  ASSERT_FALSE(user.hasEnded());
  user.press(Key::Escape);
  EXPECT_FALSE(user.hasEnded());
  EXPECT_TRUE(claims.rows().empty());
  user.stop();
}

TEST_F(OrderDealerForms, TheWarrantyFormPicksTheFailedUnitFromAListOfItsOwnAndItsCloseBoxWritesNothing) {
  OpenOrder& failed = desk.newOrder(OrderKind::WorkOrder);
  const Row failedLine = desk.addLine(failed, {.quantity = 1});
  // The failed order is saved first, since the claim on the other order looks it up by its number.
  desk.save(failed);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fpriority, kWarrantyPriority);
  order.state().geditmode = true;
  Row line = desk.addLine(order, {.quantity = 1});
  Table& claims = order.tables().companion(kxclm::table);

  user.start([&] { comwarranty(order, line); });
  EXPECT_TRUE(user.seesCloseBox());
  EXPECT_FALSE(user.canUse("original lines"));
  user.type("Original W/O Number", trim(failedLine[fwkorderno]));
  user.press(Key::Tab);
  // The list belongs to the claim form itself: no other form comes to the front, only the focus
  // moves.
  EXPECT_EQ(user.frontForm(), desk.session.caption("Warranty Claim"));
  EXPECT_EQ(user.focused(), "original lines");
  user.press(Key::Enter);
  // Taking a row fills in the order and serial numbers and disables the list again.
  EXPECT_FALSE(user.canUse("original lines"));
  EXPECT_EQ(user.text("Original W/O Number"), trim(failedLine[fwkorderno]));
  EXPECT_EQ(user.text("Serial Number"), trim(failedLine[fserialno]));
  user.check("Seal Failure");
  // An item is ticked and edit mode is on, so Done would have written a claim; the close box must
  // drop it.
  user.clickCloseBox();
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(claims.rows().empty());
}

TEST_F(OrderDealerForms, TheWarrantyButtonOfAUnitsPageClaimsForThatUnit) {
  OptionDesk options(sample::Kind::Dealer, OrderKind::WorkOrder);
  // This test has a desk of its own, which the fixture's constructor did not connect to the user.
  options.prompts.screen = &user.prompts();
  options.order.header().set(fpriority, kWarrantyPriority);
  Row line = options.addLine(options.order, {"3BOW", 96, 48});
  resetUnitCount(options.order, line, 3);
  addUnits(options.order, line);
  options.show(line);
  // Pages run one ahead of the units, so page 3 holds unit 2.
  options.form.showPage(3);
  const Row unit = options.form.activePage().row();
  ASSERT_EQ(unit[funitno], 2);
  Table& claims = options.order.tables().companion(kxclm::table);

  user.start([&] { options.click("optWarranty"); });
  user.check("Seal Failure");
  user.press(Key::F8);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(claims.rowsWith(kxclm::FORG_CLMNO, unit[fserialno]).count(), 1);
  // The claim must be filed under the unit's serial number and leave the line itself without one.
  EXPECT_TRUE(claims.rowsWith(kxclm::FORG_CLMNO, line[fserialno]).empty());
}

}  // namespace
}  // namespace rvde
