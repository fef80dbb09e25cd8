/*
 * Types sizes into the width and height boxes of the line form and compares the text the boxes
 * show, the messages that come up and the fields of the order line. The tests open the form first,
 * except where a line has to be stored beforehand, and hold a Row whose fields follow what the
 * form does later. A size counts as entered when its box is left, so many checks depend on whether
 * a step has moved the cursor on. Messages are answered by their title before the test goes on.
 */
#include <algorithm>

#include "geometry/mull_split.h"
#include "geometry/size_notation.h"
#include "journeys/line_form_journey.h"
#include "line_form/entry_fields.h"
#include "schema/price_book.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::HasSubstr;

constexpr const char* kWidth = "txtFhorsize";
constexpr const char* kHeight = "txtFversize";
constexpr const char* kAlert = "Manufacturing Size Restriction";

class SizeEntry : public LineFormJourney {
 protected:
  using LineFormJourney::LineFormJourney;

  // Width goes first: on a line without a size, nothing is taken until the height box has been
  // left too.
  void enterSize(std::string_view width, std::string_view height) {
    user.fill(kWidth, width);
    user.fill(kHeight, height);
  }
};

TEST_F(SizeEntry, SizeIsTakenWhenBothBoxesAreLeft) {
  open();
  const Row line = enterModel("3121");
  user.fill(kWidth, "35 1/2");
  EXPECT_EQ(line[fhorsize], 0);
  user.fill(kHeight, "48");
  // The two fields write the same half inch differently, 35.08 here and 35.5 in fhormfsize, so
  // they can't be compared directly.
  EXPECT_EQ(line[fhorsize], 35.08);
  EXPECT_EQ(line[fhormfsize], 35.5);
  EXPECT_GT(line[fretail], 0);
  EXPECT_TRUE(user.sees("35 1/2 x 48"));

  // A refused entry leaves no trace: after the message the box goes back to the last size taken,
  // in the notation it was typed in.
  user.fill(kWidth, "35.2");
  user.answer("Invalid dimension!");
  user.press(Key::Tab);
  EXPECT_EQ(user.text(kWidth), "35 1/2");

  enterSize("36.25", "48");
  // Typing a decimal width turns both boxes to four decimals, although the height is still the
  // same 48.
  EXPECT_EQ(user.text(kHeight), "48.0000");
  EXPECT_THAT(log(), HasSubstr(" from 35.08 to 36.25."));

  // With this flag set a new size is dropped without a message: the width box returns to 36.2500
  // and the stored height stays 48.
  order.state().gsomearebatched = true;
  enterSize("40", "50");
  EXPECT_EQ(user.text(kWidth), "36.2500");
  EXPECT_EQ(line[fversize], 48);
}

// Letters of up to three characters are a whole size of their leading number; longer, a call-out code.
TEST_F(SizeEntry, AnUnknownCallOutIsRefusedAndTheBoxKeepsItsSizeWhileTheCursorMovesOn) {
  open();
  const Row line = enterWindow("3121", "36", "48 1/2");
  const Decimal price = line[fretail];
  ASSERT_GT(price, 0);
  // Both entries have four characters, so the leading 36 of "36ab" does not save it from being
  // looked up as a code.
  for (const char* typed : {"abcd", "36ab"}) {
    SCOPED_TRACE(typed);
    user.type(kWidth, typed);
    user.press(Key::Tab);
    user.answer("Invalid dimension!");
    EXPECT_EQ(user.focused(), kHeight);
    EXPECT_EQ(user.text(kWidth), "36");
    EXPECT_EQ(line[fhorsize], 36);
    EXPECT_EQ(line[fretail], price);
  }
  user.shot("size-call-out-refused");

  // The refusals have not touched the height, and the width box still accepts a proper size
  // afterwards.
  EXPECT_EQ(user.text(kHeight), "48 1/2");
  user.fill(kWidth, "40");
  user.press(Key::Tab);
  EXPECT_EQ(line[fhorsize], 40);
}

