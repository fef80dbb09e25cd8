/*
 * Pins down, in world coordinates, what the earlier class draws: frames, sash lines, arrows, hinge
 * marks, notes and colours. A test makes a row with window(), sets the fields that select a case,
 * draws it through earlier() or earlierOn(), and reads the shapes back by type and pen colour.
 * lineSet() sorts the lines and turns their ends, so tests that depend on drawing order or
 * direction use linesOf() instead. Two things outlast a single drawing: a Surface keeps its last
 * picture, and the fixture's colours stay black once black has been forced.
 */
#include "earlier_desk.h"

namespace rvde {
namespace {

using EarlierWindow = EarlierDesk;
using earlier_drawing::Surface;

TEST_F(EarlierWindow, ScalesByTheLongerSideAndRaisesTheHungSash) {
  Row hung = window("3221", 36, 48);
  hung.set(fopening, "2");
  const Drawing drawing = earlier(hung);

  const auto frames = all<shapes::Rectangle>(drawing);
  ASSERT_EQ(frames.size(), 2u);
  // The longer side fills 1500 units, so the scale is 1500 / 48 = 31.25 units an inch. The width
  // becomes 36 * 31.25 = 1125, centred on 1000: from 437.5 to 1562.5.
  EXPECT_EQ(frames[0].corner, (shapes::Point{437.5, 250}));
  EXPECT_EQ(frames[0].opposite, (shapes::Point{1562.5, 1750}));
  EXPECT_EQ(frames[0].pen.width, 5);
  EXPECT_EQ(frames[1].pen.colour, kColours.accent);
  EXPECT_EQ(lineSet(drawing, kColours.frame), (std::vector<PenLine>{{437.5, 1000, 1562.5, 1000, 4}}));
  // The shaft stands 100 units right of the frame and stops 30 short of the frame's lower edge and
  // of the sash line. The barbs reach 70 back and 35 to each side, and one of them starts 3 units
  // off the tip. Sorting by x puts the shaft between its barbs.
  EXPECT_EQ(lineSet(drawing, kText), (std::vector<PenLine>{{1627.5, 900, 1662.5, 970, 1},
                                                           {1662.5, 280, 1662.5, 970, 1},
                                                           {1665.5, 973, 1700.5, 900, 1}}));
  const auto notes = all<shapes::Text>(drawing);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, "Outside Looking In - Top to Bottom");
  // The note keeps 20 units from the left and upper edges of the 2000 unit world; its height is
  // subtracted because the y axis points up.
  EXPECT_EQ(notes[0].at, (shapes::Point{20, 1980 - notes[0].height}));
  EXPECT_EQ(notes[0].colour, kText);
  EXPECT_EQ(drawing.background, kLightBlue);

