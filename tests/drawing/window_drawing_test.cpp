#include "drawing_desk.h"

namespace rvde {
namespace {

using WindowDrawing = DrawingDesk;

TEST_F(WindowDrawing, CentresTheFrameAndChoosesItsPen) {
  Row picture = window("3010", 36, 48);
  picture.set(fsflange, "T");
  const auto frames = all<shapes::Rectangle>(draw(picture));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].corner, (shapes::Point{437.5, 250}));
  EXPECT_EQ(frames[0].opposite, (shapes::Point{1562.5, 1750}));
  EXPECT_EQ(frames[0].pen.width, 7);
  EXPECT_EQ(frames[1].pen.colour, kColours.accent);
  // A flush fin is a capital T or S; any other fin keeps the usual frame pen.
  for (const auto& [fin, pen] : {std::pair{"t", 5}, {"s", 5}, {"S", 7}, {"F", 5}, {"", 5}}) {
    picture.set(fsflange, fin);
    EXPECT_EQ(all<shapes::Rectangle>(draw(picture)).at(0).pen.width, pen) << fin;
  }

  const auto glass =
      all<shapes::Rectangle>(drawWindow(order.tables(), window("IGU"), DrawingStyle::inPrint()));
  ASSERT_EQ(glass.size(), 1u);
  EXPECT_EQ(glass[0].pen.colour, (Colour{124, 124, 124}));
}

// The frame of a rectangular unit knows the fin codes in capitals only, while the outline of a special shape
// takes them in either case.
TEST_F(WindowDrawing, TakesTheFlushFinPenForARectangularFrameOnlyFromACapitalFinCode) {
  Row picture = window("3010", 36, 48);
  for (const auto& [fin, pen] : {std::pair{"T", 7}, {"S", 7}, {"t", 5}, {"s", 5}}) {
    picture.set(fsflange, fin);
    EXPECT_EQ(all<shapes::Rectangle>(draw(picture)).at(0).pen.width, pen) << fin;
  }

  Row triangle = variantOf("3010OV", "3010TRI", 40, 50);
  triangle.set(fsflange, "t");
  EXPECT_EQ(linesIn(draw(triangle), {kColours.frame, 7}).size(), 3u);
}

TEST_F(WindowDrawing, IsEmptyForWhatHasNoPicture) {
  Row unknown = window("3010");
  unknown.set(fmodelno, "3999");
  for (const Row& line : {unknown, window("3010", 0, 0), window("ADDMULL"), variantOf("3010", "3010so", 9, 9),
                          variantOf("3010OV", "3010X", 9, 9)}) {
    EXPECT_TRUE(draw(line).shapes.empty()) << line[fmodelno];
  }
}

TEST_F(WindowDrawing, LeavesThePanelAsItWasForAModelThatIsNotOffered) {
  const DrawingStyle style = DrawingStyle::onScreen(kColours, kWhite, 2000);
  Row unknown = window("3010");
  unknown.set(fmodelno, "3999");
  const ModelFilter noPatioDoors{[](const Row& model) { return model[kxwin::fclass] != "PDOOR"; }};
  const Row door = window("3842");
  EXPECT_FALSE(redrawWindow(order.tables(), unknown, style));
  EXPECT_FALSE(redrawWindow(order.tables(), door, style, noPatioDoors));
  EXPECT_TRUE(redrawWindow(order.tables(), window("3010"), style, noPatioDoors));
  ASSERT_TRUE(redrawWindow(order.tables(), door, style));

  // A window image has one hidden drawing for every line in turn: such a line prints an empty picture, and
  // not the line's before it.
  EXPECT_TRUE(drawWindow(order.tables(), door, DrawingStyle::inPrint(), noPatioDoors).shapes.empty());
  EXPECT_TRUE(drawWindow(order.tables(), unknown, DrawingStyle::inPrint()).shapes.empty());
}