TEST_F(SizeEntry, CallOutFillsBothBoxesAsARoughOpening) {
  open();
  const Row line = enterWindow("3121", "36", "60");
  user.fill(kWidth, "3050");
  EXPECT_EQ(user.text(kHeight), "60");
  user.press(Key::Tab);
  // The code's 36 inches are a rough opening, so the net width is half an inch less: 36 - 0.5 =
  // 35.5.
  EXPECT_EQ(line[fhormfsize], 35.5);

  // The 44 is typed but the box is not left, so the line still holds 36 while the picker is open.
  user.type(kWidth, "44");
  const User::Area box = user.areaOf(kWidth);
  user.click(kWidth, Click::Double);
  EXPECT_EQ(user.frontForm(), "Call-Out Sizes");
  // Without a title bar, just under the box, as a list drops.
  const User::Area picker = user.frontFormArea();
  EXPECT_EQ(picker.left, box.left);
  EXPECT_NEAR(picker.top, box.bottom, 4);
  EXPECT_FALSE(user.seesCloseBox());
  user.shot("call_outs_under_the_width");
  EXPECT_EQ(line[fhorsize], 36);
  user.press(Key::Enter);
  // The code has to be read before the Tabs, because leaving both boxes replaces it with the size
  // it stands for.
  const std::string code = user.text(kWidth);
  user.press(Key::Tab, 2);
  EXPECT_NE(user.text(kWidth), code);
  EXPECT_EQ(comtofraction(kes1a(line[fhorsize])), user.text(kWidth));
}

TEST_F(SizeEntry, SmallWindowIsRaisedOrZeroedAndALargeOneRefused) {
  open();
  const Row line = enterModel("3411");
  // With "RO" the net sizes below come out half an inch under the typed ones: 16 gives 15.5 and 22
  // gives 21.5.
  user.pick("cmbFmeasurety", "RO");
  enterSize("12", "15");
  ASSERT_EQ(user.frontForm(), kAlert);
  // Escape does not close the alert; the prompt is still there to be read.
  user.press(Key::Escape);
  EXPECT_EQ(user.text("Prompt"), "Enter 16.0000 x 21.5000 or greater:");
  // The height of 22 would pass, but 15 is under 16, so Accept refuses the pair and puts the
  // cursor back on the width.
  user.type("15");
  user.press(Key::Enter);
  user.type("22");
  user.shot("size-alert");
  user.click("Accept");
  EXPECT_EQ(user.answer("Size Adjustment"), "Please enter 16.0000 x 21.5000 or greater.");
  EXPECT_EQ(user.focused(), "Width");
  user.fill("Width", "16");
  user.click("Accept");
  EXPECT_EQ(line[fhormfsize], 15.5);
  EXPECT_EQ(line[fvermfsize], 21.5);
  // The net width half an inch under its minimum is checked once more as the new size is worked through.
  ASSERT_EQ(user.frontForm(), kAlert);
  EXPECT_EQ(user.text("Prompt"), "Enter 16.0000 or greater:");
  user.fill("Width", "16.5");
  user.click("Accept");
  EXPECT_EQ(user.text(kWidth), "16 1/2");
  EXPECT_EQ(line[fhormfsize], 16);
  EXPECT_EQ(line[fvermfsize], 21.5);
  EXPECT_GT(line[fretail], 0);

  // Only the width is too small this time, so the alert offers no height box.
  enterSize("12", "30");
  EXPECT_FALSE(user.has("Height"));
  // Answering No returns to the alert, which is why the same button can be clicked again; Yes
  // gives the size up and zeroes it.
  user.click("Do Not Accept These Sizes");
  user.answer("Size Validation", Answer::No);
  user.click("Do Not Accept These Sizes");
  EXPECT_THAT(user.answer("Size Validation", Answer::Yes), HasSubstr("remove it from the Quote."));
  EXPECT_EQ(line[fversize], 0);

  // 40 is over the 36 allowed. A size too large gets a message instead of the alert, and both the
  // size and the price drop to 0.
  enterSize("40", "30");
  EXPECT_THAT(user.answer("Size Restrictions"), HasSubstr("36.0000 x 72.0000"));
  EXPECT_EQ(line[fhorsize], 0);
  EXPECT_EQ(line[fretail], 0);
}

