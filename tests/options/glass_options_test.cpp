/*
 * Drives the glass prompts of an order line on a simulated desk and checks what each choice leaves
 * behind. A test adds a line, sizes it, writes the fields it needs and then shows it, which fits
 * those fields and fills the lists; picks on the prompts follow. Results are read from the line,
 * the units of a mull, the order's log, the messages told and the choices remembered for the next
 * line. Those remembered choices belong to the order, so an earlier pick or line in a test can
 * change what a later line starts with. Fields written straight to a line reach a list only when
 * it is built again, by showing the line or by init.
 */
#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "option_controls/glass/glass_controls.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using namespace glass;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// GoogleTest builds this fixture anew for each test, so the order, its log and its remembered
// choices never pass from one test to the next. Within a test they persist across lines.
class GlassOptions : public testing::Test {
 protected:
  // Leaves the line sized but not yet shown, so a test can blank or plant fields before show fits
  // them. An empty package also turns fppackage off, so the name and the flag agree.
  Row sized(const SampleWindow& window, std::string_view package = "MR") {
    Row line = desk.addLine(desk.order, window);
    line.set(fpackname, package);
    line.set(fppackage, !package.empty());
    sizeUnit(desk.session, desk.order.header(), line);
    return line;
  }
  // Shortcut for tests that need no fields planted between sizing and showing. With no arguments
  // it takes the default sample window in the package MR.
  Row enter(const SampleWindow& window = {}, std::string_view package = "MR") {
    return desk.show(sized(window, package));
  }

  // Two units of 30 by 36 fill the 60 by 36 line exactly: 2 x 30 = 60. Each unit is sized together
  // with its line, and the line is shown only once both exist, so the form has a page for each of
  // them.
  Row enterMull() {
    Row line = sized({"N7MULL", 60, 36});
    for (int count = 0; count < 2; ++count) {
      sizeUnit(desk.session, desk.order.header(), {line, desk.addUnit(desk.order, line, {"3010", 30, 36})});
    }
    return desk.show(line);
  }

  // Keeps the order of the list, which the ElementsAre checks depend on. The codes are copied, so
  // the result stays valid when a later pick builds the list again.
  std::vector<std::string> codesOf(std::string_view list) const {
    std::vector<std::string> codes;
    for (const Choice& choice : desk.prompt(list).choices) codes.push_back(choice.code);
    return codes;
  }
  // What a prompt shows can differ from the field behind it: after the pick of i84N the coating
  // prompt shows i84N while flowe holds 340N. Tests therefore check the two separately.
  std::string shown(std::string_view prompt) const { return desk.prompt(prompt).value(); }
  std::string log() const { return desk.order.header()[ftranlog]; }
  // Returns a reference, so tests use it both to plant a remembered choice before a line is shown
  // and to read what a pick remembered.
  LastChosen& last() const { return desk.order.lastChosen(); }

  OptionDesk desk;
};

// The remembered combination 2C1N is one of three panes, so this line of two panes takes 270N from
// it, while the remembered gas N and spacer BK arrive unchanged.
TEST_F(GlassOptions, ANewLineStartsFromItsModelAndFromTheLastChoices) {
  last().set("flowe", "2C1N");
  last().set("fargon", "N");
  last().set("fglspacer", "BK");
  Row line = sized({}, "SD");
  // Sizing may already have filled these fields. Blanking them makes sure that the values checked
  // below come from showing the line.
  for (const FieldName field :
       std::initializer_list<FieldName>{fglassty1, fglassty2, fgldesc1, flowe, fglstr, fargon, fglspacer}) {
    line.setBlank(field);
  }
  desk.show(line);
  EXPECT_EQ(line[fgldesc1], "CLEAR");
  EXPECT_EQ(line[fglassty2], "CL");
  EXPECT_EQ(line[flowe], "270N");
  EXPECT_EQ(line[fglstr], "22");
  EXPECT_EQ(line[fglovride1], "N");
  EXPECT_EQ(line[fglspacer], "BK");
  EXPECT_EQ(shown(kGas), "N");
  EXPECT_EQ(desk.prompt("lblFglassty2").look.caption, "Vent Glass: ");
}

// A remembered TG or 3S gives the next line three panes, but sound glass (TS) does not carry over,
// and TG is dropped when the line's own glass is 87 instead of clear.
TEST_F(GlassOptions, OnlyTripleGlazingCarriesOverToTheNextLine) {
  struct Case {
    const char* remembered;
    const char* glass;
    const char* upgrade;
    int panes;
  };
  const Case cases[] = {
      {"TG", "CL", "TG", 3}, {"3S", "CL", "3S", 3}, {"TS", "CL", "N", 0}, {"TG", "87", "N", 0}};
  for (const Case& entry : cases) {
    last().set("fglovride", entry.remembered);
    Row line = sized({}, "SD");
    // Both override fields are emptied, so an upgrade found afterwards can only have come from the
    // remembered choice.
    line.setBlank(fglovride1);
    line.setBlank(fglovride2);
    line.set(fglassty1, entry.glass);
    line.set(fglassty2, entry.glass);
    desk.show(line);
    // In the table N means that no upgrade was taken over; the second override field is then
    // empty, not N.
    EXPECT_EQ(line[fglovride2], std::string(entry.upgrade) == "N" ? "" : entry.upgrade) << entry.remembered;
    EXPECT_EQ(line[fig_lites], entry.panes) << entry.remembered;
  }
}

// Showing an unsaved door replaces a strength of 47 by 31 although 47 is offered, while the same
// door keeps 47 once it is saved.
TEST_F(GlassOptions, ViewingASavedDoorKeepsItsStrength) {
  Row door = sized({"3821", 72, 80});
  door.set(fglstr, "47");
  EXPECT_EQ(desk.show(door)[fglstr], "31");
  EXPECT_THAT(codesOf(kStrength), ElementsAre("31", "39", "47", "57"));

  // The first show has overwritten the strength with 31, so 47 has to be written again before the
  // save for the stored door to hold it.
  door.set(fglstr, "47");
  desk.save(desk.order);
  // No door strength has been chosen on the order, yet the stored door keeps the one it was sold with.
  ASSERT_EQ(last().text("fglstrpd"), "");
  EXPECT_EQ(desk.show(door)[fglstr], "47");
}

