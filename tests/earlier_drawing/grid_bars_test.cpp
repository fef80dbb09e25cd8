#include "earlier_desk.h"

namespace rvde {
namespace {

using EarlierGridBars = EarlierDesk;
using testing::UnorderedElementsAreArray;

// 50 by 50 inches fill 250 to 1750 at 30 units an inch, and a slider's sash line stands at 1150. On a screen
// of 2000 pixels the frame's stroke keeps bars 2.5 units off its outline, and the earlier class's sash stroke
// 2 units off its centre.
Ends plumb(double x, double from = 1750, double to = 250) {
  return {x, from, x, to};
}

/// A vertical bar of a side-by-side part, from the frame's bottom up.
Ends rise(double x) {
  return plumb(x, 250, 1750);
}

Ends level(double y, double left = 250, double right = 1750) {
  return {left, y, right, y};
}

TEST_F(EarlierGridBars, SpreadEachPatternOverItsParts) {
  struct Case {
    std::string model;
    std::string pattern;
    std::array<int, 4> counts;
    std::string placement;
    EndsList bars;
  };
  const Case cases[] = {
      {"3010", "SD", {2, 1, 0, 0}, "", {plumb(750.8333), plumb(1249.1667), level(1000)}},
      {"3010", "QA", {2, 2, 0, 0}, "", {plumb(372.5), plumb(1627.5), level(372.5), level(1627.5)}},
      {"3010",
       "DQ",
       {4, 4, 0, 0},
       "",
       {plumb(372.5), plumb(1627.5), plumb(432.5), plumb(1567.5), level(372.5), level(1627.5), level(432.5),
        level(1567.5)}},
      {"3010", "QA", {3, 1, 0, 0}, "", {plumb(372.5), plumb(1627.5)}},
      {"3010", "", {2, 1, 0, 0}, "", {}},
      {"3221", "SD", {1, 1, 0, 0}, "", {plumb(1000, 1750, 700), level(1224.75)}},
      {"3121", "SD", {1, 0, 2, 0}, "LR", {rise(700.25), rise(1350.5), rise(1549)}},
      {"3121", "SD", {1, 0, 2, 0}, "RP", {rise(1350.5), rise(1549)}},
      {"3121", "SD", {1, 0, 2, 0}, "PT", {}},
      {"3121", "SD", {1, 0, 2, 0}, "rp", {rise(1350.5), rise(1549)}},
      {"3121", "SD", {1, 0, 2, 0}, "R", {}},
      {"3121", "SD", {1, 0, 2, 0}, "S", {}},
      {"3010", "DV", {1, 0, 0, 0}, "", {level(1445), level(1595), plumb(1000, 1750, 1445)}},
      {"3010",
       "4V",
       {2, 0, 0, 0},
       "",
       {level(1373.75), plumb(750.8333, 1750, 1373.75), plumb(1249.1667, 1750, 1373.75)}},
      {"3010", "2V", {1, 0, 0, 0}, "", {level(1000), level(1373.75), plumb(1000, 1750, 1000)}},
      {"3221", "2V", {0, 0, 2, 2}, "", {level(1224.75), level(1486.125)}},
      {"3221",
       "PR",
       {2, 1, 2, 1},
       "",
       {plumb(372.5, 1750, 700), plumb(1627.5, 1750, 700), level(1627.5), plumb(372.5, 700, 250),
        plumb(1627.5, 700, 250), level(372.5)}},
      {"3221",
       "QA",
       {2, 2, 2, 2},
       "",
       {plumb(372.5, 1750, 700), plumb(1627.5, 1750, 700), level(822), level(1627.5), plumb(372.5, 700, 250),
        plumb(1627.5, 700, 250), level(372.5), level(578)}},
      {"3132", "PR", {2, 2, 0, 0}, "CP", {level(372.5, 850, 1150), level(1627.5, 850, 1150)}},
      {"3842", "2V", {1, 0, 0, 0}, "SA", {}},
      {"3842", "2V", {1, 0, 0, 0}, "RP", {level(1000, 550), level(1373.75, 550), plumb(1149.75, 1750, 1000)}},
  };
  for (const Case& given : cases) {
    Row line = window(given.model);
    setGrids(line, given.pattern, given.counts, given.placement);
    EXPECT_THAT(barsIn(earlier(line)), UnorderedElementsAreArray(given.bars))
        << given.model << " " << given.pattern << " " << given.placement;
  }
}

TEST_F(EarlierGridBars, HangAValanceFromTheTopLessTheFramePen) {
  Row picture = window("3010");
  setGrids(picture, "VA", {1, 0, 0, 0}, "");
  EXPECT_EQ(barsIn(earlier(picture)), (EndsList{plumb(1000, 1750, 1445), level(1445)}));

  // A band higher than the glass puts its bar below the frame, and the vertical bars stop at the frame.
  picture.set(fgridhght, 60);
  EXPECT_EQ(barsIn(earlier(picture)), (EndsList{plumb(1000, 1750, 250), level(-55)}));

  // Texts hidden, the pen of 3 is taken off as 3 units.
  picture.set(fgridhght, 10);
  const EndsList printed = barsIn(earlier(picture, true));
  EXPECT_EQ(printed.at(1)[1], 1312.5 - 3 - 225);
}

TEST_F(EarlierGridBars, NarrowTheTopSashOfAQuarterValanceByItsGlass) {
  Row hung = window("3221");
  setGrids(hung, "4V", {2, 0, 0, 0}, "");
  hung.set(fhorgl1, 29.9);
  const auto downBars = [&] {
    EndsList plumbBars;
    for (const Ends& bar : barsIn(earlier(hung))) {
      if (bar[0] == bar[2]) plumbBars.push_back(bar);
    }
    return plumbBars;
  };
  EXPECT_THAT(downBars(),
              UnorderedElementsAreArray({plumb(1000, 1750, 1486.125), plumb(1747.5, 1750, 1486.125)}));
  hung.set(fhorgl1, 30);
  EXPECT_THAT(downBars(),
              UnorderedElementsAreArray({plumb(750.8333, 1750, 1486.125), plumb(1249.1667, 1750, 1486.125)}));
  hung.set(fhorgl1, 12);
  hung.set(fvergrid1, 1);
  EXPECT_EQ(downBars(), (EndsList{plumb(1000, 1750, 1486.125)}));
}

TEST_F(EarlierGridBars, NeedATypeAnOrientationAndTheSashLinesOfTheirParts) {
  Row picture = window("3010");
  setGrids(picture, "SD", {1, 1, 0, 0}, "");
  picture.set(fgrid, "D");
  EXPECT_TRUE(barsIn(earlier(picture)).empty());
  picture.set(fgrid, "F");
  picture.set(forientn, "X");
  EXPECT_TRUE(barsIn(earlier(picture)).empty());

  // Without a vent the slider has no sash line to bound its parts.
  Row slider = window("3121");
  slider.set(foperate, 0);
  setGrids(slider, "SD", {1, 1, 1, 1}, "LR");
  EXPECT_TRUE(barsIn(earlier(slider)).empty());

  // A three-lite unit's right part needs its second line.
  Row threeLites = window("3132");
  threeLites.set(foperate, 1);
  setGrids(threeLites, "SD", {1, 0, 1, 0}, "RS");
  EXPECT_TRUE(barsIn(earlier(threeLites)).empty());
}

TEST_F(EarlierGridBars, GoToTheBackOneAfterAnother) {
  Row picture = window("3010");
  setGrids(picture, "SD", {2, 1, 0, 0}, "");
  const std::string frameColour = colours.frame;
  const Drawing drawing = earlier(picture);
  EXPECT_EQ(colours.frame, frameColour);
  const auto& first = std::get<shapes::Line>(drawing.shapes.at(0));
  const auto& second = std::get<shapes::Line>(drawing.shapes.at(1));
  EXPECT_EQ(first.from.y, 1000);
  EXPECT_NEAR(second.from.x - std::get<shapes::Line>(drawing.shapes.at(2)).from.x, 1495.0 / 3, 1e-9);
  EXPECT_TRUE(std::holds_alternative<shapes::Rectangle>(drawing.shapes.at(3)));
}

TEST_F(EarlierGridBars, OfTheCustomGlassRoutineMatchTheEarlierClassOnAPicture) {
  Row picture = window("3010");
  for (const std::string_view pattern : {"SD", "QA", "2V"}) {
    setGrids(picture, pattern, {2, 2, 0, 0}, "");
    earlier_drawing::Surface surface(screen());
    earlier_drawing::drawIGUCustomGrids(surface, liveStateOf(live(picture, screen()), picture), colours);
    EXPECT_THAT(barsIn(surface.drawing()), UnorderedElementsAreArray(barsIn(earlier(picture)))) << pattern;
    EXPECT_EQ(barsIn(surface.drawing()).size(), 4u);
  }
}

// The live sash stroke keeps bars 1.5 units off its centre line, the earlier one 2.
TEST_F(EarlierGridBars, SpreadTheCentrePanelOfAValanceByTheirOwnDivisors) {
  Row slider = window("3132");
  setGrids(slider, "VA", {2, 0, 0, 0}, "CP");
  const auto customBars = [&] {
    earlier_drawing::Surface surface(screen());
    earlier_drawing::drawIGUCustomGrids(surface, liveStateOf(live(slider, screen()), slider), colours);
    return barsIn(surface.drawing());
  };
  slider.set(fhorgl1, 24);
  const EndsList hanging{level(1445, 850, 1150), plumb(1000, 1750, 1445), plumb(1148, 1750, 1445)};
  EXPECT_THAT(barsIn(earlier(slider)), UnorderedElementsAreArray(hanging));
  EXPECT_THAT(customBars(), UnorderedElementsAreArray({level(1445, 850, 1150), plumb(950.5, 1750, 1445),
                                                       plumb(1049.5, 1750, 1445)}));
  shot("earlier_valance_beside_live", earlier(slider), live(slider, screen()));
  slider.set(fhorgl1, 30);
  EXPECT_THAT(barsIn(earlier(slider)),
              UnorderedElementsAreArray(
                  {level(1445, 850, 1150), plumb(950.6667, 1750, 1445), plumb(1049.3333, 1750, 1445)}));
  EXPECT_THAT(customBars(), UnorderedElementsAreArray({level(1445, 850, 1150), plumb(950.5, 1750, 1445),
                                                       plumb(1049.5, 1750, 1445)}));
}

// A sub-frame of 400 to 1600 inside a main frame of 250 to 1750, drawn with a pen of 1 pixel.
TEST_F(EarlierGridBars, OfTheCustomGlassRoutineKeepOffASubFrameAndHangFromTheMainFrame) {
  Row line = window("NMULL", 50, 50);
  Row unit = addUnit(order, line, {"3010", 40, 40});
  setGrids(unit, "QA", {2, 0, 0, 0}, "");
  const shapes::Rectangle subFrame{{400, 400}, {1600, 1600}, {kColours.frame, 1}, {}};
  earlier_drawing::LiveGridState state{.pFrameObj = subFrame,
                                       .mainFrame = {{250, 250}, {1750, 1750}, {kColours.frame, 5}, {}},
                                       .sashPen = 3,
                                       .framePen = 5,
                                       .scale = 30,
                                       .rows = {line, unit}};
  const auto barsOf = [&](const earlier_drawing::LiveGridState& given) {
    earlier_drawing::Surface surface(screen());
    earlier_drawing::drawIGUCustomGrids(surface, given, colours);
    return barsIn(surface.drawing());
  };
  EXPECT_EQ(barsOf(state), (EndsList{plumb(1479.2, 1600, 400), plumb(520.8, 1600, 400)}));

  setGrids(unit, "VA", {1, 0, 0, 0}, "");
  EXPECT_EQ(barsOf(state), (EndsList{plumb(1000, 1600, 1445), level(1445, 400, 1600)}));
  line.set(fmodelno, "3421T");
  EXPECT_EQ(barsOf(state), (EndsList{plumb(1000, 1600, 1295), level(1295, 400, 1600)}));

  // A line with sub-units gets bars of its own here, and none from the earlier class.
  setGrids(line, "QA", {2, 0, 0, 0}, "");
  line.set(forientn, "P");
  line.set(fglass, 1);
  line.set(fmodelno, "NMULL");
  state.rows = line;
  EXPECT_EQ(barsOf(state), (EndsList{plumb(1479.5, 1600, 400), plumb(520.5, 1600, 400)}));
  EXPECT_TRUE(barsIn(earlier(line)).empty());
}

TEST_F(EarlierGridBars, OfTheCustomGlassRoutineLeaveTheGridColourOfAGlassUnitBehind) {
  Row glass = window("IGU");
  setGrids(glass, "SD", {1, 0, 0, 0}, "");
  glass.set(fgridclr, "wh");
  const auto drawOnce = [&] {
    earlier_drawing::Surface surface(screen());
    earlier_drawing::drawIGUCustomGrids(surface, liveStateOf(live(glass, screen()), glass), colours);
    return surface.drawing();
  };
  EXPECT_EQ(barsIn(drawOnce()).size(), 1u);
  EXPECT_EQ(colours.frame, "RGB(248,248,255)");
  EXPECT_EQ(linesIn(drawOnce(), {{248, 248, 255}, 1}).size(), 1u);

  // A code names a colour only whole: a part of one is any other code, which keeps the frame colour.
  for (const char* code : {"H", "O", "L", "A", "K", "W"}) {
    colours.frame = "RGB(10,20,30)";
    glass.set(fgridclr, code);
    drawOnce();
    EXPECT_EQ(colours.frame, "RGB(10,20,30)") << code;
  }
  glass.set(fgridclr, "bz");
  drawOnce();
  EXPECT_EQ(colours.frame, "RGB(75,46,46)");

  Row picture = window("3010");
  setGrids(picture, "SD", {1, 0, 0, 0}, "");
  colours.frame = "RGB(10,20,30)";
  earlier_drawing::Surface surface(screen());
  earlier_drawing::drawIGUCustomGrids(surface, liveStateOf(live(picture, screen()), picture), colours);
  EXPECT_EQ(colours.frame, "RGB(10,20,30)");
}

// A Queen Anne pair is drawn from the face that the bar pairs name first: the frame's top before the meeting
// rail in a top sash, the frame's right side before the sash line in a right part. Each bar goes to the back
// as it is drawn, so the one drawn last stands first in the drawing.
TEST_F(EarlierGridBars, OfAQueenAnnePairStackFromTheFaceNamedFirst) {
  Row hung = window("3221");
  setGrids(hung, "QA", {0, 2, 0, 0}, "");
  EXPECT_THAT(barsIn(earlier(hung)), testing::ElementsAre(level(822), level(1627.5)));
  Row slider = window("3121");
  setGrids(slider, "QA", {0, 0, 2, 0}, "RP");
  EXPECT_THAT(barsIn(earlier(slider)), testing::ElementsAre(rise(1272), rise(1627.5)));
}

// The parts of a side-by-side unit draw their vertical bars from the frame's bottom up to its top, where a
// picture, a sash of an over/under unit and a valance draw theirs from the top down.
TEST_F(EarlierGridBars, OfASideBySidePartRiseFromTheFrameBottom) {
  Row slider = window("3121");
  setGrids(slider, "SD", {1, 0, 2, 0}, "LR");
  EXPECT_THAT(barsIn(earlier(slider)), UnorderedElementsAreArray(EndsList{
                                           plumb(700.25, 250, 1750),
                                           plumb(1350.5, 250, 1750),
                                           plumb(1549, 250, 1750),
                                       }));
  setGrids(slider, "QA", {2, 0, 0, 0}, "LP");
  EXPECT_THAT(barsIn(earlier(slider)),
              UnorderedElementsAreArray(EndsList{plumb(372.5, 250, 1750), plumb(1028, 250, 1750)}));
}

}  // namespace
}  // namespace rvde
