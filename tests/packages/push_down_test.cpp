/*
 * Builds a mull with three units and checks which of its options comupdateedit hands down and
 * which ones a unit's kind keeps out. The fixture loads the mull with options first, so each test
 * changes little before it runs the update and reads the units.
 */
#include "packages/push_down.h"

#include <gmock/gmock.h>

#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class PushDown : public testing::Test {
 protected:
  PushDown() {
    // The rows declared below already exist when this body runs. The blank foam lets the test see
    // the update fill in F on the mull itself.
    mull.setBlank(ffoam);
    mull.set(fcolor, "AD");
    mull.set(flowe, "452N");
    mull.set(fargon, true);
    mull.set(fbreather, true);
    mull.set(fscreenclr, "BK");
    mull.set(fglovride1, "TS");
    mull.set(fglstr, "30");
    mull.set(faccy, "NONOJCHAN");
    mull.set(fsflange, "S");
    mull.set(frfin, "T");
    // Added as a 3010 and then renumbered, this unit is treated as a door panel by its model
    // number.
    door.set(fmodelno, "6810");
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Row mull = desk.addLine(order, {"N7MULL", 96, 48});
  Row fixed = desk.addUnit(order, mull, {"3010", 32, 48});
  Row slider = desk.addUnit(order, mull, {"3121", 32, 48});
  Row door = desk.addUnit(order, mull, {"3010", 32, 48});
};

TEST_F(PushDown, UnitsTakeTheLinesSharedOptionsAsTheirKindAllows) {
  comupdateedit(order, mull);
  EXPECT_EQ(mull[ffoam], "F");
  for (const Row& unit : {fixed, slider, door}) {
    SCOPED_TRACE(unit[fmodelno]);
    EXPECT_EQ(unit[ffoam], "F");
    EXPECT_EQ(unit[fcolor], "AD");
    EXPECT_EQ(unit[flowe], "452N");
    EXPECT_TRUE(unit[fargon]);
    EXPECT_TRUE(unit[fbreather]);
    EXPECT_EQ(unit[fglovride1], "TS");
    EXPECT_EQ(unit[faccy], "NONOJCHAN");
    EXPECT_EQ(unit[fsflange], "S");
    EXPECT_EQ(unit[frfin], "T");
  }
  // A fixed unit has no screen; one lite has no second override; a door panel keeps its own strength.
  EXPECT_EQ(fixed[fscreenclr], "");
  EXPECT_EQ(slider[fscreenclr], "BK");
  EXPECT_EQ(fixed[fglovride2], "");
  EXPECT_EQ(slider[fglovride2], "TS");
  EXPECT_EQ(slider[fglstr], "30");
  EXPECT_NE(door[fglstr], "30");
}

TEST_F(PushDown, OnlyAMulledLineHandsDownItsTrimAndOnlyAGivenStrengthIsPushed) {
  // With this count the accessory and flange stay on the mull.
  mull.set(fwindows, 3);
  mull.setBlank(fglstr);
  slider.set(fglstr, "22");
  comupdateedit(order, mull);
  EXPECT_EQ(slider[faccy], "");
  EXPECT_EQ(slider[fsflange], "");
  EXPECT_EQ(slider[fglstr], "22");

  mull.set(fglstr, "30");
  // Here even a given strength is held back, so the slider keeps its 22.
  mull.set(fwindows, 1);
  comupdateedit(order, mull);
  EXPECT_EQ(slider[fglstr], "22");
}

}  // namespace
}  // namespace rvde
