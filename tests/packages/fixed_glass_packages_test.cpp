/*
 * Posts fixed glass packages to lines of a small order and checks the fields they leave behind. A
 * test adds a line, sets the glass, tempering or screen it starts with, posts an action such as
 * "P1N_PACKAGE", and reads the same row again. Rows act as handles to one record: a posting made
 * through a copy shows in the caller's row, and posting a mull also shows in the row of its unit.
 * Header and last-chosen values belong to the whole order, so within a test the order of postings
 * matters.
 */
#include <gmock/gmock.h>

#include "packages/account_option_defaults.h"
#include "packages/package_posting.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class FixedGlass : public testing::Test {
 protected:
  Row post(Row line, std::string_view action, bool first = true) {
    // Written before every posting, so a value left by an earlier one cannot carry over.
    order.currentLine().ginitialpackageselection = first;
    postspecialglasspackage(order, line, action);
    return line;
  }

  /// A window of two lites with the glass of another package.
  Row line(std::string model) {
    Row row = desk.addLine(order, {std::move(model)});
    row.set(fglass, 2);
    row.set(flowe, "270N");
    row.set(fglassty1, "CL");
    row.set(fglassty2, "CL");
    return row;
  }

  // Must stay above the order, whose initializer calls it; members are built in the order they are
  // declared.
  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(FixedGlass, P1nTripleGlazesByTheDepthOfTheFrame) {
  // Only the first pair spells out its type. The other two are converted to it, so 0.875 and 1.0
  // become Decimal as well.
  for (const auto& [model, thickness] :
       {std::pair{"3121", Decimal(0.8125)}, {"3310T", 0.875}, {"3821", 1.0}}) {
    const Row posted = post(line(model), "P1N_PACKAGE");
    EXPECT_EQ(posted[flowe], "P1N") << model;
    EXPECT_EQ(posted[fig_lites], 3) << model;
    EXPECT_EQ(posted[fgloa1], thickness) << model;
    EXPECT_EQ(posted[fglstr], "31") << model;
  }
  // Valtis glass becomes clear, on a second lite that the row does not have too.
  Row valtis = line("3010");
  valtis.set(fglass, 1);
  valtis.set(fglassty1, "81");
  valtis.set(fglassty2, "87");
  post(valtis, "P1N_PACKAGE");
  EXPECT_EQ(valtis[fglassty1] + valtis[fglassty2], "CLCL");
}

TEST_F(FixedGlass, P1nTellsTheLinesFilmFromItsUnits) {
  // The two sources disagree on purpose: the option default says "T", the last choice false. The
  // mull must end true and its unit false, so a posting that treated both alike would fail one of
  // the checks.
  order.group<OptionDefaults>().goptiondefaults = {{"fpreserve", "T"}};
  order.lastChosen().set("fpreserve", false);
  Row mull = desk.addLine(order, {"NMULL"});
  const Row unit = desk.addUnit(order, mull, {"3121"});
  post(mull, "P1N_PACKAGE");
  EXPECT_TRUE(mull[fpreserve]);
  EXPECT_FALSE(unit[fpreserve]);
  EXPECT_EQ(unit[fpackname], "P1N");
  EXPECT_TRUE(unit[fargon]);
}

TEST_F(FixedGlass, AThinTemperedLiteGlazesP1nDual) {
  Row tempered = line("3121");
  // An untempered 3121 gets three lites at 0.8125. With the first lite tempered and typed "P5",
  // the same action ends at 0.75 with fig_lites 0, keeps "P5" and the 270N coating, and puts the
  // Valtis glass on the other lite.
  tempered.set(fgloa1, 0.8125);
  tempered.set(fgltmprd1, true);
  tempered.set(fglassty1, "P5");
  post(tempered, "P1N_PACKAGE");
  EXPECT_EQ(tempered[fig_lites], 0);
  EXPECT_EQ(tempered[flowe], "270N");
  EXPECT_EQ(tempered[fglassty1], "P5");
  EXPECT_EQ(tempered[fglassty2] + tempered[fgldesc2], "87VALTIS");
  EXPECT_EQ(tempered[fglstr1], "31");
  EXPECT_EQ(tempered[fgloa1], 0.75);

  // Without a glass type on the tempered lite only the thickness and the lites' own values go back.
  Row untyped = line("3121");
  untyped.set(flowe, "P1N");
  untyped.set(fig_lites, 3);
  untyped.set(fgloa2, 0.8125);
  // Here the second lite is the tempered one and its type is blank, so the line stays P1N with
  // three lites, and the "30" on the first lite is cleared.
  untyped.set(fgltmprd2, true);
  untyped.setBlank(fglassty2);
  untyped.set(fglstr1, "30");
  post(untyped, "P1N_PACKAGE");
  EXPECT_EQ(untyped[flowe], "P1N");
  EXPECT_EQ(untyped[fig_lites], 3);
  EXPECT_EQ(untyped[fgloa1], 0.8125);
  EXPECT_EQ(untyped[fglstr1], "");
}

TEST_F(FixedGlass, TheDualGlazedFormsKeepAThinTemperedLite) {
  // The second lite starts as "GC" in every case. P1N_ALTERNATE leaves it beside "CL" but turns it
  // to "87" beside "81", while i81E_PACKAGE makes it "81" even beside "CL". The line's strength
  // varies with the action; the tempered lite's own is "31" throughout.
  const struct {
    const char *action, *firstGlass, *coating, *second, *strength;
  } cases[] = {
      {"P1N_ALTERNATE", "CL", "270", "GC", "30"},
      {"P1N_ALTERNATE", "81", "270", "87", "30"},
      {"i81E_PACKAGE", "CL", "366N", "81", "22"},
  };
  for (const auto& [action, firstGlass, coating, second, strength] : cases) {
    SCOPED_TRACE(std::string(action) + " " + firstGlass);
    Row row = line("3121");
    row.set(fgltmprd1, true);
    row.set(fglassty1, firstGlass);
    row.set(fglassty2, "GC");
    post(row, action);
    EXPECT_EQ(row[flowe], coating);
    EXPECT_EQ(row[fglassty2], second);
    EXPECT_EQ(row[fglstr], strength);
    EXPECT_EQ(row[fglstr1], "31");
    EXPECT_TRUE(row[fargon]);
  }
}