  // Frame corners and the sash line's position agree with the live drawing; only the sash pen
  // differs, 4 against 3.
  const Drawing current = live(hung, screen());
  EXPECT_EQ(all<shapes::Rectangle>(current).at(0).corner, frames[0].corner);
  EXPECT_EQ(all<shapes::Rectangle>(current).at(0).opposite, frames[0].opposite);
  EXPECT_EQ(lineSet(current, kColours.frame).at(0), (PenLine{437.5, 1000, 1562.5, 1000, 3}));
  shot("earlier_hung_beside_live", drawing, current);
}

TEST_F(EarlierWindow, ArrowsASliderBelowItsFrame) {
  Row slider = window("3121", 60, 36);
  slider.set(fventopn, "L");
  slider.set(fhorsash2, 29.5);
  const Drawing drawing = earlier(slider);
  EXPECT_EQ(all<shapes::Rectangle>(drawing).at(0).corner, (shapes::Point{250, 550}));
  EXPECT_EQ(all<shapes::Rectangle>(drawing).at(0).opposite, (shapes::Point{1750, 1450}));
  // At 1500 / 60 = 25 units an inch the vent of 29.5 inches ends at 250 + 737.5 = 987.5.
  EXPECT_EQ(lineSet(drawing, kColours.frame), (std::vector<PenLine>{{987.5, 550, 987.5, 1450, 4}}));
  EXPECT_EQ(linesOf(drawing).at(2).from, (shapes::Point{280, 450}));
  EXPECT_EQ(linesOf(drawing).at(2).to, (shapes::Point{957.5, 450}));
  EXPECT_EQ(linesOf(drawing).at(3).to, (shapes::Point{887.5, 485}));
  EXPECT_EQ(textsOf(drawing), (std::vector<std::string>{"Outside Looking In - Left to Right"}));
}

TEST_F(EarlierWindow, HingesACasementFromTheWorldAndNotesItInBlack) {
  // Two widths show what follows the frame and what does not. The frame's left edge moves from 500
  // to 250, and the word "Hinge" moves with it, while the hinge marks and the other note keep the
  // same coordinates.
  for (const Decimal width : {Decimal(20), Decimal(40)}) {
    Row casement = window("3411", width, 30);
    casement.set(fventopn, "L");
    const Drawing drawing = earlier(casement);
    const std::vector<shapes::Line> lines = linesOf(drawing);
    // Two sash lines of no length come first, then the five lines of the hinge mark.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2].from, (shapes::Point{825, 1950}));
    EXPECT_EQ(lines[2].to, (shapes::Point{1175, 1950}));
    EXPECT_EQ(lines[3].to, (shapes::Point{825, 1950}));
    EXPECT_EQ(lines[3].from, (shapes::Point{1160, 1880}));
    EXPECT_EQ(lines[5].to, (shapes::Point{1250, 1910}));
    EXPECT_EQ(lines[4].from, (shapes::Point{1275, 1950}));
    EXPECT_EQ(lines[4].to, (shapes::Point{1275, 1850}));
    EXPECT_EQ(lines[6].to, (shapes::Point{1300, 1910}));
    EXPECT_EQ(lines[6].pen.colour, kText);
    EXPECT_EQ(lines[6].pen.width, 1);

    const auto notes = all<shapes::Text>(drawing);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].text, "Hinge");
    EXPECT_EQ(notes[0].at.x, all<shapes::Rectangle>(drawing).at(0).corner.x);
    EXPECT_EQ(notes[1].text, "Outside Looking In");
    EXPECT_EQ(notes[1].at, (shapes::Point{550, 150 - notes[1].height}));
    EXPECT_EQ(notes[1].colour, kBlack);
  }
}

