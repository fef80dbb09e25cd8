#include "drawing_desk.h"

namespace rvde {
namespace {

using GridPatterns = DrawingDesk;
using testing::UnorderedElementsAreArray;

Ends plumb(double x, double bottom = 250, double top = 1750) {
  return {x, bottom, x, top};
}

Ends level(double y, double left = 250, double right = 1750) {
  return {left, y, right, y};
}

// The meeting rail is at 700. A slider's line is at 1150; the three-lite window's are at 850 and 1150, and
// the door's at 550, 1000 and 1450.
TEST_F(GridPatterns, CrossEachGlassAreaWithThePattern) {
  struct Case {
    std::string model;
    std::string pattern;
    std::array<int, 4> counts;
    std::string placement;
    EndsList bars;
  };
  const Case cases[] = {
      {"3010", "SD", {3, 1, 9, 9}, "PT", {plumb(626.25), plumb(1000), plumb(1373.75), level(1000)}},
      {"3010", "", {3, 1, 0, 0}, "PT", {}},
      {"3221", "SD", {1, 1, 0, 1}, "", {plumb(1000, 700), level(1224.5), level(475.5)}},
      {"3121", "SD", {9, 9, 1, 1}, "RP", {plumb(1449.5), level(1000, 1150)}},
      {"3121", "SD", {1, 1, 1, 1}, "", {}},
      {"3121", "SD", {1, 1, 1, 1}, "CP", {}},
      {"3132", "SD", {0, 1, 1, 0}, "CS", {plumb(550.5), plumb(1449.5), level(1000, 850, 1150)}},
      {"3842", "SD", {1, 0, 1, 0}, "SP", {plumb(400.5), plumb(1599.5), plumb(775), plumb(1225)}},
      {"3010", "VA", {1, 9, 0, 0}, "PT", {level(1445), plumb(1000, 1445)}},
      {"3221", "DV", {1, 0, 9, 9}, "", {level(1445), level(1595), plumb(1000, 1445)}},
      {"3842",
       "VA",
       {0, 0, 2, 0},
       "SA",
       {level(1445, 550, 1000), level(1445, 1000, 1450), plumb(775, 1445), plumb(998.5, 1445),
        plumb(1225, 1445), plumb(1448.5, 1445)}},
      {"3121", "2V", {1, 0, 9, 0}, "RP", {level(1000, 1150), level(1373.75, 1150), plumb(1449.5, 1000)}},
      {"3221", "4V", {2, 0, 9, 9}, "", {level(1486), plumb(1000, 1486), plumb(1747.5, 1486)}},
      {"3842", "2V", {1, 1, 1, 1}, "SP", {}},
      {"3010",
       "DQ",
       {4, 3, 0, 0},
       "PT",
       {plumb(372.5), plumb(432.5), plumb(1627.5), plumb(1567.5), level(372.5), level(1627.5)}},
      {"3221", "QA", {0, 2, 0, 1}, "", {level(1627.5), level(821.5)}},
      {"3221", "PR", {0, 1, 0, 1}, "", {level(1627.5), level(372.5)}},
      {"3132", "DP", {2, 0, 2, 0}, "CS", {plumb(372.5), plumb(432.5), plumb(1627.5), plumb(1567.5)}},
  };
  for (const Case& given : cases) {
    const Row line = window(given.model);
    setGrids(line, given.pattern, given.counts, given.placement);
    EXPECT_THAT(linesIn(draw(line), kBar), UnorderedElementsAreArray(given.bars))
        << given.model << " " << given.pattern << " " << given.placement;
  }
}

// The door's sash lines are at 550, 1000 and 1450: each operating sash spans one gap.
TEST_F(GridPatterns, OfTheTwoDoorSashesAreDrawnPassByPass) {
  Row door = window("3842");
  setGrids(door, "SD", {1, 0, 1, 1}, "SP");
  EXPECT_EQ(linesIn(draw(door), kBar), (EndsList{plumb(400.5), plumb(1599.5), plumb(775), plumb(1225),
                                                 level(1000, 550, 1000), level(1000, 1000, 1450)}));
  setGrids(door, "VA", {0, 0, 2, 0}, "SA");
  EXPECT_EQ(linesIn(draw(door), kBar),
            (EndsList{level(1445, 550, 1000), level(1445, 1000, 1450), plumb(775, 1445), plumb(998.5, 1445),
                      plumb(1225, 1445), plumb(1448.5, 1445)}));
}

// A queen anne sets its bars 4 inches (120 units) in from the inner faces of the sash lines at 550, 1000
// and 1450, and from the frame's at top and bottom: both sashes' plumb bars come first, then both sashes'
// level bars, whichever bar of a pair is drawn first.
TEST_F(GridPatterns, OfAQueenAnneOnTheTwoDoorSashesRunUpBothSashesBeforeAcrossThem) {
  Row door = window("3842");
  setGrids(door, "QA", {0, 0, 2, 2}, "SA");
  const EndsList bars = linesIn(draw(door), kBar);
  EXPECT_THAT(bars, UnorderedElementsAreArray({plumb(671.5), plumb(878.5), plumb(1121.5), plumb(1328.5),
                                               level(372.5, 550, 1000), level(1627.5, 550, 1000),
                                               level(372.5, 1000, 1450), level(1627.5, 1000, 1450)}));

  std::vector<std::string> order;
  for (const Ends& bar : bars) {
    const bool isPlumb = bar[0] == bar[2];
    order.push_back(std::string(isPlumb ? "plumb" : "level") + (bar[0] < 1000 ? " left" : " right"));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"plumb left", "plumb left", "plumb right", "plumb right",
                                             "level left", "level left", "level right", "level right"}));
}