// The same prompt offers different coatings by model and package. Where ElementsAre is used, the
// order of the rows is checked as well as their codes.
TEST_F(GlassOptions, TheCoatingsOfferedFollowModelAndPackage) {
  enter({}, "QM");
  EXPECT_THAT(codesOf(kCoating), ElementsAre("i81N", "452N", "452", "366N", "366", "NO"));
  EXPECT_EQ(shown(kCoating), "366N");
  enter({"3310T", 36, 48});
  EXPECT_THAT(codesOf(kCoating), ElementsAre("452N", "366N", "340N", "270"));
  enter({"3821", 72, 80});
  EXPECT_THAT(codesOf(kCoating), Not(Contains(testing::AnyOf("NO", "180N"))));
  enter({"IGU", 24, 36}, "");
  EXPECT_THAT(desk.captionsOf(kCoating), Contains("(R4) i89/LoE3-366N"));
}

TEST_F(GlassOptions, ALiteOfOtherThanClearGlassHasNoCoatingsToOffer) {
  Table& models = desk.changeReference(kxwin::table);
  // The LITE model is a renamed copy of the 3121 row, so it differs from that model in its code
  // alone.
  Row model = models.find(kxwin::FMODELNO, "3121")->copy();
  model.set(kxwin::fmodelno, "LITE");
  models.append(model);
  Row lite = sized({"LITE", 24, 36}, "");
  lite.set(fglassty1, "OB");
  // The line is set on the form and the coating list added by hand, so this list is built by
  // itself, without show filling a whole page around it.
  desk.form.setLine(lite);
  desk.form.linePage().add(std::string(kCoating), lstflowe);
  EXPECT_TRUE(desk.prompt(kCoating).choices.empty());
  EXPECT_EQ(lite[flowe], "NO");
  EXPECT_FALSE(desk.prompt(kCoating).isEnabled());

  lite.set(fglassty1, "CL");
  // Writing fglassty1 does not touch the list, so init builds it again; clear glass brings back
  // the choices and opens the prompt.
  desk.prompt(kCoating).init();
  EXPECT_THAT(codesOf(kCoating), Contains("NO"));
  EXPECT_TRUE(desk.prompt(kCoating).isEnabled());
}

TEST_F(GlassOptions, TheStockGlassPictureFrameOffersTheGlassWhoseCodeHoldsCl) {
  // A glass of one letter stands inside "CL" without holding it.
  for (const std::string_view code : {"C", "L"}) {
    // The rows must stand in the grid before the line is entered, because the type list is filled
    // from the grid when the line is shown.
    Row glass = desk.changeReference(igagrid::table).append();
    glass.set(igagrid::fprompt, "G");
    glass.set(igagrid::fglassty, code);
    glass.set(igagrid::fglassnm, "ONE LETTER");
  }
  enter({"3310T", 36, 48});
  EXPECT_THAT(codesOf(kType1), ElementsAre("CL"));
}

// The i89 combination leaves a lite its own glass, so a lite of cross reed still finds its item, and shows
// it.
TEST_F(GlassOptions, ALiteOfCrossReedKeepsItsItemUnderTheI89Combination) {
  Row line = enter({"6821", 72, 80}, "");
  desk.pick(kUpgrade, "Triple Glaze");
  desk.pick(kCoating, "31IN");
  line.set(fglassty1, "CR");
  desk.show(line);
  EXPECT_THAT(desk.captionsOf(kType1), ElementsAre("[i89 ENHANCED", "CROSS REED"));
  EXPECT_EQ(shown(kType1), "CR");
  EXPECT_EQ(line[fglassty1], "CR");
}

// One pick of i84N is stored in two places: the base coating 340N in flowe and the code 84 as the
// glass type, with VALTIS as the description. The type list then shrinks to that one entry and is
// locked.
TEST_F(GlassOptions, ValtisIsStoredAsAGlassTypeWithItsBaseCoating) {
  const Row line = enter();
  desk.pick(kCoating, "i84N");
  EXPECT_EQ(line[flowe], "340N");
  EXPECT_EQ(line[fglassty2], "84");
  EXPECT_EQ(line[fgldesc1], "VALTIS");
  EXPECT_EQ(last().text("fglassty"), "84");
  EXPECT_THAT(desk.captionsOf(kType1), ElementsAre("Valtis"));
  EXPECT_FALSE(desk.prompt(kType1).isEnabled());
  // Built again, the list has to find i84N from the stored pair of 340N and 84; flowe alone would
  // lead it to plain 340N.
  desk.prompt(kCoating).init();
  EXPECT_EQ(shown(kCoating), "i84N");

  // Leaving Valtis must also undo the glass type, or the lites would stay 84 without the coating
  // that belongs to it. The remembered type returns to CL too.
  desk.pick(kCoating, "None");
  EXPECT_EQ(line[flowe], "NO");
  EXPECT_EQ(line[fgldesc2], "CLEAR");
  EXPECT_EQ(last().text("fglassty"), "CL");
}

// The types 8 and 81 are parts of the text of the performance codes, and that is enough for them
// to be replaced by the code that goes with the coating: 270N gives 87 and 340N gives 84. CL is no
// such part and stays, even with 270N.
TEST_F(GlassOptions, AGlassTypeThatOccursInThePerformanceListFollowsTheCoating) {
  for (const auto& [type, coating, after] :
       {std::tuple{"8", "270N", "87"}, {"81", "340N", "84"}, {"CL", "270N", "CL"}}) {
    SCOPED_TRACE(type);
    Row line = sized({"3121", 48, 36}, "");
    line.set(fglassty1, type);
    line.set(flowe, coating);
    desk.show(line);
    EXPECT_EQ(line[fglassty1], after);
  }
}

TEST_F(GlassOptions, TheTemperedPromptsStandIndentedUnderTheirGlass) {
  enter({"3121", 48, 36}, "");
  ASSERT_TRUE(desk.form.linePage().has("lblFgltmprd1"));
  EXPECT_EQ(desk.prompt("lblFgltmprd1").look.indent, 30);
  EXPECT_EQ(desk.prompt("lblFglassty1").look.indent, 0);
}

