/*
 * Enters doors, charges, stock parts and added mulls on the line form by keys and clicks, then
 * compares the form with the order's rows. Each test calls open() before it enters a line, and the
 * rows that enterWindow and enterModel return go on following the form, so later expectations read
 * them directly. Where saving is tested, F5 comes first and the stored copy is looked up: doors
 * and mulls under lines(), charges and stock parts under accessories(). An added mull names other
 * lines by item number, so tests that join windows enter those first.
 */
#include "journeys/line_form_journey.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

using forms::Key;
using ExtrasJourney = LineFormJourney;

TEST_F(ExtrasJourney, AHingedDoorIsEnteredPricedAndSaved) {
  open();
  const Row door = enterWindow("7910", "36", "80");
  user.pick("Door Lite", "CRAFTSMAN");
  user.pick("Hinge Side", "Hinge Right");
  user.pick("Jamb Width", "6-9/16\" Jamb");
  EXPECT_TRUE(user.sees("Craftsman Lite"));

  // The price books cover no hinged doors, so theirs is typed in. The dealer's discount is 30%.
  user.fill("List Add-on", "1200");
  // 1200 less 30% leaves 840.00.
  EXPECT_EQ(user.text("Extended Net"), "840.00");
  user.shot("hinged_door");

  user.press(Key::F5);
  const Row stored = desk.tables().lines().stored(door).value();
  EXPECT_EQ(stored[fglselect1], "CRF");
  EXPECT_EQ(stored[forientn], "2");
  EXPECT_EQ(stored[foperate], 1);
  // The sixteenths stand as two decimal digits: 6-9/16 is stored as 6.09, not as 6.5625.
  EXPECT_EQ(stored[fbayjamb], Decimal(6.09));
  EXPECT_EQ(stored[fupchgamt], 1200);
}

TEST_F(ExtrasJourney, LabourAndAStockPartAreEnteredPricedAndSaved) {
  open();
  const Row labour = enterModel("LABOR");
  EXPECT_TRUE(user.sees("Labor Charge"));
  user.pick("optFincorder", "Yes");
  user.application().setClipboardText(" two ");
  user.type("optFdescript", "Set  doors");
  // Six steps left from the end stand before " doors", between the two typed spaces. The pasted
  // text must lose its own outer spaces there, or the result would have double ones.
  user.press(Key::Left, 6);
  user.press(forms::ctrl('V'));
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), "optFcomment");
  EXPECT_EQ(labour[fdescript], "Set two doors");
  EXPECT_FALSE(user.the<forms::MemoBox>("optFdescript").style().scrollBars);
  EXPECT_EQ(user.the<forms::MemoBox>("optFdescript").style().halfLines, 4)
      << "a charge's box is two lines high";

  // The double click opens the item list over the description. The pick replaces the typed text
  // with the item's code and wording and brings its price, which can still be overtyped.
  user.click("optFdescript", forms::Click::Double);
  user.pick("", "HAUL");
  user.press(Key::Enter);
  EXPECT_EQ(user.text("optFdescript"), "HAUL HAUL AWAY ONE OLD UNIT");
  EXPECT_EQ(user.text("Net Add-on"), "25.00");
  user.fill("Net Add-on", "150");
  user.shot("labour");

  const Row part = enterModel("CRANK-WH");
  user.fill("txtFqty", "2");
  EXPECT_EQ(user.text("optFdescript"), "FOLDING CASEMENT CRANK, WHITE");
  EXPECT_FALSE(user.canUse("optFdescript"));
  EXPECT_EQ(user.the<forms::MemoBox>("optFdescript").style().halfLines, 5)
      << "a stock part's box is two and a half lines high";
  user.shot("stock_part");

  // One F5 follows both entries, and the charge must be stored with the overtyped 150, not the
  // item's 25.
  user.press(Key::F5);
  const Table& accessories = desk.tables().accessories();
  EXPECT_EQ(accessories.stored(labour).value()[fnetaddon], 150);
  EXPECT_TRUE(accessories.stored(labour).value()[fincorder]);
  EXPECT_EQ(accessories.stored(part).value()[fprice], 22);
  EXPECT_EQ(accessories.stored(part).value()[fqty], 2);
}