TEST_F(SizeEntry, SpecialOpeningBringsItsBox) {
  open();
  const Row line = enterWindow("3121", "70", "36");
  user.pick("optFopening", "Special");
  // The two refusals end differently: 34 keeps the cursor in the box for another try, while 3
  // takes the box away and puts the opening back to "2".
  user.fill("optFspcsize", "34");
  user.answer("Over Sized Vent");
  EXPECT_EQ(user.focused(), "optFspcsize");
  user.shot("size-special-opening");

  user.fill("optFspcsize", "3");
  user.answer("Size Restrictions");
  EXPECT_FALSE(user.has("optFspcsize"));
  EXPECT_EQ(line[fopening], "2");
}

TEST_F(SizeEntry, VentTooSmallForTheNewSizeAsksForTheSizeAgain) {
  open();
  const Row slider = enterWindow("3121", "36", "36");
  // Overriding the minimum lets the width of 12 get as far as the check of the vent sash.
  order.state().goverrideminimumrestrictions = true;
  enterSize("12", "36");
  EXPECT_THAT(user.answer("Size Restrictions"), HasSubstr("The vent sash width of "));
  EXPECT_EQ(user.text(kWidth), "0");
  EXPECT_EQ(user.text(kHeight), "0");
  EXPECT_EQ(user.focused(), kWidth) << "the measure type would show the size that was refused";
  EXPECT_EQ(slider[fopening], "2");
  user.shot("size-vent-too-small");

  // Typed without choosing a box first, which works only because the refusal left the cursor in
  // the width.
  user.type("30");
  EXPECT_EQ(user.text(kWidth), "30");
  user.press(Key::Tab);
  user.fill(kHeight, "36");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(slider[fhorsize], 30);
  EXPECT_EQ(user.focused(), "cmbFmeasurety");
}

TEST_F(SizeEntry, DoorIsCutBackAndStockPictureOffersItsSizes) {
  open();
  const Row door = enterModel("3821");
  enterSize("100", "80");
  user.answer("Patio Door Size Validation");
  while (user.message()) user.answer(user.message()->title);
  EXPECT_EQ(door[fhorsize], 96);

  const Row picture = enterModel("3310T");
  // The refused size leads to the list of stock openings; Enter takes a row from it, and the two
  // Tabs leave both boxes so that the line gets its net size.
  enterSize("30", "70");
  user.answer("Patio Door Size Validation");
  EXPECT_EQ(user.frontForm(), "Picture Window Stock Rough Opening Sizes");
  user.press(Key::Enter);
  user.press(Key::Tab, 2);
  EXPECT_EQ(picture[fhormfsize], 28.875);
  EXPECT_GT(picture[fretail], 0);
}

// A stock size is taken only when both its width and its height are above 0.
TEST_F(SizeEntry, AStockSizeWithoutAHeightLeavesTheSizesAsTheyWere) {
  open();
  const Row door = enterModel("3821");
  // Adds a stock size for this door's model with a width but no height, which the dialog then
  // lists first.
  Row stock = desk.changeReference(pricebook::kxmprmcn).append();
  stock.set(pricebook::fmodelno, "3821");
  stock.set(pricebook::fwidth, 10);
  stock.set(pricebook::fheight, 0);
  const std::string width = user.text(kWidth);
  const std::string height = user.text(kHeight);
  const std::string measureType = door[fmeasurety];

  user.click(kStockSizesName);
  ASSERT_EQ(user.frontForm(), "Patio Door Stock Rough Openning Sizes");
  // Makes sure the row without a height heads the list before Enter is pressed; otherwise the
  // unchanged sizes would prove nothing.
  ASSERT_EQ(user.rows("sizes").at(0).at(1), "0.0000");
  user.press(Key::Enter);
  EXPECT_EQ(user.text(kWidth), width);
  EXPECT_EQ(user.text(kHeight), height);
  EXPECT_EQ(door[fmeasurety], measureType);
  EXPECT_EQ(user.focused(), kWidth);
}