TEST_F(GlassOptions, AGlassTypeTakesStrengthTemperingAndDescriptionWithIt) {
  const Row line = enter();
  // Picked by its caption here and by its code elsewhere (RN); the desk finds the row either way.
  desk.pick(kType1, "Rain");
  EXPECT_EQ(line[fglstr], "39");
  // The strength 39 followed from the glass and was not chosen, so it is not remembered for later
  // lines.
  EXPECT_EQ(last().text("fglstr"), "");
  EXPECT_THAT(log(), HasSubstr("Modified Glass Type value from CL to RN."));

  // Tempering is switched on first so that the change to laminated glass has something to undo; LM
  // clears the flag and locks its prompt.
  desk.pick(kTempered2, "Yes");
  desk.pick(kType2, "LM");
  EXPECT_FALSE(line[fgltmprd2]);
  EXPECT_FALSE(desk.prompt(kTempered2).isEnabled());

  // SP opens a box for a free description. The typed text is stored in capitals but shown with
  // capital initials, and the box goes away again when an ordinary glass is picked.
  desk.pick(kType2, "SP");
  EXPECT_THAT(log(), HasSubstr("Modified Glass value from LAMINATED to None."));
  desk.type("optFgldesc2", "low iron");
  EXPECT_EQ(shown("optFgldesc2"), "Low Iron");
  EXPECT_EQ(desk.prompt("optFgldesc2").look.tooltip, "");
  EXPECT_EQ(line[fgldesc2], "LOW IRON");
  desk.pick(kType2, "CL");
  EXPECT_FALSE(desk.form.linePage().has("optFgldesc2"));
}

// Triple glazing writes the second lite's code only where there is a second lite; a unit of one lite keeps
// what stood there.
TEST_F(GlassOptions, TripleGlazingLeavesTheSecondCodeOfASingleLiteAlone) {
  Row line = enter({"3010", 36, 48});
  ASSERT_EQ(line[fglass], 1);
  // TS is planted as a marker: had the upgrade written the second code, it would no longer read
  // TS.
  line.set(fglovride2, "TS");
  desk.pick(kUpgrade, "Triple Glaze");
  EXPECT_EQ(line[fglovride1], "TG");
  EXPECT_EQ(line[fig_lites], 3);
  EXPECT_EQ(line[fglovride2], "TS");
}

// On leaving three panes the coating of the outer pane stays as the dual coating: 2C1N becomes
// 270N, DC1 becomes 452 and BC1 becomes 340.
TEST_F(GlassOptions, LeavingTripleGlazingGivesTheOuterPanesCoating) {
  const std::pair<const char*, const char*> cases[] = {{"2C1N", "270N"}, {"DC1", "452"}, {"BC1", "340"}};
  Row line = enter();
  for (const auto& [combination, dual] : cases) {
    desk.pick(kUpgrade, "Triple Glaze");
    EXPECT_EQ(codesOf(kCoating).size(), 19);
    desk.pick(kCoating, combination);
    desk.pick(kUpgrade, "None");
    EXPECT_EQ(line[flowe], dual);
    EXPECT_EQ(line[fig_lites], 0);
  }
  // Back on two panes a coating takes the usual one of its family, and the single lites lose their own.
  desk.pick(kCoating, "340N");
  line.set(flowe1, "340");
  // The unit already has two panes here, so picking None again is enough to turn 340N into 366N
  // and to empty the single lite's coating flowe1.
  desk.pick(kUpgrade, "None");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[flowe1], "");
}

// Each case gives the size of the list and one code on either side of its limit: 1CP is offered
// for 6121 but missing for 3121, and the sound pane drops 2CP for 3121.
TEST_F(GlassOptions, TheTripleCombinationsFollowSeriesModelAndSoundPane) {
  struct Case {
    const char* model;
    const char* upgrade;
    std::size_t count;
    const char* offered;
    const char* missing;
  };
  const Case cases[] = {{"3121", "Triple Glaze", 19, "2CP", "1CP"},
                        {"3121", "Triple Glaze/Sound", 14, "3C2N", "2CP"},
                        {"6121", "Triple Glaze", 20, "1CP", "31I"},
                        {"6821", "Triple Glaze", 4, "DCCN", "2C1N"}};
  for (const Case& entry : cases) {
    enter({entry.model, 36, 48});
    desk.pick(kUpgrade, entry.upgrade);
    EXPECT_EQ(codesOf(kCoating).size(), entry.count) << entry.model << " " << entry.upgrade;
    EXPECT_THAT(codesOf(kCoating), Contains(entry.offered)) << entry.model;
    EXPECT_THAT(codesOf(kCoating), Not(Contains(entry.missing))) << entry.model;
  }
  // The loop ends with the 6821 door on the desk, so this looks at the last row of that door's
  // short list.
  EXPECT_EQ(desk.captionsOf(kCoating).back(), "452 Neat - No - No");
}

TEST_F(GlassOptions, ATripleListReplacesOnlyACoatingThatItLacks) {
  // Plants the state of three panes directly, without picking the upgrade, so that showing the
  // line is what fits the coating to the triple list.
  const auto tripleLine = [this](std::string_view package, std::string_view coating) {
    Row line = sized({}, package);
    line.set(fig_lites, 3);
    line.set(fglovride1, "TG");
    line.set(fglovride2, "TG");
    line.set(flowe, coating);
    return desk.show(line);
  };
  // 366N is a coating for two panes and is missing from the triple list, so it gives way to a
  // default that depends on the package: 3C1N for QM, 2C1N for MR.
  const Row qm = tripleLine("QM", "366N");
  EXPECT_EQ(qm[flowe], "3C1N");
  EXPECT_EQ(last().text("flowe"), "3C1N");

  const Row mr = tripleLine("MR", "366N");
  EXPECT_EQ(mr[flowe], "2C1N");
  // 3C2 is in the list and stays. Since nothing was replaced, the remembered coating is still the
  // 2C1N of the line before.
  const Row kept = tripleLine("MR", "3C2");
  EXPECT_EQ(kept[flowe], "3C2");
  EXPECT_EQ(last().text("flowe"), "2C1N");
}