TEST_F(WindowDrawing, PutsSashLinesAndArrowsWhereThePanelsMove) {
  struct Case {
    std::string model;
    int operating;
    std::string vent;
    std::vector<double> sashLines;
    EndsList shafts;
  };
  const Case cases[] = {
      {"3221", 1, "", {700}, {{1850, 280, 1850, 670}}},
      {"4622", 2, "", {700}, {{1850, 280, 1850, 670}, {1850, 1720, 1850, 730}}},
      {"3121", 0, "L", {}, {}},
      {"3121", 1, "L", {850}, {{280, 150, 820, 150}}},
      {"3121", 1, "R", {1150}, {{1720, 150, 1180, 150}}},
      {"4722", 2, "", {1150}, {{280, 150, 1120, 150}, {1720, 150, 1180, 150}}},
      {"3132", 2, "", {850, 1150}, {{280, 150, 820, 150}, {1720, 150, 1180, 150}}},
      {"6832", 1, "R", {550, 1150}, {{1720, 150, 1180, 150}}},
      {"6832", 1, "1", {550, 1450}, {{1420, 150, 580, 150}}},
      {"6832", 2, "L", {850, 1450}, {{280, 150, 1420, 150}}},
      {"6832", 2, "2", {550, 1450}, {}},
      {"3842", 2, "", {550, 1000, 1450}, {{970, 150, 580, 150}, {1030, 150, 1420, 150}}},
      {"3842", 3, "R", {550, 1000, 1450}, {{1750, 150, 580, 150}}},
      {"3842", 3, "L", {550, 1000, 1450}, {{280, 150, 1450, 150}}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.model + " " + given.vent);
    Row line = window(given.model);
    line.set(foperate, given.operating);
    line.set(fventopn, given.vent);
    const Drawing drawing = draw(line);

    std::vector<double> sashLines;
    for (const Ends& ends : linesIn(drawing, kSash))
      sashLines.push_back(ends[0] == ends[2] ? ends[0] : ends[1]);
    EXPECT_EQ(sashLines, given.sashLines);

    const EndsList marks = linesIn(drawing, kMark);
    EndsList shafts;
    for (size_t shaft = 0; shaft < marks.size(); shaft += 3) shafts.push_back(marks[shaft]);
    EXPECT_EQ(shafts, given.shafts);
  }
}

TEST_F(WindowDrawing, MarksTheHingeAndPrintsItBlueWithoutTheWord) {
  Row casement = window("3411");
  casement.set(fventopn, "R");
  EXPECT_EQ(linesIn(draw(casement), kMark), (EndsList{{825, 1950, 1175, 1950},
                                                      {840, 1880, 1175, 1950},
                                                      {725, 1950, 725, 1850},
                                                      {725, 1850, 700, 1910},
                                                      {725, 1850, 750, 1910}}));
  EXPECT_EQ(all<shapes::Text>(draw(casement)).at(0).text, "Hinge");

  // Hinged on the left, the mark is mirrored about the middle of the world, and the word stands at the
  // frame's left edge, 200 above its top.
  casement.set(fventopn, "L");
  EXPECT_EQ(linesIn(draw(casement), kMark), (EndsList{{825, 1950, 1175, 1950},
                                                      {1160, 1880, 825, 1950},
                                                      {1275, 1950, 1275, 1850},
                                                      {1275, 1850, 1250, 1910},
                                                      {1275, 1850, 1300, 1910}}));
  const shapes::Text word = all<shapes::Text>(draw(casement)).at(0);
  EXPECT_EQ(word.at.x, 250);
  EXPECT_EQ(word.at.y + word.height, 1950);
  casement.set(fventopn, "R");

  const Drawing printed = drawWindow(order.tables(), casement, DrawingStyle::inPrint());
  EXPECT_EQ(linesIn(printed, kMark).size(), 5u);
  EXPECT_TRUE(all<shapes::Text>(printed).empty());
  EXPECT_EQ(all<shapes::Rectangle>(printed).at(0).pen.colour, kBlack);
}

TEST_F(WindowDrawing, GivesEachUnitOfAMullItsPartAndNoArrows) {
  Row mull = window("N7MULL", 100, 50);
  mull.set(forient, "S");
  addUnit(order, mull, {"3010", 30, 50});
  Row hung = addUnit(order, mull, {"3221", 39, 50});
  addUnit(order, mull, {"3010", 30, 50});
  hung.set(fopening, "2");
  setGrids(hung, "SD", {1, 0, 0, 0}, "");

  const Drawing whole = draw(mull);
  EXPECT_EQ(linesIn(whole, kFrame), (EndsList{{703.75, 625, 703.75, 1375}, {1296.25, 625, 1296.25, 1375}}));
  EXPECT_EQ(linesIn(whole, kSash), (EndsList{{703.75, 1000, 1296.25, 1000}}));
  EXPECT_EQ(linesIn(whole, kBar), (EndsList{{1000, 1000, 1000, 1375}}));
  EXPECT_TRUE(linesIn(whole, kMark).empty());
  EXPECT_EQ(linesIn(draw({mull, hung}), kMark).size(), 3u);

  hung.set(fgrid, "L");
  hung.set(fgridcode, "NO-SUCH");
  EXPECT_TRUE(linesIn(draw(mull), kBar).empty());
  hung.set(fgridcode, "SCM34-WH");
  EXPECT_EQ(linesIn(draw(mull), kBar).size(), 1u);

  mull.set(ftbar, true);
  EXPECT_EQ(linesIn(draw(mull), kFrame).at(0)[0], 700);
}