// The stock sizes open at the button that asked for them, 25 pixels under its top and from its left edge,
// or as far to the right as the detail window has room for.
TEST_F(SizeEntry, TheStockSizesOpenUnderTheSzButton) {
  open();
  enterModel("3821");
  const User::Area window = user.frontFormArea();
  const User::Area button = user.areaOf(kStockSizesName);
  user.click(kStockSizesName);
  ASSERT_EQ(user.frontForm(), "Patio Door Stock Rough Openning Sizes");
  const User::Area dialog = user.frontFormArea();
  const int width = dialog.right - dialog.left;
  // With a window ending at 1000 and a dialog 400 wide, a button at 500 gives 500, but one at 700
  // gives 1000 - 400 = 600.
  EXPECT_NEAR(dialog.left, std::min(button.left, window.right - width), 4);
  EXPECT_NEAR(dialog.top, button.top + 25, 4);
  user.press(Key::Escape);
}

TEST_F(SizeEntry, UnitsOfAStoredMulledLineStillAddUp) {
  Row line = desk.addLine(order, {"NMULL", 60, 40});
  line.set(forient, "S");
  line.set(fnumunits, 0);
  const Row casement = desk.addUnit(order, line, {"3411", 30, 40});
  const Row picture = desk.addUnit(order, line, {"3010", 30, 40});
  desk.save(order);
  // Reads the rows anew at each call, so the same sum serves after every change: both net widths
  // plus the gap between the units.
  const auto together = [&] { return casement[fhormfsize] + comgetmullgap(line) + picture[fhormfsize]; };
  open();

  enterSize("30", "40");
  user.click("Accept");
  // The casement is held at 16, so the picture unit and the gap have to share the other 14 of the
  // 30 inches.
  EXPECT_EQ(casement[fhormfsize], 16);
  EXPECT_EQ(together(), 30);

  enterSize("20", "40");
  user.answer("Overall Size");
  user.fill("Width", "44");
  user.shot("size-alert-mulled");
  user.click("Accept");
  EXPECT_EQ(user.text(kWidth), "44");
  EXPECT_EQ(together(), 44);
}

TEST_F(SizeEntry, OnlyYesSavesADualGlazedSixThousand) {
  open();
  Row line = enterWindow("6121", "48", "36");
  line.set(fig_lites, 0);
  line.set(fscreen, "2");
  user.press(Key::F5);
  // No leaves the line unsaved behind a second message; Yes saves it, and the screen code changes
  // from "2" to "Y".
  user.answer("Dual Glaze IGU's", Answer::No);
  user.answer("You will need to change the dual glaze");
  EXPECT_TRUE(line.isPending());

  user.press(Key::F5);
  user.answer("Dual Glaze IGU's", Answer::Yes);
  EXPECT_FALSE(line.isPending());
  EXPECT_EQ(line[fscreen], "Y");
}

class SizeEntryAtPlant : public SizeEntry {
 protected:
  // Possible because SizeEntry inherits the constructors of LineFormJourney, including the one
  // that takes a kind.
  SizeEntryAtPlant() : SizeEntry(sample::Kind::Plant) {}
};

TEST_F(SizeEntryAtPlant, DoubleClickOnTheXTurnsTheLimitsOff) {
  open();
  const Row line = enterModel("3411");
  user.clickLabel("X", Click::Double);
  user.answer("Turn Off Size Restrictions?", Answer::Yes);
  // The same entry on the same model brings up the alert while the limits are on; here it is taken
  // as typed. The flag on the order header is true when the limits are off.
  enterSize("12", "15");
  EXPECT_EQ(line[fhorsize], 12);
  EXPECT_TRUE(order.header()[fsizerestr]);
}

}  // namespace
}  // namespace rvde
