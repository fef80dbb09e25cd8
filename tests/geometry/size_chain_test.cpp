/*
 * Takes sample windows from a rough opening through net frame, sashes, glass, screen and grid
 * bars, and checks the figures at the far end of that chain. A test enters a line on the fixture's
 * order, calls runChain and reads the results from the same row, so the row itself carries the
 * state from step to step. A second run starts from what the first one left there.
 */
#include "geometry/size_chain.h"

#include <gmock/gmock.h>

#include "geometry/frame_sizes.h"
#include "geometry/grid_bars.h"
#include "geometry/grid_notches.h"
#include "geometry/test_rows.h"

namespace rvde {
namespace {

using testing::_;
using testing::ElementsAre;

class SizeChain : public testing::Test {
 protected:
  Row entered(const SampleWindow& window, const char* placement = "LR") {
    return filled(
        desk.addLine(order, window),
        {{fscreen, "F"}, {fventopn, "R"}, {fgrid, "F"}, {fgridpattn, "SD"}, {fsashgrid, placement}});
  }

  // The net frame has to be there before updateaddmullitem sizes what sits inside it, and the bars
  // come last because they divide finished lites.
  void runChain(Row& line) {
    commfsizes(desk.session, line, "1 ");
    updateaddmullitem(order.tables(), order.header(), line);
    comcalcgrids(line);
  }

  static Sizes cutSizesOf(const Row& unit) {
    return sizesOf(unit, {fhorsash1, fversash1, fhorsash2, fversash2, fhorgl1, fvergl1, fhorgl2, fvergl2,
                          fhorscrn, fverscrn});
  }

  static std::vector<std::string> panesOf(const Row& unit) {
    return {unit[fglselecta], unit[fglseleca1], unit[fglselect1],
            unit[fglselectb], unit[fglselecb1], unit[fglselect2]};
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(SizeChain, TakesARoughOpeningToEveryCutSize) {
  const struct {
    SampleWindow window;
    const char* placement;
    Sizes sizes;
    Sizes bars;
    const char* outerPane;
  } cases[] = {
      {{"3010", 36, 48}, "PT", {34, 46, 0, 0, 33, 45, 0, 0, 0, 0}, {2, 3, 0, 0}, "30-270N"},
      {{"3121", 48, 36}, "LR", {23, 34, 23.5, 33, 21, 33, 21, 30.5, 23, 32.75}, {1, 2, 1, 2}, "30-270N"},
      {{"3221", 36, 60}, "TB", {34, 29, 33, 29.5, 33, 27, 30.5, 27, 32.75, 29}, {2, 1, 2, 1}, "30-270N"},
      {{"3821", 72, 80}, "LR", {35.5, 77, 35.5, 77, 30, 71.5, 30, 71.5, 35.5, 77}, {2, 6, 2, 6}, "31-270N"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.window.model);
    Row line = entered(test.window, test.placement);
    // The copy is run first and the line is then still unsized, which shows that copy() gives a
    // row of its own; afterwards both must hold equal figures.
    Row copy = line.copy();
    runChain(copy);
    EXPECT_EQ(line[fhorgl1], 0);
    runChain(line);

    for (const Row& sized : {line, copy}) {
      EXPECT_EQ(cutSizesOf(sized), test.sizes);
      EXPECT_EQ(sizesOf(sized, {fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}), test.bars);
      EXPECT_EQ(sized[fglselecta], test.outerPane);
      EXPECT_EQ(sized[fgloa1], 0.75);
    }
  }
}

TEST_F(SizeChain, ASlidersBarsLineUpAcrossItsLites) {
  // The second lite's glass is 2.5 lower than the first's (30.5 against 33), half of that at each
  // end, so its notches stand 1.25 lower: 11.15625 - 1.25 = 9.90625. The upright bar halves a
  // width of 21 at 10.5.
  Row slider = entered({"3121", 48, 36});
  runChain(slider);
  EXPECT_THAT(getgridnotch(slider, desk.session.reference(kxwin::table).find(kxwin::FMODELNO, "3121")),
              ElementsAre(GridNotches{1, "V=10.5", "H=11.15625;21.8125"},
                          GridNotches{2, "V=10.5", "H=9.90625;20.5625"}));
}

// Each lite is made up with the override that it was given: the one corrected for the panes is seen in full
// at the next run.
TEST_F(SizeChain, ChangingTheNumberOfPanesTakesASecondRun) {
  Row slider = filled(entered({"6121", 48, 36}), {{fig_lites, 3}, {flowe, "2C1N"}});
  runChain(slider);
  EXPECT_EQ(slider[fglovride1] + "/" + slider[fglovride2], "TG/TG");
  EXPECT_THAT(panesOf(slider), ElementsAre(_, _, _, "30-270N", "30-CL", "30-180"));
  // Lite 1 still has the figure of the old make-up; the run below brings it to 1.25.
  EXPECT_EQ(slider[fgloa1], 0.75);
  runChain(slider);
  EXPECT_THAT(panesOf(slider), ElementsAre("30-270N", "30-CL", "30-180", "30-270N", "30-CL", "30-180"));
  EXPECT_EQ(slider[fgloa1], 1.25);

  filled(slider, {{fig_lites, 0}, {flowe, "270N"}});
  runChain(slider);
  EXPECT_EQ(slider[fglovride1] + slider[fglovride2], "");
  EXPECT_THAT(panesOf(slider), ElementsAre("", "", "", "30-270N", "", "30-CL"));
  runChain(slider);
  EXPECT_THAT(panesOf(slider), ElementsAre("30-270N", "", "30-CL", "30-270N", "", "30-CL"));
}

// As a line of its own a 3010 gives up 3 inches of width to its glass (36 to 33); here each unit
// gives up 2.5 (30 to 27.5), while the height loses 3 in both (48 to 45).
TEST_F(SizeChain, AMulledLineSizesEachOfItsUnits) {
  Row mull = filled(entered({"NMULL", 61, 48}), {{forient, "S"}});
  const Row units[] = {desk.addUnit(order, mull, {"3010"}), desk.addUnit(order, mull, {"3010"})};
  runChain(mull);
  for (const Row& unit : units) {
    EXPECT_THAT(sizesOf(unit, {fhormfsize, fhorgl1, fvergl1}), ElementsAre(30, 27.5, 45));
    EXPECT_EQ(unit[fglselect1], "30-CL");
  }
}

}  // namespace
}  // namespace rvde
