/*
 * Shows one order line in a drawing panel and follows its picture, captions and background as the
 * line and the colour preference change. The panel reads the same row that the test sets, so each
 * change to the line is followed by showLine() before the canvas and labels are read.
 */
#include "line_form/drawing_panel.h"

#include "drawing/drawing_colours.h"
#include "schema/order_fields.h"
#include "session/preferences.h"
#include "support/option_desk.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;

TEST(DrawingPanel, ShowsTheLineAndTakesANewBackground) {
  OptionDesk desk(sample::Kind::Plant);
  Row line = desk.enter({"3221", 35.5, 47.5, 2});
  line.set(fopening, "2");
  line.set(flocation, "Kitchen");

  User user;
  int timesLeft = 0;
  Form form("Line");
  DrawingPanel panel(desk.form, [&] { ++timesLeft; });
  form.layOut(Width{500, panel});
  panel.showLine();
  user.open(form);
  const Canvas& canvas = user.the<Canvas>("ovekCAD");
  EXPECT_EQ(canvas.side(), 163);
  // Sizes are worded as fractions: 35.5 by 47.5 reads 35 1/2 x 47 1/2.
  EXPECT_EQ(user.text("lblHeaderText"), "3221-WH   (2)   @   35 1/2  x  47 1/2");
  EXPECT_EQ(user.text("lblLocationText"), "Kitchen");
  user.shot("drawing_panel");

  user.click("ovekCAD", Click::Double);
  EXPECT_EQ(canvas.drawing().background, (Colour{217, 232, 255}));
  desk.prompts.chosenColour = kWhite.number();
  user.click("ovekCAD", Click::Double);
  EXPECT_EQ(canvas.drawing().background, kWhite);
  EXPECT_FALSE(canvas.drawing().shapes.empty());

  user.clickLabel("[F1]");
  user.press(Key::Enter);
  user.press(Key::Tab);
  // The counter is never reset, so the total also covers the double clicks above.
  EXPECT_EQ(timesLeft, 2);

  // A model that the model table lacks leaves the picture and its background as they were.
  const Drawing shown = canvas.drawing();
  // Set before the failing showLine(), so that a background still white proves the new preference
  // was not applied. The next model that can be drawn picks up the blue.
  desk.session.preferences().gcadbackgroundcolor = Colour{0, 0, 255}.number();
  line.set(fmodelno, "3999");
  line.set(fglselect1, "CLR");
  line.set(fbreakup, -1);
  panel.showLine();
  EXPECT_EQ(canvas.drawing().shapes.size(), shown.shapes.size());
  EXPECT_EQ(canvas.drawing().background, kWhite);
  // The label does change when the picture cannot: the message takes the place of Kitchen.
  EXPECT_EQ(user.text("lblLocationText"), "INVALID GLASS");

  line.set(fmodelno, "3010");
  panel.showLine();
  EXPECT_EQ(canvas.drawing().background, (Colour{0, 0, 255}));
  EXPECT_FALSE(canvas.drawing().shapes.empty());
}

}  // namespace
}  // namespace rvde
