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
  desk.form.linePage().remove({"optFfoam"});
  line.set(faccy, "--H ");
  matchfoamtodecor(desk.form);
  EXPECT_EQ(line[ffoam], "M");
}

}  // namespace
}  // namespace rvde
