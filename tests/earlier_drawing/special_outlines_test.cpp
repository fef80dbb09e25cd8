/*
 * Tests the outlines of windows that are not plain rectangles: which shape the letters of a model
 * number pick, where its sides and arcs fall, and which pens, sash line, arrow and notes come with
 * it. A test makes a row with variantOf, changes the fields that matter, draws it with earlier and
 * picks shapes out of the Drawing by pen or by type. The pen is what tells an outline from the
 * accent drawn along it, so a change of pen moves lines from one list to another. Expected places
 * are in drawing units with y growing upwards, worked from inches by the scale that fits the
 * window.
 */
#include "earlier_desk.h"

namespace rvde {
namespace {

using EarlierShapes = EarlierDesk;

// 40 by 50 inches at 30 units an inch: the box runs from 400 to 1600 across and from 250 to 1750 up.
TEST_F(EarlierShapes, OutlineTheShapeOfTheFirstTokenFound) {
  // The lines are compared in order and with their direction, from first end to second. The arcs
  // are those of one outline, before the accent doubles them.
  struct Case {
    std::string model;
    std::string hand;
    EndsList lines;
    size_t arcs;
  };
  // The sides follow from a box of 1200 by 1500: a round top springs half the width below the top,
  // at 1750 - 600 = 1150, and the trapezoid's short side ends at 250 + 0.66 * 1500 = 1240. The
  // parallelogram leans by 300, so it reaches past the box to 250 and 1750. TRI, TRA, APN and PEN
  // contain letters that name a shape by themselves and must win over them. A token behind twelve
  // digits is not found.
  const Case cases[] = {
      {"3010TRI", "R", {{400, 250, 1600, 250}, {1600, 250, 1600, 1750}, {1600, 1750, 400, 250}}, 0},
      {"3010P",
       "R",
       {{250, 250, 1450, 250}, {550, 1750, 1750, 1750}, {250, 250, 550, 1750}, {1450, 250, 1750, 1750}},
       0},
      {"3010lr", "", {{400, 250, 1600, 250}, {400, 250, 400, 1150}, {1600, 250, 1600, 1150}}, 1},
      {"3010LH", "R", {{400, 250, 1600, 250}, {400, 250, 400, 1150}, {1600, 250, 1600, 1750}}, 1},
      {"3010L", "", {{400, 250, 1600, 250}, {400, 250, 400, 1550}, {1600, 250, 1600, 1550}}, 1},
      {"3010TRA",
       "",
       {{400, 250, 1600, 250}, {400, 250, 400, 1750}, {1600, 250, 1600, 1240}, {400, 1750, 1600, 1240}},
       0},
      {"3871APN",
       "",
       {{400, 250, 1600, 250},
        {400, 250, 400, 1000},
        {1600, 250, 1600, 1000},
        {400, 1000, 1000, 1750},
        {1600, 1000, 1000, 1750}},
       0},
      {"3010APN",
       "R",
       {{400, 250, 1600, 250},
        {400, 250, 400, 1240},
        {1600, 250, 1600, 1750},
        {1600, 1750, 808, 1750},
        {808, 1750, 400, 1240}},
       0},
      {"3010H",
       "",
       {{700, 250, 1300, 250},
        {700, 250, 400, 1000},
        {1300, 250, 1600, 1000},
        {400, 1000, 700, 1750},
        {1600, 1000, 1300, 1750},
        {700, 1750, 1300, 1750}},
       0},
      {"3010PEN",
       "",
       {{640, 250, 1360, 250},
        {640, 250, 400, 1150},
        {1360, 250, 1600, 1150},
        {400, 1150, 1000, 1750},
        {1600, 1150, 1000, 1750}},
       0},
      {"301000000000TRI", "", {}, 0},
      {"3010X", "", {}, 0},
  };
  for (const Case& given : cases) {
    Row line = variantOf("3010OV", given.model, 40, 50);
    line.set(fventopn, given.hand);
    const Drawing drawing = earlier(line);
    EXPECT_EQ(linesIn(drawing, kFrame), given.lines) << given.model;
    EXPECT_EQ(linesIn(drawing, {kColours.accent, 1}), given.lines) << given.model;
    // Arcs are gathered here whatever their pen, so each counts twice: once for the frame and once
    // for its accent.
    EXPECT_EQ(all<shapes::Arc>(drawing).size(), 2 * given.arcs) << given.model;
    EXPECT_EQ(textsOf(drawing), (std::vector<std::string>{"Outside Looking In - Left to Right"}))
        << given.model;
  }
  // Print leaves out the caption, so a model number that names no shape gives an empty drawing.
  EXPECT_TRUE(earlier(variantOf("3010OV", "3010X", 40, 50), true).shapes.empty());
}

TEST_F(EarlierShapes, TakeArcsThroughTheirOwnPoints) {
  const auto arcsOf = [&](const std::string& model, Decimal width, Decimal height) {
    return all<shapes::Arc>(earlier(variantOf("3010OV", model, width, height)));
  };
  EXPECT_EQ(arcsOf("3010R", 40, 50).at(0).through, (shapes::Point{1000, 1750}));
  // Three quarters of the way up the box: 250 + 0.75 * 1500 = 1375.
  EXPECT_EQ(arcsOf("3010Q", 40, 50).at(0).through, (shapes::Point{1000, 1375}));
  EXPECT_EQ(arcsOf("3010LR", 40, 50).at(0).from, (shapes::Point{400, 1150}));

  // The elliptical arch rises from a quarter of the height below the centre.
  const std::vector<shapes::Arc> arch = arcsOf("3010E", 40, 50);
  EXPECT_EQ(arch.at(0).from, (shapes::Point{400, 625}));
  // The arc ends a fifth of the width in, at 400 + 240, and a quarter of the height above the
  // centre, at 1000 + 375.
  EXPECT_EQ(arch.at(0).to, (shapes::Point{640, 1375}));
  EXPECT_NEAR(arch.at(2).through.y, 1480, 1e-9);

  // Here 30 inches fill 1500 units, at 50 an inch. The circle's radius is half the width, 750,
  // although half the height is only 500; the oval takes one radius from each side.
  const Drawing circle = earlier(variantOf("3010OV", "3010C", 30, 20));
  EXPECT_EQ(all<shapes::Circle>(circle).at(0).radius, 750);
  const auto oval = all<shapes::Ellipse>(earlier(variantOf("3010OV", "3010OV", 30, 20)));
  EXPECT_EQ(oval.at(0).radiusX, 750);
  EXPECT_EQ(oval.at(0).radiusY, 500);
}

TEST_F(EarlierShapes, HangTheSashOfAnArchedSingleHungByItsVentWidth) {
  Row hung = variantOf("3010LR", "3221LR", 40, 50);
  hung.set(fglass, 2);
  hung.set(forientn, "O");
  // 15 inches at 30 units an inch put the sash line at 250 + 450 = 700.
  hung.set(fhorsash2, 15);
  const Drawing drawing = earlier(hung);
  shot("earlier_round_top_beside_live", drawing, live(hung, screen()));
  EXPECT_EQ(linesIn(drawing, kFrame).back(), (Ends{400, 700, 1600, 700}));
  EXPECT_EQ(linesIn(drawing, {kColours.accent, 1}).back(), (Ends{400, 700, 1600, 700}));
  // The shaft stands 100 units right of the frame and stops 30 short of the frame's bottom and of
  // the sash line, so it runs from 280 to 670. The other two lines are the arrow's head.
  EXPECT_EQ(linesIn(drawing, {kText, 1}),
            (EndsList{{1700, 280, 1700, 670}, {1700, 670, 1665, 600}, {1703, 673, 1738, 600}}));

  // A round top outside the list has its sash's place and arrow but no sash line; a half round has neither.
  Row other = variantOf("3010LR", "5010LR", 40, 50);
  other.set(fglass, 2);
  other.set(forientn, "O");
  // Three lines are the base and the two sides; a sash line would be the fourth.
  EXPECT_EQ(linesIn(earlier(other), kFrame).size(), 3u);
  EXPECT_EQ(linesIn(earlier(other), {kText, 1}).size(), 3u);
  Row half = variantOf("3010LR", "3221LH", 40, 50);
  half.set(fglass, 2);
  half.set(forientn, "O");
  EXPECT_EQ(linesIn(earlier(half), kFrame).size(), 3u);
  EXPECT_TRUE(linesIn(earlier(half), {kText, 1}).empty());

  // The tail of a listed code is listed too, but a leading blank stays in the model number and keeps it out.
  for (const auto& [model, listed] : {std::pair{"221LR", true}, std::pair{" 221LR", false}}) {
    Row tail = variantOf("3010LR", model, 40, 50);
    tail.set(fglass, 2);
    tail.set(forientn, "O");
    EXPECT_EQ(linesIn(earlier(tail), kFrame).size() > 3, listed) << model;
  }

  // The sash of a segmented arch keeps the frame's pen and its accent on glass.
  Row arch = variantOf("3010LR", "3221L", 40, 50);
  arch.set(fline, "IGU");
  arch.set(fhorsash2, 15);
  const Drawing glass = earlier(arch);
  // The outline of glass is thin and grey, which leaves the sash line alone in the frame's pen.
  EXPECT_EQ(linesIn(glass, kFrame), (EndsList{{400, 700, 1600, 700}}));
  EXPECT_EQ(linesIn(glass, {kColours.accent, 1}), (EndsList{{400, 700, 1600, 700}}));
  EXPECT_EQ(linesIn(glass, {{124, 124, 124}, 1}).size(), 3u);
}

TEST_F(EarlierShapes, DrawGlassThinAndGreyButTheGableAsAFrame) {
  Row glass = variantOf("3010OV", "3010TRI", 40, 50);
  glass.set(fline, "IGU");
  EXPECT_EQ(linesIn(earlier(glass), {{124, 124, 124}, 1}).size(), 3u);
  EXPECT_TRUE(linesIn(earlier(glass), {kColours.accent, 1}).empty());
  EXPECT_EQ(linesIn(earlier(glass, true), {kColours.frame, 1}).size(), 3u);

  Row gable = variantOf("3010OV", "3871", 40, 50);
  gable.set(fline, "IGU");
  gable.set(fsflange, "S");
  setGrids(gable, "SD", {1, 1, 0, 0}, "");
  const Drawing drawn = earlier(gable);
  // With this flange the frame's pen is 8 wide, so the lines must be looked up by that width.
  EXPECT_EQ(linesIn(drawn, {kColours.frame, 8}).size(), 5u);
  EXPECT_EQ(linesIn(drawn, {kColours.accent, 1}).size(), 5u);
  // Grids are set on this row, yet there is only one text: the gable gets no note about them.
  EXPECT_EQ(textsOf(drawn).size(), 1u);
}

TEST_F(EarlierShapes, WriteGridsAboveTheBaseEvenInPrint) {
  Row trapezoid = variantOf("3010OV", "3010TRA", 40, 50);
  setGrids(trapezoid, "SD", {1, 1, 0, 0}, "");
  const std::vector<shapes::Text> notes = all<shapes::Text>(earlier(trapezoid));
  // An ASSERT, because the lines below index the second note.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1].text, "GRIDS");
  EXPECT_EQ(notes[1].face, "Arial");
  EXPECT_TRUE(notes[1].bold);
  EXPECT_EQ(notes[1].height, 200);
  EXPECT_EQ(notes[1].at, (shapes::Point{430, 500 - 200}));
  EXPECT_EQ(notes[1].colour, kText);
  EXPECT_EQ(textsOf(earlier(trapezoid, true)), (std::vector<std::string>{"GRIDS"}));
  shot("earlier_trapezoid_beside_live", earlier(trapezoid), live(trapezoid, screen()));

  Row circle = variantOf("3010OV", "3010C", 40, 50);
  setGrids(circle, "SD", {1, 1, 0, 0}, "");
  // The note's place depends on the shape: on the trapezoid it starts 30 units inside the left
  // side, on the circle at a third of 1000.
  EXPECT_EQ(all<shapes::Text>(earlier(circle)).at(1).at, (shapes::Point{1000.0 / 3, 1000 - 200}));

  // The counts stay set, but without a pattern they bring no note.
  trapezoid.set(fgridpattn, "");
  EXPECT_EQ(textsOf(earlier(trapezoid)).size(), 1u);
}

}  // namespace
}  // namespace rvde