// 50 by 100 inches at 15 units an inch: the frame runs from 625 to 1375 across and from 250 to 1750 up.
TEST_F(WindowDrawing, StacksUnitsFromTheTopOnlyWhenTheMullIsOverUnder) {
  Row mull = window("N7MULL", 50, 100);
  mull.set(forient, "O");
  addUnit(order, mull, {"3010", 50, 30});
  Row hung = addUnit(order, mull, {"3221", 50, 39});
  addUnit(order, mull, {"3010", 50, 30});
  hung.set(fopening, "");
  hung.set(fversash2, 10);
  setGrids(hung, "VA", {1, 0, 0, 0}, "");

  // The valance hangs from the top of the hung unit's own part, less the frame pen; a unit's box is a pen of
  // one pixel, of which 0.8 keeps the bars off its members.
  const Drawing stacked = draw(mull);
  EXPECT_EQ(linesIn(stacked, kFrame), (EndsList{{625, 1296.25, 1375, 1296.25}, {625, 703.75, 1375, 703.75}}));
  EXPECT_EQ(linesIn(stacked, kSash), (EndsList{{625, 853.75, 1375, 853.75}}));
  EXPECT_EQ(linesIn(stacked, kBar),
            (EndsList{{625, 1141.25, 1375, 1141.25}, {1000, 1141.25, 1000, 1296.25}}));

  // Units of a mull without a stacking stand side by side.
  mull.set(forient, "");
  EXPECT_EQ(linesIn(draw(mull), kFrame).at(0), (Ends{1378.75, 250, 1378.75, 1750}));
}

TEST_F(WindowDrawing, PutsATransomOverItsCasements) {
  Row line = window("3421T", 60, 80);
  line.set(ftbar, false);
  addUnit(order, line, {"3010", 60, 20});
  addUnit(order, line, {"3411", 29.75, 59});
  addUnit(order, line, {"3411", 29.75, 59});
  const EndsList mulls{{437.5, 1370.3125, 1562.5, 1370.3125}, {1004.6875, 250, 1004.6875, 1370.3125}};
  EXPECT_EQ(linesIn(draw(line), kFrame), mulls);
}

TEST_F(WindowDrawing, TakesTheShapeFromTheEndOfTheModelNumber) {
  struct Case {
    std::string model;
    size_t straightSides;
    size_t arcs;
  };
  const Case cases[] = {{"3010TRI", 3, 0}, {"3010P", 4, 0},   {"3010lr", 3, 1},         {"3010LH", 3, 1},
                        {"3010L", 3, 1},   {"3010R", 1, 1},   {"3010E", 1, 3},          {"3010Q", 2, 1},
                        {"3010TRA", 4, 0}, {"3871", 5, 0},    {"3010APN", 5, 0},        {"3010OCT", 8, 0},
                        {"3010H", 6, 0},   {"3010PEN", 5, 0}, {"301000000000TRI", 0, 0}};
  for (const Case& given : cases) {
    const Drawing drawing = draw(variantOf("3010OV", given.model, 40, 50));
    EXPECT_EQ(linesIn(drawing, kFrame).size(), given.straightSides) << given.model;
    EXPECT_EQ(all<shapes::Arc>(drawing).size(), 2 * given.arcs) << given.model;
  }
  EXPECT_EQ(all<shapes::Circle>(draw(variantOf("3010OV", "3010C", 30, 20))).at(0).radius, 750);
}