TEST_F(FixedGlass, R4IsValtisWithFoamAndAFixedGlassScreen) {
  Row single = line("3010");
  // Even with one lite and a blank second type, the second lite's fields receive the Valtis glass.
  single.set(fglass, 1);
  single.setBlank(fglassty2);
  post(single, "R4_PACKAGE");
  EXPECT_EQ(single[fglassty2] + single[fgldesc2], "81VALTIS");
  EXPECT_EQ(single[ffoam], "N");
  EXPECT_EQ(single[fglstr], "30");

  const Row door = post(line("3821"), "R4_PACKAGE");
  EXPECT_EQ(door[ffoam], "N");
  EXPECT_EQ(door[fgloa1], 1.0);
  EXPECT_EQ(door[fscreen] + door[fscreensiz], "HH");

  EXPECT_EQ(post(line("4121"), "R4_PACKAGE")[fscreen], "Y");
  // The dealer number applies to the whole order, so the 4121 line that expects screen "Y" has to
  // be posted before this. The same model then gets "R" with size "H".
  order.header().set(fdealerno, "ASHMEDOW");
  const Row ashmedow = post(line("4121"), "R4_PACKAGE");
  EXPECT_EQ(ashmedow[fscreen] + ashmedow[fscreensiz], "RH");
  EXPECT_EQ(ashmedow[ffoam], "M");
  EXPECT_EQ(ashmedow[fglstr], "22");
}

// A glass type is tested as the field holds it, padded to its width: a one-character "8" or "1" reads "8 "
// or "1 ", which is no piece of "81", so R4 gives it its Valtis glass as it does any other type.
TEST_F(FixedGlass, R4GivesValtis81ToAOneCharacterGlassType) {
  Row row = line("3121");
  row.set(fglassty1, "8");
  row.set(fglassty2, "1");
  post(row, "R4_PACKAGE");
  EXPECT_EQ(row[fglassty1] + row[fgldesc1], "81VALTIS");
  EXPECT_EQ(row[fglassty2] + row[fgldesc2], "81VALTIS");
}

TEST_F(FixedGlass, NpIsFor1000LinesAnd3000Doors) {
  // A 3121 line is refused, which must leave this flag set. The door posted next clears it, so the
  // check for true has to come first.
  order.header().set(fnopresv, true);
  EXPECT_EQ(post(line("3121"), "NP_PACKAGE")[fpackname], "");
  EXPECT_TRUE(order.header()[fnopresv]);

  Row door = line("3821");
  door.setBlank(fglassty2);
  door.set(fglassty1, "87");
  post(door, "NP_PACKAGE");
  EXPECT_EQ(door[fpackname], "NP");
  EXPECT_EQ(door[flowe], "270");
  EXPECT_EQ(door[fgloa1], 0.75);
  EXPECT_EQ(door[fglassty1], "87");
  EXPECT_EQ(door[fglassty2] + door[fgldesc2], "CLCLEAR");
  EXPECT_EQ(door[flcktyp] + door[flckclr] + door[fscreen] + door[fscreensiz], "CM1CORH");
  EXPECT_FALSE(order.header()[fnopresv]);

  Row fixed = line("1121");
  fixed.set(foperate, 9);
  // Set beforehand so that the empty result proves the posting clears a screen, not merely that it
  // adds none.
  fixed.set(fscreen, "R");
  post(fixed, "NP_PACKAGE");
  EXPECT_EQ(fixed[flcktyp] + fixed[fscreen], "");
}

TEST_F(FixedGlass, Ss1FoamsTheLineAndItsUnitsApart) {
  Row mull = desk.addLine(order, {"NMULL"});
  const Row unit = desk.addUnit(order, mull, {"3121"});
  // A second handle to the unit's record, needed because the first is const. The "GC" set through
  // it is what the unit must still hold after the posting.
  Row kept = unit;
  kept.set(fglassty1, "GC");
  post(mull, "SS1_PACKAGE");
  EXPECT_EQ(mull[ffoam], "M");
  EXPECT_EQ(unit[ffoam], "T");
  EXPECT_EQ(unit[flowe], "SS1");
  EXPECT_EQ(unit[fglassty1], "GC");
  // The line's foam is remembered as the last choice, not the "T" given to the unit.
  EXPECT_EQ(order.lastChosen().text("ffoam"), "M");

  Workstation plant(sample::Kind::Plant);
  OpenOrder& plantOrder = plant.newOrder(OrderKind::WorkOrder);
  Row foamed = plant.addLine(plantOrder, {"3821"});
  foamed.set(ffoam, "F");
  // The fixture's post() works on its own order, so the flag for this one is set by hand. With it
  // false, the foam "F" already on the line survives the posting.
  plantOrder.currentLine().ginitialpackageselection = false;
  postspecialglasspackage(plantOrder, foamed, "SS1_PACKAGE");
  EXPECT_EQ(foamed[ffoam], "F");
  EXPECT_EQ(foamed[fglstr], "22");
}

}  // namespace
}  // namespace rvde