TEST_F(GlassOptions, InThePackageP1NTheGlassBecomesItsValtisWithoutRepricing) {
  Row line = enter({"3121", 36, 24});
  desk.pick(kCoating, "270");
  // The package and the price marker are written after the line is shown, so the pick alone has to
  // bring the glass to 87. Any repricing would overwrite the marker.
  line.set(fpackname, "P1N");
  line.set(fpricebd, "as priced");
  // The sample grid holds no glass of the package, so the list offers its one empty entry.
  desk.pick(kType1, "");
  EXPECT_EQ(line[fglassty1], "87");
  EXPECT_EQ(line[fgldesc1], "VALTIS");
  EXPECT_THAT(log(), HasSubstr("Modified Glass value from CLEAR to Valtis (uBrace)."));
  EXPECT_EQ(line[fpricebd], "as priced");
}

// Rain is made in two strengths and BR in three. When the present strength is not offered for the
// new glass, as 39 is not for BR, the line takes one that is, here 30.
TEST_F(GlassOptions, TheStrengthsOfferedFollowGlassAndUpgrade) {
  const Row line = enter({"3121", 36, 24});
  desk.pick(kType1, "RN");
  EXPECT_THAT(codesOf(kStrength), ElementsAre("39", "47"));
  desk.pick(kType1, "BR");
  EXPECT_THAT(codesOf(kStrength), ElementsAre("30", "47", "57"));
  EXPECT_EQ(line[fglstr], "30");
  desk.pick(kType1, "CL");

  EXPECT_THAT(codesOf(kUpgrade), Not(Contains("TE")));
  desk.pick(kCoating, "366");
  // The package fixes the strength, so the list shrinks to one row named after the package and the
  // line takes 22.
  desk.pick(kUpgrade, "22/30 Glass Pkg");
  EXPECT_THAT(desk.captionsOf(kStrength), ElementsAre("22/30 Glass Pkg"));
  EXPECT_EQ(line[fglstr], "22");
  desk.pick(kUpgrade, "Triple Glaze");
  EXPECT_THAT(desk.captionsOf(kStrength), ElementsAre("Single (2.2mm)", "Double (3.0mm)"));
  EXPECT_THAT(log(), HasSubstr("Modified Triple Glaze Value from 0 to 3."));
}

// On a line of two panes a remembered 2C1N is turned into 270N, while DC1 leaves the coating
// empty. Only the line of three panes takes a combination as it stands.
TEST_F(GlassOptions, ARememberedCombinationReachesOnlyATripleLine) {
  const std::pair<const char*, const char*> remembered[] = {{"2C1N", "270N"}, {"DC1", ""}};
  for (const auto& [combination, dual] : remembered) {
    last().set("flowe", combination);
    Row line = sized({}, "SD");
    line.setBlank(flowe);
    EXPECT_EQ(desk.show(line)[flowe], dual) << combination;
  }
  // The last pass of the loop left DC1 as the remembered coating, and this line relies on it, so
  // the order of the pairs above matters.
  Row triple = sized({}, "SD");
  triple.setBlank(flowe);
  triple.set(fig_lites, 3);
  triple.set(fglovride1, "TG");
  EXPECT_EQ(desk.show(triple)[flowe], "DC1");
}

TEST_F(GlassOptions, TheGlassIsFreeAgainWhenThreePanesOrValtisAreGone) {
  enter();
  // The number of types before any upgrade serves as the measure, so the test does not depend on
  // how many glasses the sample grid holds.
  const std::size_t ordinary = codesOf(kType1).size();
  desk.pick(kUpgrade, "Triple Glaze");
  EXPECT_THAT(codesOf(kType1), ElementsAre("CL"));
  desk.pick(kUpgrade, "None");
  EXPECT_EQ(codesOf(kType1).size(), ordinary);
  EXPECT_TRUE(desk.prompt(kType2).isEnabled());

  desk.pick(kCoating, "i84N");
  desk.pick(kCoating, "366N");
  EXPECT_TRUE(desk.prompt(kType1).isEnabled());
  desk.pick(kType1, "P5");
}

// A strength chosen for three panes survives both a new combination and a new glass. The
// combination itself decides which glasses remain: P516 as the last pane leaves clear and P5,
// whereas a last pane of 180 sets the vent to clear and locks its list.
TEST_F(GlassOptions, ATripleUnitKeepsItsChosenStrengthAndFitsItsGlassToTheCombination) {
  const Row line = enter();
  desk.pick(kUpgrade, "Triple Glaze");
  desk.pick(kStrength, "30");
  desk.pick(kCoating, "270 - No - P516");
  EXPECT_EQ(line[fgldesc2], "P516 OBSCURE");
  EXPECT_THAT(codesOf(kType1), ElementsAre("CL", "P5"));
  desk.pick(kType1, "CL");
  EXPECT_EQ(line[fglstr], "30");

  desk.pick(kCoating, "366 Neat - No - 180");
  EXPECT_EQ(line[fglassty2], "CL");
  EXPECT_FALSE(desk.prompt(kType2).isEnabled());
}

// Sound glass stores TS, sets the strength to 39 and locks the strength list; picking None opens
// the panes again.
TEST_F(GlassOptions, SoundGlassLocksThePanesAndIsRefusedInALargeLite) {
  const Row line = enter();
  desk.pick(kUpgrade, "Sound Glass");
  EXPECT_EQ(line[fglovride2], "TS");
  EXPECT_EQ(line[fglstr], "39");
  EXPECT_EQ(last().text("flowe"), "270");
  EXPECT_FALSE(desk.prompt(kStrength).isEnabled());
  desk.pick(kUpgrade, "None");
  EXPECT_TRUE(desk.prompt(kTempered1).isEnabled());

  // A single lite of 84 by 72 is too large for sound glass: a message is told, and both the stored
  // field and the prompt stay at N.
  const Row picture = enter({"3010", 84, 72});
  desk.pick(kUpgrade, "Sound Glass");
  EXPECT_THAT(desk.prompts.titles(), Contains("Sound Glass"));
  EXPECT_EQ(picture[fglovride1], "N");
  EXPECT_EQ(shown(kUpgrade), "N");
}

