// Where the earlier class and the live drawing are meant to agree, each checks the other; where they are
// meant to differ, the difference is stated.

#include "earlier_desk.h"

namespace rvde {
namespace {

using ClassComparison = EarlierDesk;

// One row of the table below: the fields written onto a fresh 50 by 40 line before both drawings
// are made. An empty string is written too, so it replaces whatever window() left in that field.
struct Unit {
  std::string model;
  int operating;
  std::string vent;
  std::string opening;
  std::string placement;
  std::string flange;
};

// In print both draw their frames 3 wide, flush fins 4 and sash lines 2, all in black.
TEST_F(ClassComparison, DrawTheSameFramesSashLinesAndBarsInPrint) {
  const Unit units[] = {
      {"3010", 0, "", "", "PT", ""},  {"3221", 1, "", "", "", ""},    {"3221", 1, "", "2", "", ""},
      {"3121", 1, "L", "", "LR", ""}, {"3121", 1, "R", "", "RP", ""}, {"3132", 2, "", "", "CS", ""},
      {"6832", 1, "L", "", "CS", ""}, {"6832", 1, "R", "", "CS", ""}, {"6832", 1, "1", "", "CS", ""},
      {"3842", 2, "", "", "SP", ""},  {"3010", 0, "", "", "PT", "T"}, {"3121", 1, "L", "", "LR", "S"},
  };
  for (const Unit& given : units) {
    SCOPED_TRACE(given.model + " " + given.vent + given.opening + " " + given.flange);
    Row line = window(given.model, 50, 40);
    line.set(foperate, given.operating);
    line.set(fventopn, given.vent);
    line.set(fopening, given.opening);
    line.set(fsflange, given.flange);
    setGrids(line, "SD", {2, 1, 1, 2}, given.placement);

    // Hiding the texts selects the print surface, and forcing black recolours the earlier class's
    // frames and lines, so that kBlack finds the same parts in both drawings. Its arrows keep the
    // text colour and stay out of the comparison.
    const Drawing before = earlier(line, true, true);
    const Drawing after = live(line, DrawingStyle::inPrint());
    EXPECT_EQ(framesOf(before), framesOf(after));
    const std::vector<PenLine> lines = withoutOrigin(lineSet(before, kBlack));
    // Two empty lists would match as well, so more than two lines must be left once the one at the
    // origin is gone.
    EXPECT_GT(lines.size(), 2u);
    expectSameLines(lines, lineSet(after, kBlack));
  }
}

// Ground and notes are left out of this comparison, because on the screen they differ by design;
// the test of pens, notes and ground states how.
TEST_F(ClassComparison, DrawAPlainPictureAlikeOnTheScreen) {
  Row picture = window("3010", 36, 48);
  setGrids(picture, "SD", {2, 1, 0, 0}, "");
  const Drawing before = earlier(picture);
  const Drawing after = live(picture, screen());
  EXPECT_EQ(framesOf(before), framesOf(after));
  expectSameLines(withoutOrigin(lineSet(before, kColours.frame)), lineSet(after, kColours.frame));
}

// On a screen of 500 pixels a pixel is 4 world units. Queen Anne bars lie 4 inches, 120 units, inside the
// faces of the strokes. The earlier class's sash pen is 4 where the live one's is 3, and its flush fin 8
// where the live one's is 7: the bars beside them stand half a pixel, 2 units, further in.
TEST_F(ClassComparison, KeepBarsOffWiderStrokesOnTheScreen) {
  earlier_drawing::Surface surface(screen(500));
  Row slider = window("3121");
  slider.set(fventopn, "L");
  setGrids(slider, "QA", {2, 0, 2, 0}, "LR");
  // Picks the upright bars out of the frame-coloured lines. The width of 1 drops the sash line,
  // which also starts at the frame's lower edge, 250; the start at 250 drops the bars that run
  // across. lineSet() has sorted the lines, so the positions come out from left to right.
  const auto barsOf = [&](const Drawing& drawing) {
    std::vector<double> at;
    for (const PenLine& bar : lineSet(drawing, kColours.frame)) {
      if (bar[4] == 1 && bar[1] == 250) at.push_back(bar[0]);
    }
    return at;
  };
  // The frame pen is 5 pixels, 20 units, so the outer bars stand at 250 + 120 + 10 = 380 and 1750
  // - 130 = 1620. The sash line is at 850: half the earlier pen is 8 units, giving 722 and 978,
  // and half the live pen is 6, giving 724 and 976.
  EXPECT_EQ(barsOf(earlierOn(surface, slider)), (std::vector<double>{380, 722, 978, 1620}));
  EXPECT_EQ(barsOf(live(slider, screen(500))), (std::vector<double>{380, 724, 976, 1620}));

  Row picture = window("3010");
  picture.set(fsflange, "T");
  setGrids(picture, "QA", {2, 0, 0, 0}, "");
  // Half a fin of 8 pixels is 16 units, so the first bar is at 250 + 120 + 16 = 386; half of 7
  // pixels is 14 units, which gives 384.
  EXPECT_EQ(barsOf(earlierOn(surface, picture)), (std::vector<double>{386, 1614}));
  EXPECT_EQ(barsOf(live(picture, screen(500))), (std::vector<double>{384, 1616}));
}

TEST_F(ClassComparison, DifferInPensNotesAndGround) {
  Row slider = window("3121");
  slider.set(fventopn, "L");
  slider.set(fjchannel, true);
  const Drawing before = earlier(slider);
  const Drawing after = live(slider, screen());
  EXPECT_EQ(all<shapes::Rectangle>(before).at(0).pen.width, 5);
  EXPECT_EQ(all<shapes::Rectangle>(after).at(0).pen.width, 7);
  EXPECT_EQ(lineSet(before, kText).at(0)[4], 1);
  EXPECT_EQ(lineSet(after, kText).at(0)[4], 3);
  EXPECT_EQ(before.background, kLightBlue);
  EXPECT_EQ(after.background, kWhite);
  EXPECT_EQ(textsOf(before), (std::vector<std::string>{"Outside Looking In - Left to Right"}));
  EXPECT_TRUE(textsOf(after).empty());
  shot("earlier_slider_beside_live", before, after);
}

TEST_F(ClassComparison, DrawAMullAsOneFrameOrAsItsUnits) {
  Row mull = window("NMULL", 60, 40);
  addUnit(order, mull, {"3010", 30, 40});
  addUnit(order, mull, {"3010", 30, 40});
  const Drawing before = earlier(mull);
  const Drawing after = live(mull, screen());
  // Two rectangles do not mean one for each unit: a single window gets two from the earlier class
  // as well.
  EXPECT_EQ(all<shapes::Rectangle>(before).size(), 2u);
  EXPECT_EQ(textsOf(before), (std::vector<std::string>{"Select Individual Units for Detail"}));
  EXPECT_EQ(lineSet(after, kColours.frame).at(0)[4], 5);
  EXPECT_TRUE(withoutOrigin(lineSet(before, kColours.frame)).empty());
  shot("earlier_mull_beside_live", before, after);
}

TEST_F(ClassComparison, GiveAGlassUnitSashLinesAndItsFrameColourOnlyInTheEarlierClass) {
  Row glass = window("IGU");
  glass.set(fglass, 2);
  glass.set(foperate, 1);
  glass.set(forientn, "O");
  // Drawn for print on purpose: on the screen the earlier class also gives a glass unit the grey
  // frame, so the colours would not differ there.
  const Drawing before = earlier(glass, true);
  const Drawing after = live(glass, DrawingStyle::inPrint());
  EXPECT_EQ(withoutOrigin(lineSet(before, kColours.frame)).size(), 1u);
  // One arrow is three lines, a shaft and two barbs. Hiding the texts removes the notes but not
  // the arrows.
  EXPECT_EQ(lineSet(before, kText).size(), 3u);
  EXPECT_EQ(all<shapes::Rectangle>(before).at(0).pen.colour, kColours.frame);
  EXPECT_EQ(all<shapes::Rectangle>(after).at(0).pen.colour, (Colour{124, 124, 124}));
  EXPECT_TRUE(linesOf(after).empty());
}

TEST_F(ClassComparison, ArrowDoorsByTheirOwnRules) {
  Row fourLites = window("3842");
  fourLites.set(foperate, 3);
  fourLites.set(fventopn, "R");
  Row twoMoving = window("3842");
  twoMoving.set(foperate, 2);
  // The earlier class draws the same two arrows, six lines, for three moving panels as for two;
  // the live drawing must not come to that number.
  EXPECT_EQ(lineSet(earlier(fourLites), kText), lineSet(earlier(twoMoving), kText));
  EXPECT_NE(lineSet(live(fourLites, screen()), kText).size(), 6u);

  Row threeLites = window("6832");
  threeLites.set(foperate, 2);
  threeLites.set(fventopn, "L");
  EXPECT_TRUE(lineSet(earlier(threeLites), kText).empty());
  EXPECT_EQ(lineSet(live(threeLites, screen()), kText).size(), 3u);
}

TEST_F(ClassComparison, DrawAnyProductLineOnlyInTheEarlierClass) {
  Row other = window("3121");
  other.set(fline, "ZZZ9");
  EXPECT_TRUE(live(other, screen()).shapes.empty());
  EXPECT_EQ(all<shapes::Rectangle>(earlier(other)).size(), 2u);
}

}  // namespace
}  // namespace rvde