// 40 by 50 inches at 30 units an inch: the frame box runs from 400 to 1600 across and from 250 to 1750 up,
// its centre at 1000, 1000. Each outline is drawn piece by piece: the base first, then the legs, then the
// roof.
TEST_F(WindowDrawing, DrawsTheSidesOfAShapeBaseFirstThenLegsThenRoof) {
  struct Case {
    std::string model;
    std::string hand;
    EndsList pieces;
  };
  const Case cases[] = {
      // Upright leg on the left; the sloped side from its top to the base's right end.
      {"3010TRI", "", {{400, 250, 1600, 250}, {400, 250, 400, 1750}, {400, 1750, 1600, 250}}},
      // Leaning right by W / 8 = 150: base 250 to 1450, roof 550 to 1750; each leg from base to roof.
      {"3010P",
       "R",
       {{250, 250, 1450, 250}, {550, 1750, 1750, 1750}, {250, 250, 550, 1750}, {1450, 250, 1750, 1750}}},
      // Tall leg on the left, short one 0.66 × 1500 = 990 up on the right, to 1240.
      {"3010TRA",
       "",
       {{400, 250, 1600, 250}, {400, 250, 400, 1750}, {1600, 250, 1600, 1240}, {400, 1750, 1600, 1240}}},
      // Legs to half the height, 1000; each roof from its leg to the apex at 1000, 1750.
      {"3871",
       "",
       {{400, 250, 1600, 250},
        {400, 250, 400, 1000},
        {1600, 250, 1600, 1000},
        {400, 1000, 1000, 1750},
        {1600, 1000, 1000, 1750}}},
      // Short left leg to 1240, tall right one; flat top 0.66 × 1200 = 792 long, from 808 to 1600.
      {"3010APN",
       "R",
       {{400, 250, 1600, 250},
        {400, 250, 400, 1240},
        {1600, 250, 1600, 1750},
        {808, 1750, 1600, 1750},
        {400, 1240, 808, 1750}}},
      // Base and top 700 to 1300 (W / 4 = 300 off the centre), sides 625 to 1375 (H / 4 = 375).
      {"3010OCT",
       "",
       {{700, 250, 1300, 250},
        {700, 250, 400, 625},
        {1300, 250, 1600, 625},
        {400, 625, 400, 1375},
        {1600, 625, 1600, 1375},
        {400, 1375, 700, 1750},
        {1600, 1375, 1300, 1750},
        {700, 1750, 1300, 1750}}},
      // Side points at mid height, 1000.
      {"3010H",
       "",
       {{700, 250, 1300, 250},
        {700, 250, 400, 1000},
        {1300, 250, 1600, 1000},
        {700, 1750, 400, 1000},
        {1300, 1750, 1600, 1000},
        {700, 1750, 1300, 1750}}},
      // Base 0.6 × 1200 = 720 long, 640 to 1360; shoulders 0.6 × 1500 = 900 up, at 1150.
      {"3010PEN",
       "",
       {{640, 250, 1360, 250},
        {640, 250, 400, 1150},
        {1360, 250, 1600, 1150},
        {400, 1150, 1000, 1750},
        {1600, 1150, 1000, 1750}}},
  };
  for (const Case& given : cases) {
    Row line = variantOf("3010OV", given.model, 40, 50);
    line.set(fventopn, given.hand);
    EXPECT_EQ(linesIn(draw(line), kFrame), given.pieces) << given.model;
  }
}

TEST_F(WindowDrawing, WritesGridsOnlyOnAShapeThatHasThem) {
  const auto saysGrids = [&](const std::string& model, std::string_view type, std::string_view pattern) {
    Row line = variantOf("3010OV", model, 40, 50);
    line.set(fgrid, type);
    line.set(fgridpattn, pattern);
    return !all<shapes::Text>(draw(line)).empty();
  };
  EXPECT_TRUE(saysGrids("3010TRA", "F", "SD"));
  EXPECT_FALSE(saysGrids("3010TRA", "F", ""));
  EXPECT_TRUE(saysGrids("3010P", "F", ""));
  EXPECT_FALSE(saysGrids("3010P", "N", "SD"));
  EXPECT_FALSE(saysGrids("3871", "F", "SD"));
}

TEST_F(WindowDrawing, HangsTheSashLineOfAnArchAsHighAsItsSecondSashIsWide) {
  // The line stands fhorsash2 (20 inches, 600 units) over the sill at 250; the arrow stops 30 short of it.
  Row line = variantOf("3010LR", "3221LR", 40, 50);
  line.set(fglass, 2);
  line.set(forientn, "O");
  const Drawing drawing = draw(line);
  EXPECT_EQ(
      linesIn(drawing, kFrame),
      (EndsList{
          {400, 250, 1600, 250}, {400, 250, 400, 1150}, {1600, 250, 1600, 1150}, {400, 850, 1600, 850}}));
  EXPECT_EQ(linesIn(drawing, {kColours.text, 1}).at(0), (Ends{1700, 280, 1700, 820}));
}

TEST_F(WindowDrawing, HangsNoSashLineInAnArchWhoseNumberOnlyHoldsASingleHungOneAfterABlank) {
  // "1LR 1221LR" is a round top, but neither a single hung number nor the end of one.
  const Row line = variantOf("3010LR", "1LR 1221LR", 40, 50);
  EXPECT_EQ(linesIn(draw(line), kFrame),
            (EndsList{{400, 250, 1600, 250}, {400, 250, 400, 1150}, {1600, 250, 1600, 1150}}));
}

// A window whose grids were turned off keeps the pattern it had, under the grid type "N" of None.
TEST_F(WindowDrawing, WritesNoGridsOnAShapeWhoseGridsWereTurnedOff) {
  const auto saysGrids = [&](const std::string& model, std::string_view type, std::string_view pattern) {
    Row line = variantOf("3010OV", model, 40, 50);
    line.set(fgrid, type);
    line.set(fgridpattn, pattern);
    return !all<shapes::Text>(draw(line)).empty();
  };
  EXPECT_FALSE(saysGrids("3010TRA", "N", "SD"));
  EXPECT_FALSE(saysGrids("3010P", "N", ""));
  EXPECT_FALSE(saysGrids("3010OV", "N", "SD"));
}

}  // namespace
}  // namespace rvde
