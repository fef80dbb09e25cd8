/*
 * Checks two supports of the earlier drawing: colours kept as text, and the surface that gives out
 * a handle for each shape added to it. A handle goes on naming its shape when the stacking order
 * changes, until clear, after which using it throws.
 */
#include "earlier_drawing/surface.h"

#include <gtest/gtest.h>

#include "earlier_drawing/cad_colours.h"
#include "earlier_drawing/earlier_window.h"

namespace rvde::earlier_drawing {
namespace {

TEST(CadColours, ReadTheirTextInEitherCaseAndTakeBlackForAnythingElse) {
  EXPECT_EQ(colourOfText("RGB(217,232,255)"), (Colour{217, 232, 255}));
  EXPECT_EQ(colourOfText("rgb(0,0,255)"), (Colour{0, 0, 255}));
  // Reading is strict: a missing part or bracket, a value outside 0 to 255, another prefix or a
  // blank inside makes the whole text black.
  for (const char* bad :
       {"", "RGB(1,2)", "RGB(1,2,300)", "RGB(-1,2,3)", "RGB(1,2,3", "HSV(1,2,3)", "RGB(1, 2,3)"}) {
    EXPECT_EQ(colourOfText(bad), kBlack) << bad;
  }
  EXPECT_EQ(textOfColour({248, 248, 255}), "RGB(248,248,255)");
}

TEST(EarlierSurface, KeepsHandlesAndSendsShapesToTheBack) {
  DrawingStyle style = DrawingStyle::inPrint();
  Surface surface(style);
  EXPECT_EQ(surface.right(), 1500);
  EXPECT_DOUBLE_EQ(surface.lengthOfPixels(256), 1500);

  const Handle frame = surface.add(shapes::Rectangle{{1, 2}, {3, 4}, {}, {}});
  const Handle bar = surface.add(shapes::Line{{5, 6}, {7, 8}, {}});
  surface.setPenWidth(frame, 3);
  surface.setPenColour(bar, {1, 2, 3});
  EXPECT_EQ(surface.penWidth(frame), 3);
  EXPECT_EQ(surface.penWidth(bar), 1);
  EXPECT_EQ(surface.point(frame, 1), (shapes::Point{3, 4}));
  EXPECT_EQ(surface.point(bar, 0), (shapes::Point{5, 6}));

  surface.sendToBack(bar);
  const Drawing drawing = surface.drawing();
  ASSERT_EQ(drawing.shapes.size(), 2u);
  // The first shape in the list lies furthest back. The bar was added second, and the colour set
  // through its handle has moved with it.
  EXPECT_EQ(std::get<shapes::Line>(drawing.shapes[0]).pen.colour, (Colour{1, 2, 3}));
  EXPECT_TRUE(std::holds_alternative<shapes::Rectangle>(drawing.shapes[1]));

  surface.clear();
  EXPECT_TRUE(surface.drawing().shapes.empty());
  EXPECT_THROW(surface.penWidth(bar), std::out_of_range);
  init();
}

}  // namespace
}  // namespace rvde::earlier_drawing