// Of a queen anne's pair, the bar off the frame comes first; the level pairs of a lite beside another start
// at the sill. The right lite of the slider lies between the sash line at 1150 and the frame.
TEST_F(GridPatterns, OfAQueenAnnePairStartAtTheFrame) {
  Row hung = window("3221");
  setGrids(hung, "QA", {0, 2, 0, 2}, "");
  EXPECT_EQ(linesIn(draw(hung), kBar), (EndsList{level(1627.5), level(821.5), level(372.5), level(578.5)}));

  Row slider = window("3121");
  setGrids(slider, "QA", {0, 0, 2, 2}, "RP");
  EXPECT_EQ(linesIn(draw(slider), kBar),
            (EndsList{plumb(1627.5), plumb(1271.5), level(372.5, 1150), level(1627.5, 1150)}));
}

TEST_F(GridPatterns, LieBehindTheFrameAndNeedAGridType) {
  Row line = window("3010");
  setGrids(line, "SD", {1, 0, 0, 0}, "PT");
  EXPECT_TRUE(std::holds_alternative<shapes::Line>(draw(line).shapes.front()));
  for (const char* type : {"N", "", "d"}) {
    line.set(fgrid, type);
    EXPECT_TRUE(linesIn(draw(line), kBar).empty()) << type;
  }
}

TEST_F(GridPatterns, OfAGlassUnitTakeItsOwnNotchesAndColour) {
  Row glass = window("IGU");
  const auto barsOf = [&](std::string_view pattern, std::array<int, 4> counts, std::string_view notches) {
    setGrids(glass, pattern, counts, "CM");
    glass.set(fgnotch, notches);
    return linesIn(draw(glass), {{248, 248, 255}, 1});
  };
  glass.set(fgridclr, "wh");
  EXPECT_EQ(barsOf("SD", {3, 1}, "V=10.0000;;40\rH=5"),
            (EndsList{plumb(550.5), plumb(1000), plumb(1450.5), level(1600)}));
  EXPECT_EQ(barsOf("DV", {1, 2}, "V=10\rH=6;12"), (EndsList{level(1565), level(1390), plumb(550, 1390)}));
  EXPECT_EQ(barsOf("QA", {2, 2}, "V=3.5;20.25\rH=2"),
            (EndsList{plumb(355), plumb(857.5), level(1690), level(370.5)}));
  EXPECT_EQ(linesIn(drawWindow(order.tables(), glass, DrawingStyle::inPrint()), {kBlack, 1}).size(), 4u);
}

}  // namespace
}  // namespace rvde