// 50 by 50 inches fill 250 to 1750 each way, at 30 units an inch. Fixed sashes are 10 wide, vents 20, and a
// vent is 15 high.
TEST_F(EarlierWindow, PutsSashLinesAndArrowsByTheCase) {
  // One combination of model, operating count and vent, with the lines expected for it. Sash lines
  // are listed in sorted order, but shafts in the order they are drawn. Both are written from the
  // lower left end, so the table says nothing about which way an arrow points.
  struct Case {
    std::string model;
    int operating;
    std::string vent;
    std::vector<PenLine> sashLines;
    std::vector<PenLine> shafts;
  };
  // For example, a 6832 with vent "L" has a vent of 20 inches at the left and a fixed sash of 10
  // at the right: its sash lines are at 250 + 600 = 850 and 1750 - 300 = 1450. The arrow lies 100
  // units below the frame and keeps 30 from the frame and the sash line, so it runs from 280 to
  // 820 at 150.
  const Case cases[] = {
      {"3221", 1, "", {{250, 700, 1750, 700, 4}}, {{1850, 280, 1850, 670, 1}}},
      {"3221", 0, "", {}, {}},
      {"4622", 2, "", {{250, 700, 1750, 700, 4}}, {{1850, 280, 1850, 670, 1}, {1850, 730, 1850, 1720, 1}}},
      {"3121", 1, "L", {{850, 250, 850, 1750, 4}}, {{280, 150, 820, 150, 1}}},
      {"3121", 1, "R", {{1150, 250, 1150, 1750, 4}}, {{1180, 150, 1720, 150, 1}}},
      {"3121", 0, "L", {}, {}},
      {"4722", 2, "", {{1150, 250, 1150, 1750, 4}}, {{280, 150, 1180, 150, 1}, {1180, 150, 1720, 150, 1}}},
      {"3132",
       2,
       "",
       {{850, 250, 850, 1750, 4}, {1150, 250, 1150, 1750, 4}},
       {{280, 150, 820, 150, 1}, {1180, 150, 1720, 150, 1}}},
      {"3132", 1, "", {}, {}},
      {"6832", 1, "L", {{850, 250, 850, 1750, 4}, {1450, 250, 1450, 1750, 4}}, {{280, 150, 820, 150, 1}}},
      {"6832", 1, "R", {{550, 250, 550, 1750, 4}, {1150, 250, 1150, 1750, 4}}, {{1180, 150, 1720, 150, 1}}},
      {"6832", 1, "1", {{550, 250, 550, 1750, 4}, {1450, 250, 1450, 1750, 4}}, {{580, 150, 1420, 150, 1}}},
      {"6832", 1, "", {{550, 250, 550, 1750, 4}, {1450, 250, 1450, 1750, 4}}, {}},
      {"6832", 2, "L", {{850, 250, 850, 1750, 4}, {1450, 250, 1450, 1750, 4}}, {}},
      {"3842",
       2,
       "",
       {{550, 250, 550, 1750, 4}, {1000, 250, 1000, 1750, 4}, {1450, 250, 1450, 1750, 4}},
       {{580, 150, 970, 150, 1}, {1030, 150, 1420, 150, 1}}},
      {"3842",
       3,
       "R",
       {{550, 250, 550, 1750, 4}, {1000, 250, 1000, 1750, 4}, {1450, 250, 1450, 1750, 4}},
       {{580, 150, 970, 150, 1}, {1030, 150, 1420, 150, 1}}},
      {"3842", 1, "", {}, {}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.model + " " + std::to_string(given.operating) + given.vent);
    Row line = window(given.model);
    line.set(foperate, given.operating);
    line.set(fventopn, given.vent);
    const Drawing drawing = earlier(line);
    // A unit without a sash line still draws one of no length at the origin; leaving it out lets
    // such cases expect an empty list.
    EXPECT_EQ(withoutOrigin(lineSet(drawing, kColours.frame)), given.sashLines);

    // Each arrow: its shaft, then its barbs.
    std::vector<PenLine> found;
    // Drawing order is needed here, because sorting would mix shafts with barbs. Stepping over the
    // two lines after each shaft works only while text-coloured lines come in threes; a casement,
    // with five, would not fit this table.
    const std::vector<shapes::Line> lines = linesOf(drawing);
    for (size_t at = 0; at < lines.size(); ++at) {
      if (lines[at].pen.colour != kText) continue;
      const shapes::Line& shaft = lines[at];
      const bool flip = std::pair(shaft.to.x, shaft.to.y) < std::pair(shaft.from.x, shaft.from.y);
      const shapes::Point from = flip ? shaft.to : shaft.from;
      const shapes::Point to = flip ? shaft.from : shaft.to;
      found.push_back({from.x, from.y, to.x, to.y, shaft.pen.width});
      at += 2;
    }
    EXPECT_EQ(found, given.shafts);
  }
}

TEST_F(EarlierWindow, PointsEachArrowHeadItsWay) {
  Row door = window("6832");
  door.set(foperate, 1);
  door.set(fventopn, "1");
  const std::vector<shapes::Line> lines = linesOf(earlier(door));
  ASSERT_EQ(lines.size(), 7u);
  // Two sash lines, each drawn in two colours, take indices 0 to 3. Both barbs start at the left
  // end of the shaft, so this arrow points left.
  EXPECT_EQ(lines[4].from, (shapes::Point{580, 150}));
  EXPECT_EQ(lines[4].to, (shapes::Point{1420, 150}));
  EXPECT_EQ(lines[5].from, (shapes::Point{580, 150}));
  EXPECT_EQ(lines[5].to, (shapes::Point{650, 185}));
  EXPECT_EQ(lines[6].from, (shapes::Point{577, 147}));
  EXPECT_EQ(lines[6].to, (shapes::Point{650, 115}));

  Row hung = window("4622");
  const std::vector<shapes::Line> marks = linesOf(earlier(hung));
  // The last line is a barb of the upper arrow: it starts near 730, the lower end of that shaft,
  // and runs upwards, so the arrow points down.
  EXPECT_EQ(marks.back().from, (shapes::Point{1853, 733}));
  EXPECT_EQ(marks.back().to, (shapes::Point{1888, 800}));
}

