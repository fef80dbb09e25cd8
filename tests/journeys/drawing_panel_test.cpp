#include "line_form/drawing_panel.h"

#include "drawing/drawing_colours.h"
#include "schema/order_fields.h"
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
  EXPECT_EQ(timesLeft, 2);

  line.set(fmodelno, "3999");
  line.set(fglselect1, "CLR");
  line.set(fbreakup, -1);
  panel.showLine();
  EXPECT_TRUE(canvas.drawing().shapes.empty());
  EXPECT_EQ(canvas.drawing().background, drawingBackground(desk.session));
  EXPECT_EQ(user.text("lblLocationText"), "INVALID GLASS");
}

}  // namespace
}  // namespace rvde