TEST_F(ExtrasJourney, APickedDealerItemIsWordedWhenTheDescriptionIsLeft) {
  open();
  const Row labour = enterModel("LABOR");
  user.click("optFdescript", forms::Click::Double);
  user.pick("", "HAUL");
  user.press(Key::Enter);
  EXPECT_EQ(user.text("optFdescript"), "HAUL HAUL AWAY ONE OLD UNIT");
  EXPECT_EQ(user.text("Net Add-on"), "25.00");
  EXPECT_EQ(user.text("edtOptionText"), "Labor Charge\rNon-Taxable\r");

  // Until the focus leaves the description, the option text lacks the picked item, although the
  // box already shows it. Leaving is what words the line and fills fdescript.
  user.press(Key::Tab);
  EXPECT_EQ(user.text("edtOptionText"), "Labor Charge\rHAUL HAUL AWAY ONE OLD UNIT\rNon-Taxable\r");
  EXPECT_EQ(labour[fdescript], "HAUL HAUL AWAY ONE OLD UNIT");
}

// The list closed without a pick leaves what was typed, to be stored as the box is left.
TEST_F(ExtrasJourney, TheItemListClosedWithoutAPickKeepsTheTypedDescription) {
  open();
  const Row labour = enterModel("LABOR");
  user.type("optFdescript", "Set doors");
  user.click("optFdescript", forms::Click::Double);
  // An ASSERT, because without the list in front the Escape below would go to the line form
  // instead.
  ASSERT_EQ(user.text(""), "LABOR");
  user.press(Key::Escape);
  EXPECT_EQ(user.text("optFdescript"), "Set doors");
  user.press(Key::Tab);
  EXPECT_EQ(labour[fdescript], "Set doors");
}

TEST_F(ExtrasJourney, AnAddedMullTakesItsLengthFromTheFirstLineThatItJoins) {
  open();
  const Row first = enterWindow("3010", "36", "72");
  const Row second = enterWindow("3010", "24", "72");
  const Row mull = enterModel("ADDMULL");
  user.fill("txtFlocation", "DEN");
  user.fill("spnFromItem", "1");
  user.fill("spnToItem", "2");
  // No orientation has been picked yet, and the mull already takes the height, as it does side by
  // side.
  EXPECT_EQ(mull[fspcsize], first[fvermfsize]);
  // The joined line is held by its serial number; both sides are trimmed so that padding does not
  // count.
  EXPECT_EQ(trim(mull[fglselecb2]), trim(second[fserialno]));
  const Decimal sideBySide = mull[fretail];

  user.pick("optAddMullOrient", "Over/Under");
  // Stacked windows meet along their width, so the length drops from 72 to 36 and the price falls
  // with it.
  EXPECT_EQ(mull[fspcsize], first[fhormfsize]);
  EXPECT_LT(mull[fretail], sideBySide);
  user.shot("added_mull");

  // The order has three lines, so item 9 joins nothing: once both spinners are left, the length
  // and the model taken from the first line are cleared.
  user.fill("spnFromItem", "9");
  user.press(Key::Tab);
  EXPECT_EQ(mull[fspcsize], 0);
  EXPECT_EQ(mull[fgldesc1], "");
  // The arrows stop at 1, and a number typed below it keeps the focus.
  user.type("spnFromItem", "3");
  // From 3 the first two presses reach 1, and the other three change nothing.
  user.press(Key::Down, 5);
  EXPECT_EQ(user.text("spnFromItem"), "1");
  user.fill("spnFromItem", "0");
  EXPECT_EQ(user.focused(), "spnFromItem");
  // A valid number is needed before the focus can move on; leaving the spinners then looks the
  // first line up again, and its model is back when F5 stores the mull.
  user.fill("spnFromItem", "1");
  user.pick("optAddMullOrient", "Side by Side");
  user.press(Key::F5);
  EXPECT_EQ(desk.tables().lines().stored(mull).value()[fgldesc1], "3010");
}

TEST_F(ExtrasJourney, AnAddedMullPostsItsItemsOnceTheUserLeavesBothSpinners) {
  open();
  const Row first = enterWindow("3121", "36", "60");
  const Row second = enterWindow("3010", "24", "60");
  const Row mull = enterModel("ADDMULL");
  user.fill("txtFlocation", "DEN");
  user.fill("spnFromItem", "1");
  EXPECT_EQ(user.focused(), "spnToItem");
  // Typed, not filled: fill also leaves the field, and leaving the second spinner forwards would
  // post the items too early.
  user.type("spnToItem", "2");
  user.click("spnFromItem");
  user.press(Key::Tab);
  // These two fields follow the spinners at once. The fields checked below them wait until the
  // focus has left the pair.
  EXPECT_EQ(mull[fhorgl2], 1);
  EXPECT_EQ(mull[fvergl2], 2);
  EXPECT_EQ(mull[fhorsash2], 0) << "moving between the spinners posts nothing";
  EXPECT_EQ(mull[fversash2], 0);
  EXPECT_EQ(mull[fgldesc1], "");
  EXPECT_EQ(mull[fspcsize], 0);

  user.press(Key::Tab);
  EXPECT_EQ(user.focused(), "optAddMullOrient");
  EXPECT_EQ(mull[fhorsash2], 1);
  EXPECT_EQ(mull[fversash2], 2);
  EXPECT_EQ(mull[fgldesc1], "3121");
  EXPECT_EQ(mull[fgldesc2], "3010");
  EXPECT_EQ(mull[fglselecb1], trim(first[fserialno]));
  EXPECT_EQ(mull[fglselecb2], trim(second[fserialno]));
  EXPECT_EQ(mull[fspcsize], 60) << "side by side, the first line's height";
  user.pick("optAddMullOrient", "Over/Under");
  EXPECT_EQ(mull[fspcsize], 36);
}