TEST_F(EarlierWindow, LaysThreeLitesOverEachOther) {
  Row window3 = window("3132");
  window3.set(forientn, "O");
  // Both sash lines fall on the same place, 250 + 15 * 30 = 700, and lineSet() keeps duplicates,
  // so the list holds two equal entries.
  EXPECT_EQ(lineSet(earlier(window3), kColours.frame),
            (std::vector<PenLine>{{250, 700, 1750, 700, 4}, {250, 700, 1750, 700, 4}}));

  Row threeLiteDoor = window("6832");
  threeLiteDoor.set(forientn, "O");
  EXPECT_EQ(lineSet(earlier(threeLiteDoor), kColours.frame),
            (std::vector<PenLine>{{250, 700, 1750, 700, 4}, {250, 700, 1750, 700, 4}}));

  Row door = window("3842");
  door.set(forientn, "O");
  EXPECT_EQ(lineSet(earlier(door), kColours.frame).size(), 3u);
  // The four-lite door keeps its upright lines with this orientation: the leftmost is still at
  // 550.
  EXPECT_EQ(lineSet(earlier(door), kColours.frame).at(0)[0], 550);
}

TEST_F(EarlierWindow, ShowsAPictureWithASashLineOfNoLength) {
  Row picture = window("3010", 40, 40);
  const Drawing onScreen = earlier(picture);
  EXPECT_EQ(lineSet(onScreen, kColours.frame), (std::vector<PenLine>{{0, 0, 0, 0, 4}}));
  EXPECT_EQ(lineSet(onScreen, kColours.accent), (std::vector<PenLine>{{0, 0, 0, 0, 1}}));
  EXPECT_EQ(textsOf(onScreen), (std::vector<std::string>{"Outside Looking In"}));
  EXPECT_EQ(all<shapes::Rectangle>(onScreen).at(0).corner, (shapes::Point{250, 250}));

  // Print has its own world, thinner pens, a white ground, and no notes.
  picture.set(fsflange, "t");
  // The lower case "t" counts as a flange too: the printed frame is 4 wide here and 3 once the
  // flange is cleared.
  const Drawing printed = earlier(picture, true);
  EXPECT_EQ(printed.upperRight, (shapes::Point{1500, 1500}));
  EXPECT_EQ(printed.background, kWhite);
  EXPECT_EQ(all<shapes::Rectangle>(printed).at(0).pen.width, 4);
  EXPECT_EQ(lineSet(printed, kColours.frame), (std::vector<PenLine>{{0, 0, 0, 0, 2}}));
  EXPECT_TRUE(textsOf(printed).empty());
  picture.set(fsflange, "");
  EXPECT_EQ(all<shapes::Rectangle>(earlier(picture, true)).at(0).pen.width, 3);
  picture.set(fsflange, "S");
  EXPECT_EQ(all<shapes::Rectangle>(earlier(picture)).at(0).pen.width, 8);

  Row casement = window("3411");
  casement.set(fventopn, "R");
  const Drawing hinged = earlier(casement, true);
  // Hiding the texts takes away only the words; the five lines of the hinge mark stay.
  EXPECT_EQ(lineSet(hinged, kText).size(), 5u);
  EXPECT_TRUE(textsOf(hinged).empty());
}

TEST_F(EarlierWindow, ForcesBlackForTheDrawingsThatFollow) {
  Row hung = window("3221");
  const Drawing drawing = earlier(hung, false, true);
  // Forcing black overwrites the fixture's own frame and accent strings and leaves the text colour
  // alone. The last drawing below uses a new surface and does not ask for black, yet comes out
  // black, so the state lives in these strings.
  EXPECT_EQ(colours.frame, "RGB(0,0,0)");
  EXPECT_EQ(colours.accent, "RGB(0,0,0)");
  EXPECT_EQ(colours.text, "rgb(0,0,255)");
  EXPECT_EQ(all<shapes::Rectangle>(drawing).at(0).pen.colour, kBlack);
  EXPECT_EQ(lineSet(drawing, kText).size(), 3u);
  EXPECT_EQ(all<shapes::Rectangle>(earlier(hung)).at(0).pen.colour, kBlack);
}