TEST_F(GlassOptions, TheUnitsOfAMullFollowTheirLine) {
  const Row line = enterMull();
  // A Row refers to the stored record and is no copy, so this one variable, though const, shows
  // what each later pick on the line does to the unit.
  const Row unit = *unitNumbered(desk.order, line, 2);
  desk.pick(kCoating, "i87N");
  EXPECT_EQ(unit[fglassty1], "87");
  desk.pick(kCoating, "366N");
  desk.pick("optFpreserve", "No");
  EXPECT_FALSE(unit[fpreserve]);
  EXPECT_THAT(log(), HasSubstr("Preserve setting from Yes to No"));

  desk.pick(kUpgrade, "Triple Glaze");
  EXPECT_EQ(unit[fglovride1], "TG");
  EXPECT_EQ(unit[flowe], "2C1N");

  // Page 1 is the line and page 3 its second unit, so tempering here is set on that unit alone.
  // The form must go back to page 1 before the choice for the line.
  desk.form.showPage(3);
  desk.pick(kTempered1, "Yes");
  EXPECT_TRUE(unit[fgltmprd1]);
  desk.form.showPage(1);
  desk.pick("optFilt", "Yes");
  // The in-lite choice made on the line reaches the unit, takes away its tempering and locks the
  // tempered list on page 3, although that page is not the one in view.
  EXPECT_TRUE(unit[filt]);
  EXPECT_FALSE(unit[fgltmprd1]);
  EXPECT_FALSE(desk.form.findPage(3)->find(kTempered1)->isEnabled());
}

// A new combination of three panes builds the glass lists of each unit's page again, and each list is open in
// edit mode only where the combination leaves a choice of glass: a coated inner pane leaves clear alone.
TEST_F(GlassOptions, ATripleCombinationOnAMullOpensTheGlassListsOfItsUnitsOnlyWhereItLeavesAChoice) {
  const Row line = enterMull();
  desk.pick(kUpgrade, "Triple Glaze");
  desk.form.showPage(2);
  // Stops the test if the list of the first unit's page is missing, since the checks below go
  // through the pointer that find returns.
  ASSERT_NE(desk.form.findPage(2)->find(kType1), nullptr);
  desk.form.showPage(1);
  desk.pick(kCoating, "3C1N");
  const Row unit = *unitNumbered(desk.order, line, 1);
  EXPECT_EQ(unit[flowe], "3C1N");
  EXPECT_EQ(unit[fglassty1], "CL");
  EXPECT_FALSE(desk.form.findPage(2)->find(kType1)->isEnabled());

  desk.pick(kCoating, "2CCN");
  EXPECT_EQ(unit[flowe], "2CCN");
  EXPECT_TRUE(desk.form.findPage(2)->find(kType1)->isEnabled());
}

TEST_F(GlassOptions, TubesAndSpacerReachTheUnitsAndInLiteTemperingIsUndone) {
  const Row line = enterMull();
  const Row unit = *unitNumbered(desk.order, line, 1);
  // The answer is queued before the pick, because the question comes up while the pick is running.
  desk.prompts.answers.push_back(Answer::Yes);
  desk.pick("optFbreather", "Yes");
  // With breather tubes the unit loses its argon; taking the tubes away below gives it back.
  EXPECT_FALSE(unit[fargon]);
  EXPECT_THAT(log(), HasSubstr("Modified Breather Tube setting from No to Yes."));
  desk.pick("optFbreather", "No");
  EXPECT_TRUE(unit[fargon]);

  desk.pick("optFglspacer", "BK");
  EXPECT_EQ(unit[fglspacer], "BK");
  EXPECT_THAT(log(), HasSubstr("Modified Glass Spacer value from SS to BK."));

  // Switching in-lite on and off again does not restore the earlier tempering: the flag stays off
  // and only the prompt opens again.
  const Row window = enter();
  desk.pick(kTempered1, "Yes");
  desk.pick("optFilt", "Yes");
  desk.pick("optFilt", "No");
  EXPECT_FALSE(window[fgltmprd1]);
  EXPECT_TRUE(desk.prompt(kTempered1).isEnabled());
  EXPECT_THAT(log(), HasSubstr("Modified DuDazo Tempered value from Yes to No."));
}

// TE and TZ depend on the coating and on tempering: 366 offers both, 366N only TE, and a tempered
// lite neither. Rain glass, in turn, takes sound glass off the list.
TEST_F(GlassOptions, TheUpgradesOfferedFollowGlassTemperingAndCoating) {
  Row line = enter({"3121", 36, 24});
  desk.pick(kCoating, "366");
  EXPECT_THAT(codesOf(kUpgrade), ElementsAre("N", "TG", "3S", "TS", "TE", "TZ"));
  desk.pick(kType1, "RN");
  // The upgrade list is built again by hand, so the check sees the present glass whether or not
  // the pick refreshed this list.
  desk.prompt(kUpgrade).init();
  EXPECT_THAT(codesOf(kUpgrade), Not(Contains("TS")));
  desk.pick(kType1, "CL");
  desk.pick(kTempered1, "Yes");
  desk.prompt(kUpgrade).init();
  EXPECT_THAT(codesOf(kUpgrade), ElementsAre("N", "TG", "3S", "TS"));
  desk.pick(kTempered1, "No");
  desk.pick(kCoating, "366N");
  desk.prompt(kUpgrade).init();
  EXPECT_THAT(codesOf(kUpgrade), ElementsAre("N", "TG", "3S", "TS", "TE"));

  line.set(flowe1, "340");
  desk.pick(kUpgrade, "None");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[flowe1], "");
}

// Sound glass and the two glass packages go by the whole code of the first lite's glass: a glass of one
// letter is neither one of the glasses that refuse sound glass nor one of those that take the packages.
TEST_F(GlassOptions, TheUpgradesGoByTheWholeGlassTypeOfTheFirstLite) {
  const struct {
    const char* glass;
    std::vector<std::string> upgrades;
  } cases[] = {{"CL", {"N", "TG", "3S", "TS", "TE", "TZ"}},
               {"C", {"N", "TG", "3S", "TS"}},
               {"R", {"N", "TG", "3S", "TS"}}};
  for (const auto& [glass, upgrades] : cases) {
    Row line = sized({"3121", 36, 24}, "");
    line.set(fglassty1, glass);
    line.set(flowe, "366");
    desk.show(line);
    // Had showing the line replaced the one-letter glass, the list below would belong to another
    // glass and prove nothing, so the test stops here.
    ASSERT_EQ(line[fglassty1], glass);
    EXPECT_EQ(codesOf(kUpgrade), upgrades) << glass;
  }
}

