#include "earlier_desk.h"

namespace rvde {
namespace {

using EarlierTbars = EarlierDesk;

// 60 by 40 inches at 25 units an inch: the frame runs from 250 to 1750 across and from 500 to 1500 up. On a
// screen of 2000 pixels half the frame's pen and half the T-bar's are 2.5 units each.
class TbarDesk : public EarlierTbars {
 protected:
  Row tbarLine(std::string_view order) {
    Row line = window("3020", 60, 40);
    line.set(ftbar, true);
    line.set(ftbarord, order);
    line.set(fgrid, "N");
    return line;
  }

  EndsList tbarsIn(const Drawing& drawing) { return linesIn(drawing, {kColours.frame, 5}); }
};

TEST_F(TbarDesk, DrawsTheTbarsAtTheRunningSumOfThePanels) {
  Row line = tbarLine("V2");
  panel(line, 20);
  panel(line, 30);
  panel(line, 999);
  const Drawing drawing = earlier(line);
  EXPECT_EQ(tbarsIn(drawing), (EndsList{{750, 500, 750, 1500}, {1500, 500, 1500, 1500}}));
  EXPECT_EQ(linesIn(drawing, {kColours.accent, 1}).size(), 3u);

  Row stacked = tbarLine("H1");
  panel(stacked, 10);
  panel(stacked, 30);
  EXPECT_EQ(tbarsIn(earlier(stacked)), (EndsList{{250, 1250, 1750, 1250}}));
}

TEST_F(TbarDesk, KeepsTheBareFrameWithoutPanelsOrACount) {
  for (const std::string_view order : {"V2", "V0", "VX", "V"}) {
    Row line = tbarLine(order);
    if (order != "V2") panel(line, 20);
    EXPECT_TRUE(tbarsIn(earlier(line)).empty()) << order;
    EXPECT_EQ(all<shapes::Rectangle>(earlier(line)).size(), 2u);
  }

  // Only the panels that have rows get their T-bars.
  Row line = tbarLine("V3");
  panel(line, 20);
  EXPECT_EQ(tbarsIn(earlier(line)), (EndsList{{750, 500, 750, 1500}}));
}

TEST_F(TbarDesk, FillsEachPanelWithItsOwnBars) {
  Row line = tbarLine("V2");
  line.set(fgrid, "C");
  panel(line, 20, "C", "SD", 1, 1);
  panel(line, 30, "S", "QA", 3, 0);
  panel(line, 10, "F", "SD", 1, 1);
  EXPECT_THAT(barsIn(earlier(line)), testing::UnorderedElementsAreArray(EndsList{
                                         {500, 1500, 500, 500},
                                         {250, 1000, 750, 1000},
                                         {852.5, 1500, 852.5, 500},
                                         {1397.5, 1500, 1397.5, 500},
                                     }));

  shot("earlier_tbars_beside_live", earlier(line), live(line, screen()));

  // A flush fin widens the frame's pen to 8: bars keep 4 units off it and 2.5 off a T-bar.
  line.set(fsflange, "T");
  EXPECT_EQ(barsIn(earlier(line)).at(3), (Ends{500.75, 1500, 500.75, 500}));
}

TEST_F(TbarDesk, PairsQueenAnneBarsFromTheSectionsOfStackedPanels) {
  Row line = tbarLine("H1");
  panel(line, 20, "P", "PR", 2, 2);
  panel(line, 20, "N", "SD", 1, 1);
  EXPECT_THAT(barsIn(earlier(line)), testing::UnorderedElementsAreArray(EndsList{
                                         {352.5, 1500, 352.5, 1000},
                                         {1647.5, 1500, 1647.5, 1000},
                                         {250, 1102.5, 1750, 1102.5},
                                         {250, 1397.5, 1750, 1397.5},
                                     }));
}

}  // namespace
}  // namespace rvde