TEST_F(EarlierWindow, ClearsASpecialOrderAndKeepsTheLastDrawingOfAnUnknownModel) {
  Surface surface(screen());
  Row hung = window("3221");
  const Drawing first = earlierOn(surface, hung);

  Row unknown = window("3221");
  unknown.set(fmodelno, "3999");
  // Called directly because earlierOn() expects a drawing to come back. An unknown model returns
  // none and leaves the shapes of the hung window on the surface, which is why this test shares
  // one surface.
  EXPECT_FALSE(earlier_drawing::drawWindow(surface, order.tables(), unknown, false, false, colours));
  EXPECT_EQ(surface.drawing().shapes.size(), first.shapes.size());

  Row special = window("3221");
  special.set(fmodelno, "3221so");
  const Drawing cleared = earlierOn(surface, special);
  EXPECT_TRUE(cleared.shapes.empty());
  EXPECT_EQ(cleared.background, kLightBlue);

  // With both sizes zero a drawing is still returned, but it holds no shapes.
  EXPECT_TRUE(earlier(window("3221", 0, 0)).shapes.empty());
}

TEST_F(EarlierWindow, DrawsAGlassUnitWithItsSashLinesAndArrows) {
  Row glass = window("IGU");
  glass.set(fglass, 4);
  glass.set(fwindows, 0);
  glass.set(foperate, 2);
  glass.set(forientn, "S");
  setGrids(glass, "SD", {0, 0, 0, 0}, "SP");
  const Drawing drawing = earlier(glass);

  const auto frames = all<shapes::Rectangle>(drawing);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].pen.colour, (Colour{124, 124, 124}));
  EXPECT_EQ(frames[0].pen.width, 1);
  // The line at 550 has a pen of 1 and no accent line over it; the other two are 4 wide, each with
  // an accent line of 1 on top.
  EXPECT_EQ(lineSet(drawing, kColours.frame),
            (std::vector<PenLine>{
                {550, 250, 550, 1750, 1}, {1000, 250, 1000, 1750, 4}, {1450, 250, 1450, 1750, 4}}));
  EXPECT_EQ(lineSet(drawing, kColours.accent),
            (std::vector<PenLine>{{1000, 250, 1000, 1750, 1}, {1450, 250, 1450, 1750, 1}}));
  EXPECT_EQ(lineSet(drawing, kText).size(), 6u);
  EXPECT_EQ(all<shapes::Rectangle>(earlier(glass, true)).at(0).pen.colour, kColours.frame);
}

TEST_F(EarlierWindow, DrawsAMulledLineAsOneUnitWithoutBars) {
  Row mull = window("NMULL", 60, 40);
  addUnit(order, mull, {"3010", 30, 40});
  addUnit(order, mull, {"3010", 30, 40});
  // The grid is set so that its absence means something: bars would show up among the
  // frame-coloured lines, where only the line at the origin is found.
  setGrids(mull, "SD", {2, 2, 0, 0}, "");
  mull.set(forientn, "P");
  mull.set(fglass, 1);
  mull.set(foperate, 0);
  const Drawing drawing = earlier(mull);
  EXPECT_EQ(all<shapes::Rectangle>(drawing).size(), 2u);
  EXPECT_EQ(lineSet(drawing, kColours.frame), (std::vector<PenLine>{{0, 0, 0, 0, 4}}));
  EXPECT_EQ(textsOf(drawing),
            (std::vector<std::string>{"Select Individual Units for Detail", "Outside Looking In"}));
  // Both notes are placed at the same point, one over the other.
  EXPECT_EQ(all<shapes::Text>(drawing).at(0).at, all<shapes::Text>(drawing).at(1).at);
  EXPECT_EQ(all<shapes::Text>(earlier(mull, true)).size(), 0u);
}

}  // namespace
}  // namespace rvde