// The tinted and patterned glasses that are made in few strengths are whole codes: a glass of one letter
// that stands inside "BR GR GN" is made in every strength.
TEST_F(GlassOptions, TheStrengthsGoByTheWholeGlassTypeOfTheFirstLite) {
  for (const char* glass : {"CL", "R"}) {
    Row line = sized({"3121", 36, 24}, "");
    line.set(fglassty1, glass);
    desk.show(line);
    EXPECT_THAT(codesOf(kStrength), ElementsAre("22", "28", "30", "39", "47", "57")) << glass;
  }
}

TEST_F(GlassOptions, TemperingTheFixedLiteKeepsWhichSashIsTempered) {
  Row line = sized({"3121", 96, 48});
  // Three lites with two operating ones are written after the sizing, so that the tempered prompt
  // offers a single sash; Left is then stored as LS.
  line.set(fglass, 3);
  line.set(foperate, 2);
  desk.show(line);
  desk.pick(kTempered2, "Left");
  desk.pick(kTempered1, "Yes");
  EXPECT_TRUE(line[fgltmprd2]);
  EXPECT_EQ(line[fsashtmprd], "LS");
}

// Tempering a lite of a P1N unit posts its glass again, and the type lists built again follow what each lite
// now is, whichever list was changed: a lite that stays tempered holds its list as it was.
TEST_F(GlassOptions, TemperingAPackageUnitBuildsAgainTheTypeListsOfWhatEachLiteNowIs) {
  // The first two columns are the tempering before the pick, and the last two tell which type
  // lists must have been built again by it.
  const struct {
    bool fixedBefore, ventBefore;
    std::string_view list;
    const char* pick;
    bool type1Built, type2Built;
  } cases[] = {
      {true, true, kTempered1, "No", false, true},    // the vent stays tempered: only its list
      {true, false, kTempered2, "Yes", true, false},  // the fixed lite was tempered already: only its list
      {false, false, kTempered1, "Yes", true, false},
      {false, true, kTempered2, "No", true, true},  // neither is tempered now: both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.list << " " << c.pick);
    Row line = sized({"3121", 96, 48});
    line.set(fpackname, "P1N");
    line.set(fgltmprd1, c.fixedBefore);
    line.set(fgltmprd2, c.ventBefore);
    desk.show(line);
    ASSERT_TRUE(desk.form.linePage().has(kType2));
    // Taking the selection away serves as a marker: a list that is built again selects a row, so a
    // chosen row after the pick proves that it was rebuilt.
    desk.prompt(kType1).selectAt(-1);
    desk.prompt(kType2).selectAt(-1);
    desk.pick(c.list, c.pick);
    EXPECT_EQ(desk.prompt(kType1).chosen() != nullptr, c.type1Built);
    EXPECT_EQ(desk.prompt(kType2).chosen() != nullptr, c.type2Built);
  }
}

// The thickness list is a narrow one of its own width (100 pixels), not one that fills the rest of its line.
TEST_F(GlassOptions, AnIgusThicknessListHasAWidthOfItsOwn) {
  Row line = sized({"IGU", 24, 36}, "");
  desk.show(line);
  EXPECT_EQ(desk.prompt(kThickness).look.pixels, 100);
}

TEST_F(GlassOptions, AnIgusThicknessMustHoldItsPanes) {
  Row line = sized({"IGU", 24, 36}, "");
  line.set(fgloa1, 0);
  desk.show(line);
  desk.prompt(kThickness).leave();
  desk.pick(kStrength, "30");
  // 7/16 is 0.4375, too thin for two panes of strength 30, so 0.75 is stored in its place.
  desk.pick(kThickness, "7/16");
  EXPECT_EQ(line[fgloa1], 0.75);

  // Three panes raise the minimum to 0.8750, which is why the shortest thickness still offered is
  // 7/8.
  desk.pick(kUpgrade, "Triple Glaze");
  EXPECT_THAT(desk.captionsOf(kThickness), ElementsAre("7/8", "1", "1-1/8", "1-1/4"));
  EXPECT_THAT(desk.prompts.messages.back().text, testing::EndsWith("is 0.8750"));

  // With one pane of strength 57 the three panes no longer fit, so building the thickness list
  // again gives up the triple glazing itself: no lites and upgrade N.
  line.set(fglstr1, "57");
  desk.prompt(kThickness).init();
  EXPECT_EQ(line[fig_lites], 0);
  EXPECT_EQ(shown(kUpgrade), "N");
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Overall Thickness", "IGU Overall Restriction",
                                                 "Triple Glaze IGU", "Triple Glaze IGU"));
}

TEST_F(GlassOptions, TheValtisPackageOfAGlassUnitHoldsItsThicknessAndLocksUpgradeAndGas) {
  Row line = sized({"IGU", 24, 36}, "");
  // 0.75 is below what a tempered Valtis unit needs, so the pick of the package has something to
  // correct: it raises the thickness to 0.875.
  line.set(fgloa1, 0.75);
  line.set(fgltmprd1, true);
  desk.show(line);
  // The sample offers no package glass, so the row is put in the list as the glass grid would.
  desk.prompt(kCoating).choices.push_back({"Valtis Performance", "P1N"});
  desk.pick(kCoating, "P1N");
  EXPECT_EQ(line[flowe], "P1N");
  EXPECT_EQ(line[fpackname], "P1N");
  EXPECT_TRUE(line[fppackage]);
  EXPECT_EQ(line[fgldesc1], "CLEAR");
  EXPECT_EQ(line[fgloa1], 0.875);
  EXPECT_THAT(desk.prompts.messages.back().text,
              HasSubstr("if the unit is \"tempered\" Valtis Performance Glass."));
  EXPECT_FALSE(desk.prompt(kUpgrade).isEnabled());
  EXPECT_FALSE(desk.prompt(kGas).isEnabled());

  // Untempered, 0.8125 is enough for the package. Tempering the unit afterwards asks for 0.875, so
  // exactly one more message is told and the thickness is raised.
  desk.pick(kTempered1, "No");
  line.set(fgloa1, 0.8125);
  const std::size_t told = desk.prompts.messages.size();
  desk.pick(kTempered1, "Yes");
  EXPECT_EQ(desk.prompts.messages.size(), told + 1);
  EXPECT_EQ(line[fgloa1], 0.875);

  // An ordinary coating must clear the package name and flag along with it, or the gas list would
  // stay locked.
  desk.pick(kCoating, "366N");
  EXPECT_FALSE(line[fppackage]);
  EXPECT_EQ(line[fpackname], "");
  EXPECT_TRUE(desk.prompt(kGas).isEnabled());
}

