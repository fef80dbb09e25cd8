#include "option_controls/frame/foam_and_stiffener.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

TEST(FoamAndDecor, AWoodInteriorHoldsTheFoamUntilItGoes) {
  OptionDesk desk;
  Row line = desk.enter();
  const auto chooseDecor = [&](const char* decor) {
    line.set(faccy, decor);
    matchfoamtodecor(desk.form);
  };
  desk.pick("optFfoam", "M");
  chooseDecor("--CH");
  EXPECT_FALSE(desk.prompt("optFfoam").isEnabled());
  chooseDecor("----");
  EXPECT_TRUE(desk.prompt("optFfoam").isEnabled());

  // Without a prompt, only the wood kept the foam.
  desk.form.linePage().remove({"optFfoam"});
  chooseDecor("--CH");
  EXPECT_EQ(line[ffoam], "M");
  chooseDecor("----");
  EXPECT_EQ(line[ffoam], "F");
}

// The wood-grain codes are codes of a list, in either case: a lower-case oak interior holds the foam too.
TEST(FoamAndDecor, AWoodInteriorInLowerCaseHoldsTheFoamAsWell) {
  OptionDesk desk;
  Row line = desk.enter();
  desk.pick("optFfoam", "M");
  line.set(faccy, "--lo");
  matchfoamtodecor(desk.form);
  EXPECT_FALSE(desk.prompt("optFfoam").isEnabled());

  desk.form.linePage().remove({"optFfoam"});
  line.set(faccy, "--ma");
  matchfoamtodecor(desk.form);
  EXPECT_EQ(line[ffoam], "M");
}

// A wood laminate is an interior code that occurs within "LO CH MA", as the decor field holds it in its
// third and fourth places: "H " stands there, after the H of CH, so without a prompt the foam stays.
TEST(FoamAndDecor, AnInteriorThatOccursAmongTheWoodCodesKeepsTheFoam) {
  OptionDesk desk;
  Row line = desk.enter();
  desk.pick("optFfoam", "M");
  line.set(faccy, "--H ");
  matchfoamtodecor(desk.form);
  EXPECT_FALSE(desk.prompt("optFfoam").isEnabled()) << "with the prompt, the match takes it out of reach";
  EXPECT_EQ(line[ffoam], "M");

  desk.form.linePage().remove({"optFfoam"});
  matchfoamtodecor(desk.form);
  EXPECT_EQ(line[ffoam], "M");
}

// The foam list itself locks only on the three wood-grain codes, in either case; "H " is none of them.
TEST(FoamAndDecor, TheFoamListLocksOnlyOnAWoodCodeItself) {
  OptionDesk desk;
  Row line = desk.enter();
  desk.pick("optFfoam", "M");
  const auto lockedWith = [&](const char* decor) {
    line.set(faccy, decor);
    desk.form.linePage().init({"optFfoam"});
    return desk.prompt("optFfoam").locked;
  };
  EXPECT_FALSE(lockedWith("--H "));
  EXPECT_TRUE(lockedWith("--ch"));
  EXPECT_FALSE(lockedWith("--CX"));
}

}  // namespace
}  // namespace rvde
