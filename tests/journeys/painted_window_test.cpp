/*
 * Paints a single hung through the decor dialog and follows the colour into the line's codes, its
 * price and the stored quote.
 */
#include "journeys/line_form_journey.h"
#include "schema/finish_codes.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

using PaintedWindow = LineFormJourney;

TEST_F(PaintedWindow, ASingleHungIsPaintedPricedAndSaved) {
  open();
  const Row line = enterWindow("3221", "40", "48");
  // The row shows the line as it stands now, so the unpainted price and screen are copied out
  // before the dialog changes the line.
  const Decimal unpainted = line[fretail];
  const std::string screen = line[fscreen];
  EXPECT_EQ(user.text("optFlcktyp"), "2 Cam");

  user.click("optDecor");
  user.answer("Painted Windows");
  ASSERT_EQ(user.frontForm(), "Custom Color Decor");
  EXPECT_FALSE(user.has("Inside Decor"));
  user.pick("Outside Decor", "Bronze");
  user.shot("decor_dialog");
  user.press(Key::F2);
  EXPECT_THAT(user.answer("Decor Options"), HasSubstr("pull rail"));

  EXPECT_EQ(FinishCodes::of(line).decor(), "BZNO");
  EXPECT_THAT(user.text("optDecor"), HasSubstr("Bronze (Ext"));
  EXPECT_EQ(line[fscreenclr], "ZS");
  EXPECT_EQ(line[fscreen], screen);
  EXPECT_EQ(user.rows("optFpreserve").size(), 1);
  EXPECT_GT(line[fretail], unpainted);
  user.shot("painted_single_hung");

  // Opens the dialog a second time and leaves it with F12: the decor accepted by F2 must survive.
  user.click("optDecor");
  user.press(Key::F11);
  user.press(Key::F12);
  EXPECT_EQ(FinishCodes::of(line).decor(), "BZNO");

  user.press(Key::F5);
  // Another workstation reads the quote, so these checks see what F5 stored and not the rows held
  // by this desk.
  Workstation other = desk.another();
  const Row saved = linesByItemNumber(other.openOrder(OrderKind::Quote, order.number())).front();
  EXPECT_EQ(FinishCodes::of(saved).decor(), "BZNO");
  EXPECT_EQ(saved[flcktyp1], "CM2");
}

}  // namespace
}  // namespace rvde