// The dealer of the XV packages is told by its code within the listed text, so a part of a listed account
// counts, for the order's dealer (DEMO) and for the login account alike.
TEST_F(GlassOptions, AGlassUnitOfADealerWithinTheXvListTakesTheXv4Package) {
  const struct {
    const char* listed;
    const char* package;
  } cases[] = {{"DEMO", "XV4"}, {"DEMOXV", "XV4"}, {"GLORAND, DEMO2", "XV4"}, {"DEM", "P1N"}, {"", "P1N"}};
  // The dealer's code is looked for within the listed text and not the other way round: DEMO
  // occurs in DEMOXV and in DEMO2 but not in DEM. The coating is stored as P1N in either case;
  // only the package name differs.
  for (const auto& [listed, package] : cases) {
    SCOPED_TRACE(listed);
    desk.session.settings().set("gxvpackagedealers", listed);
    Row line = sized({"IGU", 24, 36}, "");
    desk.show(line);
    desk.prompt(kCoating).choices.push_back({"Valtis Performance", "P1N"});
    desk.pick(kCoating, "P1N");
    EXPECT_EQ(line[flowe], "P1N");
    EXPECT_EQ(line[fpackname], package);
  }
}

// Thick enough for tempered glass, the unit's thickness list is not built again, so the larger minimum of its
// three panes is not told here.
TEST_F(GlassOptions, TemperingAValtisUnitThickEnoughLeavesItsThicknessAlone) {
  Row line = sized({"IGU", 70, 96}, "");
  line.set(fgloa1, 0.875);
  desk.show(line);
  desk.prompt(kCoating).choices.push_back({"Valtis Performance", "P1N"});
  desk.pick(kCoating, "P1N");
  // Three panes are written directly because picking the upgrade would build the thickness list
  // and tell its message before the count is taken.
  line.set(fig_lites, 3);
  line.set(fglovride1, "TG");
  const std::size_t told = desk.prompts.messages.size();
  desk.pick(kTempered1, "Yes");
  EXPECT_TRUE(line[fgltmprd1]);
  EXPECT_EQ(desk.prompts.messages.size(), told);
  EXPECT_EQ(line[fgloa1], 0.875);
}

TEST_F(GlassOptions, AnIguChoosesItsThicknessInAWideListAndAnotherIgModelTypesItInANarrowBox) {
  enter({"IGU", 24, 36}, "");
  // The addresses are compared to tell which control object stands behind the prompt, as both
  // kinds are registered under the same name.
  EXPECT_EQ(&desk.prompt(kThickness).control(), &lstfgloa);
  EXPECT_EQ(desk.prompt(kThickness).look.pixels, 100);

  Table& models = desk.changeReference(kxwin::table);
  // IGLITE copies every field of IGU except the model code, so the code alone decides between the
  // list and the typed box.
  Row model = models.find(kxwin::FMODELNO, "IGU")->copy();
  model.set(kxwin::fmodelno, "IGLITE");
  models.append(model);
  enter({"IGLITE", 24, 36}, "");
  EXPECT_EQ(&desk.prompt(kThickness).control(), &txtfgloa);
  EXPECT_EQ(desk.prompt(kThickness).look.pixels, 60);
}

TEST_F(GlassOptions, ATypedThicknessIsHeldToWhatCanBeBuilt) {
  struct Case {
    const char* package;
    const char* typed;
    Decimal stored;
  };
  // A thickness outside what can be built falls back to a default: 0.75 without a package and
  // 0.8125 with P1N. 7/16 is accepted here, though it is refused once strength 30 has been picked.
  const Case cases[] = {{"", "5/8", 0.625},
                        {"", "1.125", 0.75},
                        {"", "7/16", 0.4375},
                        {"", "1/4", 0.75},
                        {"P1N", "1/2", 0.8125}};
  Row line = enter({"IGU", 24, 36}, "");
  // An IGU line gets the thickness list by itself, so the typed box is put in its place under the
  // same name.
  desk.form.linePage().add(std::string(kThickness), txtfgloa);
  for (const Case& entry : cases) {
    line.set(fpackname, entry.package);
    desk.type(kThickness, entry.typed);
    EXPECT_EQ(line[fgloa1], entry.stored) << entry.typed;
  }
  // The last case stored 0.8125, which the box shows as a fraction: 13/16.
  EXPECT_EQ(shown(kThickness), "13/16");
}

// An old spacer code such as GR is kept, whereas WH is replaced by SS. The line's own decor
// outweighs the remembered choice of no film, so Preserve is on and Yes is its only row.
TEST_F(GlassOptions, ListsKeepOldCodesAndAPaintedLineKeepsItsFilm) {
  Row line = sized({});
  line.set(fglspacer, "GR");
  line.set(fargon, false);
  // The gas prompt reads one code from two flags: argon off and fkargon on is shown as K.
  line.set(fkargon, true);
  line.set(faccy, "bcNO");
  last().set("fpreserve", false);
  desk.show(line);
  EXPECT_EQ(line[fglspacer], "GR");
  EXPECT_EQ(shown(kGas), "K");
  EXPECT_TRUE(line[fpreserve]);
  EXPECT_THAT(desk.captionsOf("optFpreserve"), ElementsAre("Yes"));
  EXPECT_THAT(codesOf("optFpreserve"), ElementsAre("Y"));
  EXPECT_EQ(shown("optFpreserve"), "Y");

  line.set(fglspacer, "WH");
  EXPECT_EQ(desk.show(line)[fglspacer], "SS");
}