// The entry is 298 pixels wide: both of its captions and both of its three-digit spinners stand in it.
TEST_F(ExtrasJourney, AnAddedMullsItemNumbersStandInAnEntry298PixelsWide) {
  open();
  enterModel("ADDMULL");
  const int left = user.areaOf("lblFromItem").left;
  // The right edge is the last pixel inside, so the width is right + 1 - left: from 0 to 297 makes
  // 298.
  EXPECT_LE(user.areaOf("spnToItem").right + 1 - left, 298);
  EXPECT_GT(user.areaOf("lblToItem").left, user.areaOf("spnFromItem").right);
  EXPECT_GT(user.areaOf("spnToItem").left, user.areaOf("lblToItem").right);
  user.type("spnFromItem", "999");
  user.type("spnToItem", "999");
  user.shot("added_mull_items");
}

// Opens the line form on a work order at the plant instead of with the fixture's default
// installation.
class PlantExtrasJourney : public LineFormJourney {
 protected:
  PlantExtrasJourney() : LineFormJourney(sample::Kind::Plant, OrderKind::WorkOrder) {}
};

TEST_F(PlantExtrasJourney, ARightClickOnTheGapNoticeCutsTheJoinedLinesOnce) {
  open();
  const Row first = enterWindow("3010", "36", "72");
  const Row second = enterWindow("3010", "24", "72");
  enterModel("ADDMULL");
  user.fill("txtFlocation", "DEN");
  user.fill("spnFromItem", "1");
  user.fill("spnToItem", "2");
  // Copied before the click, since the rows themselves change with the adjustment.
  const Decimal firstHeight = first[fvermfsize];
  const Decimal secondHeight = second[fvermfsize];

  user.click("edtGapAlert", forms::Click::Right);
  user.answer("Perform the Mull Gap Adjustment", Answer::Yes);
  user.answer("has completed");
  user.click("edtGapAlert", forms::Click::Right);
  user.answer("already been adjusted");
  // No orientation was chosen, so the gap comes off the heights.
  EXPECT_EQ(first[fvermfsize], firstHeight - Decimal(0.1875));
  // Checked after the second click, so a repeated cut would show: 72 becomes 71.8125 once, but
  // would be 71.625 if cut twice.
  EXPECT_EQ(second[fvermfsize], secondHeight - Decimal(0.1875));
  EXPECT_EQ(first[fhormfsize], 36);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Only Enter and Ctrl+V are the description's own keys; the arrows move in its text as in any box of lines.
TEST_F(ExtrasJourney, TheArrowsStayInTheDescriptionOfACharge) {
  open();
  enterModel("LABOR");
  // A charge's box is named in lower case.
  for (const Key key : {Key::Up, Key::Down}) {
    user.type("optfdescript", "Set two doors");
    user.press(key);
    // The comparison minds case, so it needs the box's own spelling, though other tests reach a
    // charge's box as optFdescript.
    EXPECT_EQ(user.focused(), "optfdescript");
  }
}

// Shift+Enter still breaks the line on the screen, but the box adds no line feed, and the carriage return is
// taken out as the description is stored: it stays one line of the order.
TEST_F(ExtrasJourney, ADescriptionHoldsNoLineFeed) {
  open();
  const Row labour = enterModel("LABOR");
  user.type("optFdescript", "Set");
  user.press(forms::shift(Key::Enter));
  user.type("doors");
  user.press(Key::Tab);
  // Nothing replaces the carriage return, so the two words run together.
  EXPECT_EQ(labour[fdescript], "Setdoors");
  EXPECT_FALSE(user.the<forms::MemoBox>("optFdescript").style().lineFeeds);
}

}  // namespace
}  // namespace rvde