// The prompt works with the letters N and Y while the line and the remembered choice hold a flag,
// so each pick is checked on both sides of that conversion.
TEST_F(GlassOptions, PreserveShowsTheLettersOfItsRowsAndStoresAFlag) {
  const Row line = enter();
  EXPECT_THAT(desk.captionsOf("optFpreserve"), ElementsAre("No", "Yes"));
  EXPECT_THAT(codesOf("optFpreserve"), ElementsAre("N", "Y"));
  desk.pick("optFpreserve", "Y");
  EXPECT_TRUE(line[fpreserve]);
  EXPECT_EQ(shown("optFpreserve"), "Y");
  EXPECT_TRUE(last().isOn("fpreserve"));

  desk.pick("optFpreserve", "N");
  EXPECT_FALSE(line[fpreserve]);
  EXPECT_EQ(shown("optFpreserve"), "N");
  EXPECT_THAT(log(), HasSubstr("Modified Preserve setting from Yes to No."));
  EXPECT_FALSE(last().isOn("fpreserve"));
}

TEST_F(GlassOptions, ABatchedOrderRefusesEveryPick) {
  const std::pair<std::string_view, std::string_view> picks[] = {
      {kType1, "P5"},         {kTempered1, "Y"},     {kStrength, "39"},  {kCoating, "366"},
      {kUpgrade, "TG"},       {kGas, "N"},           {"optFilt", "Yes"}, {"optFbreather", "Yes"},
      {"optFglspacer", "BK"}, {"optFpreserve", "No"}};
  const Row line = enter();
  desk.save(desk.order);
  // The order is marked as batched only after the line is shown, so the lists are already filled
  // and open and it is the pick itself that has to be refused.
  desk.order.state().gsomearebatched = true;
  // A copy is needed because line refers to the live record; without it the comparison at the end
  // would hold the line against itself.
  const Row before = line.copy();
  for (const auto& [list, code] : picks) {
    // Taken before each pick, because a refused list must go back to the value it showed, not
    // merely leave the line unchanged.
    const std::string stored = shown(list);
    desk.pick(list, code);
    EXPECT_EQ(shown(list), stored) << list;
  }
  for (const FieldName field : std::initializer_list<FieldName>{
           fglassty1, fgltmprd1, fglstr, flowe, fig_lites, fargon, filt, fbreather, fglspacer, fpreserve}) {
    EXPECT_EQ(line.value(field), before.value(field)) << field.name();
  }
}

// Refused, the glass type list shows the stored type again, even one that it does not offer.
TEST_F(GlassOptions, ABatchedOrderShowsAStoredGlassTypeThatTheListLacksAgain) {
  Row line = sized({"3121", 36, 24}, "");
  line.set(fglassty1, "XX");
  desk.show(line);
  // XX is missing from the list, so the prompt shows its first row while the line still holds XX.
  // After the refused pick no row is chosen, as none matches the stored type.
  ASSERT_EQ(shown(kType1), codesOf(kType1).front());
  desk.save(desk.order);
  desk.order.state().gsomearebatched = true;
  desk.pick(kType1, "P5");
  EXPECT_EQ(desk.prompt(kType1).chosen(), nullptr);
  EXPECT_EQ(line[fglassty1], "XX");
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Needs only a desk: these tests look at how lists are rebuilt and what their rows hold, and enter
// their lines through the desk itself.
class GlassListsRebuilt : public testing::Test {
 protected:
  OptionDesk desk;
};

// Built again by another list, the strength list is enabled by the edit mode; only the glazing upgrade list
// closes it again for sound glass.
TEST_F(GlassListsRebuilt, ACoatingChangeOpensTheSoundGlassStrengthListAgain) {
  const Row line = desk.enter({"3121", 48, 36});
  desk.pick(kUpgrade, "Sound Glass");
  ASSERT_FALSE(desk.prompt(kStrength).isEnabled());
  const std::string coating = desk.prompt(kCoating).value();
  std::string other;
  // Takes the first coating that differs from the present one, so the pick is a real change
  // whatever the sample list holds.
  for (const Choice& row : desk.prompt(kCoating).choices) {
    if (row.code != coating && other.empty()) other = row.code;
  }
  desk.pick(kCoating, other);
  EXPECT_THAT(desk.captionsOf(kStrength), ElementsAre("Sound Glass"));
  EXPECT_TRUE(desk.prompt(kStrength).isEnabled());
}

TEST_F(GlassListsRebuilt, TheInLiteListShowsTheLetterOfEachRowAndStoresYesOrNo) {
  desk.enter({"3121", 48, 36});
  const ChoiceList& rows = desk.prompt("optFilt").choices;
  // The rows are reached by index below, so a list of another length has to stop the test here.
  ASSERT_EQ(rows.size(), 2U);
  const auto beside = [](const Choice& row) {
    return row.columns.empty() ? row.remark : row.columns.front();
  };
  EXPECT_EQ(rows[0].code, "No");
  EXPECT_EQ(rows[1].code, "Yes");
  EXPECT_EQ(beside(rows[0]), "N");
  EXPECT_EQ(beside(rows[1]), "Y");
}

// As the Preserve list it is made from, the breather tube list shows the letter N or Y beside No and Yes.
TEST_F(GlassListsRebuilt, TheBreatherListShowsTheLetterOfEachRow) {
  desk.enter({"3121", 48, 36});
  // The letter may stand in a column, in the remark or as the code, and the first one found
  // counts. A code equal to its caption adds nothing beside it and gives an empty text.
  const auto beside = [](const Choice& row) -> std::string {
    if (!row.columns.empty()) return row.columns.front();
    if (!row.remark.empty()) return row.remark;
    return row.code == row.caption ? "" : row.code;
  };
  std::vector<std::pair<std::string, std::string>> rows;
  for (const Choice& row : desk.prompt("optFbreather").choices) rows.emplace_back(row.caption, beside(row));
  EXPECT_THAT(rows, ElementsAre(std::pair<std::string, std::string>{"No", "N"},
                                std::pair<std::string, std::string>{"Yes", "Y"}));
}

}  // namespace
}  // namespace rvde
