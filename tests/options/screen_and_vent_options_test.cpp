#include <gmock/gmock.h>

#include <algorithm>

#include "geometry/size_chain.h"
#include "option_controls/screens/screen_details.h"
#include "option_controls/vents/vent_lists.h"
#include "options/option_workspace.h"
#include "packages/package_posting.h"
#include "platform/base/date.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/option_defaults.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(ScreenOptions, TheStoredCodeIsBroughtWithinWhatTheModelOffers) {
  const struct {
    const char *model, *finish, *stored;
    size_t rows;
    const char* kept;
  } cases[] = {
      {"4622", "NONO", "9", 5, "Y"}, {"4622", "NONO", "S", 5, "F"},  {"4732", "NONO", "F", 3, "R"},
      {"3411", "NONO", "S", 3, "R"}, {"3821", "NONO", "B", 13, "B"}, {"3842", "NONO", "R", 10, "G"},
      {"5821", "BZNO", "B", 7, "G"}, {"6821", "NONO", "R", 11, "X"}, {"6832", "NONO", "E", 2, "N"},
  };
  OptionDesk desk;
  for (const auto& [model, finish, stored, rows, kept] : cases) {
    Row line = desk.enter({model, 72, 80});
    line.set(faccy, finish);
    line.set(fscreen, stored);
    desk.prompt("optFscreen").init();
    EXPECT_EQ(desk.prompt("optFscreen").choices.size(), rows) << model;
    EXPECT_EQ(line[fscreen], kept) << model;
  }
}

// A package posts a two-size window's half screen as the window's own "R", which its list offers; a door's
// "H" would be taken back to a full screen as soon as the page is built.
TEST(ScreenOptions, APackagesHalfScreenOnATwoSizeWindowStaysHalfWhenItsPageIsBuilt) {
  OptionDesk desk;
  desk.order.lastChosen().set("fscreen", "RH ");
  Row line = desk.enter({"4622", 30, 60});
  line.setBlank(fscreen);
  desk.order.currentLine().ginitialpackageselection = true;
  postspecialglasspackage(desk.order, line, "QM_PACKAGE");
  desk.prompt("optFscreen").init();
  EXPECT_EQ(line[fscreen], "R");
  EXPECT_EQ(line[fscreensiz], "H");
}

TEST(ScreenOptions, TheProductLineWindowsOfferAPullRailInAnyLetterCase) {
  OptionDesk desk;
  for (const auto& [productLine, pullRail] :
       {std::pair{"QARN3", true}, {"qarn6", true}, {" QARN1", true}, {"QARN5", false}}) {
    Row line = desk.addLine(desk.order, {"3121", 48, 36});
    line.set(fline, productLine);
    desk.show(line);
    EXPECT_EQ(desk.prompt("optFscreen").offers("L"), pullRail) << productLine;
  }
}

// A 38 or 58 door joined by a mull takes the door screens only under the model SMULL itself.
TEST(ScreenOptions, AMulledDoorTakesTheDoorScreensOnlyUnderTheWholeModelSmull) {
  for (const auto& [mull, doorScreens] : {std::pair{"SMULL", true}, {"SMULL2", false}}) {
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {"NMULL", 72, 80});
    desk.addUnit(desk.order, line, {"3821", 72, 80});
    line.set(fmodelno, mull);
    line.set(fnumunits, 1);
    desk.show(line);
    desk.form.showPage(2);
    ASSERT_TRUE(desk.form.activePage().has("optFscreen")) << mull;
    EXPECT_EQ(desk.prompt("optFscreen").offers("G"), doorScreens) << mull;
  }
}

TEST(ScreenOptions, ADoorsMeshCarriesOverToWindows) {
  OptionDesk desk;
  Row door = desk.enter({"6821", 72, 80});
  desk.click("cmdWhatIsDozOzu1");
  EXPECT_TRUE(std::filesystem::exists(desk.programs.documents.at(0)));
  desk.tick("optFuscrnroll");
  desk.pick("optFscreen", "Z");
  EXPECT_FALSE(door[fuscrnroll]);
  EXPECT_FALSE(desk.prompt("optFuscrnroll").isEnabled());

  desk.pick("optFscreen", "W");
  EXPECT_EQ(desk.order.lastChosen().text("fscreenpd"), "W");
  EXPECT_EQ(desk.enter()[fscreen], "Y");
}

TEST(ScreenOptions, TheBiFoldScreenHelpStandsBesideTheCaptionAheadOfTheList) {
  OptionDesk desk;
  desk.enter({"6821", 72, 80});
  std::vector<std::string> names;
  for (const std::shared_ptr<Prompt>& prompt : desk.form.linePage().prompts())
    names.push_back(prompt->name());
  const auto caption = std::ranges::find(names, "lblFscreen");
  ASSERT_NE(caption, names.end());
  EXPECT_THAT(std::vector(caption, std::min(caption + 3, names.end())),
              ElementsAre("lblFscreen", "cmdWhatIsDozOzu1", "optFscreen"));
  EXPECT_EQ(desk.prompt("cmdWhatIsDozOzu1").look.place, Place::BesideCaption);
}

TEST(ScreenOptions, ANewWindowStartsFromTheScreenLastChosen) {
  OptionDesk desk;
  const auto screenOf = [&desk](const SampleWindow& window) {
    const Row line = desk.enter(window);
    return line[fscreen] + line[fscreensiz];
  };
  const auto remembered = [&desk] { return trim(desk.order.lastChosen().text("fscreen")); };

  EXPECT_EQ(screenOf({"4622", 36, 60}), "FF");
  desk.pick("optFscreen", "V");
  EXPECT_EQ(remembered(), "VF");
  EXPECT_EQ(screenOf({"3121"}), "YH");
  EXPECT_EQ(screenOf({"4622", 36, 60}), "VF");

  desk.pick("optFscreen", "R");
  EXPECT_EQ(remembered(), "RH");
  EXPECT_EQ(screenOf({"3121"}), "RH");
  desk.pick("optFscreen", "N");
  EXPECT_EQ(remembered(), "N");
  EXPECT_EQ(screenOf({"4622", 36, 60}), "NF");
}

TEST(ScreenOptions, AScreenLineKeepsItsFitAndBarWhenItsTypeChanges) {
  OptionDesk desk;
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  screen.set(fscreentyp, "PD1580");
  desk.form.setLine(screen);
  OptionPage& page = desk.form.linePage();
  page.add("optFhorscrn", txtfhorscrn);
  page.add("optFscreenhnd", lstfscreenhnd);
  page.add("optFuscrnroll", chkfuscrnroll);
  page.add("optFscreensiz", lstfscreensiz);
  page.add("optFscreenbar", lstfscreenbar);
  desk.type("optFhorscrn", "35.08");
  desk.pick("optFscreenhnd", "Right");
  desk.tick("optFuscrnroll");

  screen.set(fscreentyp, "CSMT");
  page.init({"optFscreensiz", "optFscreenhnd", "optFuscrnroll", "optFscreenbar"});
  EXPECT_EQ(screen[fhorscrn], 35.5);
  EXPECT_THAT((std::vector{screen[fscreensiz], screen[fscreenbar], screen[fscreenhnd]}),
              ElementsAre("H", "Heavy Duty Frame", ""));
  EXPECT_EQ(desk.prompt("optFscreensiz").value(), "F");
  EXPECT_FALSE(screen[fuscrnroll]);
}

// A slider or single hung is known by how its type begins, letter for letter; a patio door only by one of the
// four patio-door types, in any letter case. Any other type is offered Half with nothing shown.
TEST(ScreenOptions, HalfIsShownForASliderASingleHungAndTheFourPatioDoorTypes) {
  OptionDesk desk;
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  desk.form.setLine(screen);
  desk.form.linePage().add("optFscreensiz", lstfscreensiz);
  Prompt& fit = desk.prompt("optFscreensiz");
  const struct {
    const char* type;
    const char* shown;
  } cases[] = {
      {"PD1580", "Half"}, {"PD1580SS", ""}, {"PD2000", ""}, {"pd600", "Half"}, {"PD900 ", "Half"},
      {"SL", "Half"},     {"SH2", "Half"},  {"sl", ""},     {"XX", ""},
  };
  for (const auto& c : cases) {
    screen.set(fscreentyp, c.type);
    screen.set(fscreensiz, "");
    fit.init();
    EXPECT_EQ(fit.chosen() ? fit.chosen()->caption : "", c.shown) << c.type;
    EXPECT_EQ(screen[fscreensiz], "H") << c.type;
  }
}

TEST(ScreenOptions, OnlyAPatioDoorScreenHasAHanding) {
  OptionDesk desk;
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  desk.form.setLine(screen);
  desk.form.linePage().add("optFscreenhnd", lstfscreenhnd);
  Prompt& handing = desk.prompt("optFscreenhnd");
  const struct {
    const char* type;
    const char* stored;
    const char* shown;
    const char* kept;
  } cases[] = {
      {"PD900", "", "Left", ""},  // shown as Left, written only when chosen
      {"pd600", "R", "Right", "R"}, {"PD1580", "2", "Center - Slide Right", "2"},
      {"PD1580SS", "2", "", ""},  // not one of the four types
      {"SL", "L", "", ""},
  };
  for (const auto& c : cases) {
    screen.set(fscreentyp, c.type);
    screen.set(fscreenhnd, c.stored);
    handing.init();
    EXPECT_EQ(handing.chosen() ? handing.chosen()->caption : "", c.shown) << c.type;
    EXPECT_EQ(trim(screen[fscreenhnd]), c.kept) << c.type;
    EXPECT_EQ(handing.locked, std::string_view(c.shown).empty()) << c.type;
  }
}

TEST(ScreenOptions, AScreenLinesColourShowsItsCodeAndLogsEachChange) {
  OptionDesk desk;
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  desk.form.setLine(screen);
  OptionPage& page = desk.form.linePage();
  page.add("optFscreenclr", lstfscreenclr);
  Prompt& colour = desk.prompt("optFscreenclr");
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"AD", "Adobe"},  {"WH", "White"}, {"BC", "Black"}, {"kS", "Black"},
               {"ZS", "Bronze"}, {"ad", ""},      {"XX", ""}};
  for (const auto& [stored, shown] : cases) {
    screen.set(fscreenclr, stored);
    colour.init();
    EXPECT_EQ(colour.chosen() ? colour.chosen()->caption : "", shown) << stored;
  }

  const auto log = [&desk] { return std::string(desk.order.header()[ftranlog]); };
  screen.set(fscreenclr, "");
  colour.init();
  desk.pick("optFscreenclr", "Adobe");
  EXPECT_THAT(log(), testing::HasSubstr("Modified Screen Color from    to AD.")) << "none is two blanks";
  screen.set(fscreenclr, "BC");
  colour.init();
  desk.pick("optFscreenclr", "White");
  EXPECT_EQ(screen[fscreenclr], "WH");
  EXPECT_THAT(log(), testing::HasSubstr("Modified Screen Color from BC to WH."));
  const std::string logged = log();
  desk.pick("optFscreenclr", "White");
  EXPECT_EQ(log(), logged) << "the stored colour again changes nothing";

  Row next = desk.addAccessory(desk.order, "SCRN", 0);
  desk.form.setLine(next);
  desk.form.linePage().add("optFscreenclr", lstfscreenclr);
  EXPECT_EQ(next[fscreenclr], "WH") << "a blank colour takes the one chosen last";
  EXPECT_EQ(log(), logged);
}

TEST(VentOptions, ANarrowCasementTakesAVentOnlyByOverride) {
  OptionDesk desk;
  Row line = desk.enter({"3411", 23.9375, 48});
  sizeUnit(desk.session, desk.order.header(), line);
  desk.pick("optFvntl", "Yes");
  EXPECT_FALSE(line[fvntl]);
  EXPECT_EQ(desk.prompt("optFvntl").value(), "No");

  desk.order.state().goverrideminimumrestrictions = true;
  desk.prompts.answers = {Answer::Yes};
  desk.pick("optFvntl", "Yes");
  EXPECT_TRUE(line[fvntl]);
}

TEST(VentOptions, AVentLetThroughByOverrideRebuildsNoOptionText) {
  struct Recording : OptionWorkspace {
    using OptionWorkspace::OptionWorkspace;
    void showoptiontext() override { ++rewordings; }
    int rewordings = 0;
  };
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3411", 23.9375, 48});
  sizeUnit(desk.session, desk.order.header(), line);
  desk.order.state().goverrideminimumrestrictions = true;
  desk.prompts.answers = {Answer::Yes};
  Recording form(desk.order);
  form.setLine(line);
  Prompt& vent = form.linePage().add("optFvntl", lstfvntl);
  vent.init();
  vent.selectAt(1);
  vent.change();
  EXPECT_TRUE(line[fvntl]);
  EXPECT_EQ(form.rewordings, 0);
}

TEST(VentOptions, AVentLetThroughByOverrideLeavesSizesPriceAndOptionTextForTheNextChange) {
  OptionDesk desk;
  Row line = desk.enter({"3411", 23.9375, 48});
  sizeUnit(desk.session, desk.order.header(), line);
  desk.pick("optFvntl", "Yes");  // refused: the line is priced without a vent
  desk.order.state().goverrideminimumrestrictions = true;
  desk.prompts.answers = {Answer::Yes};
  const Decimal glass = line[fvergl1];
  const Decimal price = line[fretail];
  desk.pick("optFvntl", "Yes");
  EXPECT_TRUE(line[fvntl]);
  // On Yes to the override the step ends: no size check, recomputation or repricing follows.
  EXPECT_EQ(line[fvergl1], glass);
  EXPECT_EQ(line[fretail], price);
}

TEST(VentOptions, TheVentSideIsCaptionedByWhatItIsAndFallsBackByOrientation) {
  OptionDesk desk;
  Table& models = desk.changeReference(kxwin::table);
  for (const char* model : {"3121", "3221"}) {
    Row window = *models.find(kxwin::FMODELNO, padRight(model, 15));
    window.set(kxwin::fvnt.emsk, "PROMPT");
    window.set(kxwin::fvnt.dflt, "");
  }
  const struct {
    const char *model, *caption, *side;
  } cases[] = {
      {"3121", "Vent Side: ", "L"},
      {"3221", "Vent Side: ", "B"},
      {"3411", "Hinge Side: ", "L"},
      {"3010TRA", "Long Leg: ", "L"},
  };
  for (const auto& [model, caption, side] : cases) {
    const Row line = desk.enter({model, 36, 48});
    EXPECT_EQ(desk.prompt("lblFventopn").look.caption, caption) << model;
    EXPECT_EQ(line[fventopn], side) << model;
  }
}

TEST(VentOptions, AChangedVentSideIsDrawnBeforeItsOptionTextIsRebuilt) {
  struct Recording : OptionWorkspace {
    using OptionWorkspace::OptionWorkspace;
    void drawWindow() override { steps.emplace_back("draw"); }
    void showoptiontext() override { steps.emplace_back("text"); }
    std::vector<std::string> steps;
  };
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3121", 36, 48});
  line.set(fventopn, "L");
  Recording form(desk.order);
  form.setLine(line);
  Prompt& side = form.linePage().add("optFventopn", lstfventopn);
  side.init();
  side.selectAt(1);
  side.change();
  EXPECT_EQ(line[fventopn], "R");
  EXPECT_THAT(form.steps, testing::ElementsAre("draw", "text"));
}

TEST(VentOptions, AShortLegIsRaisedToItsMinimum) {
  OptionDesk desk;
  Row line = desk.enter({"3010TRA", 36, 48});
  desk.type("optFvershelf", "4 7/16");
  EXPECT_THAT(desk.prompts.titles(), Contains("Invalid Dimension"));
  desk.type("optFvershelf", "3050");
  EXPECT_EQ(line[fvershelf], 4.5);
}

// A garden window's shape is made outside, so it is asked no width, whatever the case of its product line.
TEST(VentOptions, OnlyAShapeOutsideTheGardenLineIsAskedItsWidth) {
  for (const auto& [productLine, asked] : {std::pair{"QARN3", true}, {"GRDN", false}, {"grdn", false}}) {
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {"3010TRA", 36, 48});
    line.set(fmodelno, "3010PEN");
    line.set(fline, productLine);
    desk.show(line);
    EXPECT_EQ(desk.form.activePage().has("optFhorshelf"), asked) << productLine;
  }
}

// A base width refused on a batched order shows the stored width again and keeps the focus, as every text box
// that refuses a change does.
TEST(VentOptions, ABaseWidthRefusedOnABatchedOrderKeepsTheFocus) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3010TRA", 36, 48});
  line.set(fmodelno, "3010PEN");
  line.set(fhorshelf, 30);
  desk.show(line);
  ASSERT_TRUE(desk.form.activePage().has("optFhorshelf"));
  desk.order.state().gsomearebatched = true;
  EXPECT_FALSE(desk.type("optFhorshelf", "32")) << "the focus stays in the box";
  EXPECT_EQ(line[fhorshelf], 30);
}

// An entry that the size reading refuses stays in the box as typed, for the user to put right, and nothing is
// stored.
TEST(VentOptions, ASizeThatIsNoSizeStaysInItsBoxUnstored) {
  const struct {
    const char* box;
    NumberField field;
    const char* model;
  } boxes[] = {{"optFhorshelf", fhorshelf, "3010PEN"}, {"optFvershelf", fvershelf, "3010TRA"}};
  for (const auto& [name, field, model] : boxes) {
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {"3010TRA", 36, 48});
    line.set(fmodelno, model);
    line.set(field, 30);
    desk.show(line);
    ASSERT_TRUE(desk.form.activePage().has(name));
    desk.prompts.messages.clear();
    // Four letters are read as a call-out code, and there is none of that name.
    desk.type(name, "ABCD");
    ASSERT_EQ(desk.prompts.messages.size(), 1U) << name;
    EXPECT_EQ(desk.prompts.messages[0].text, "Invalid dimension!") << name;
    EXPECT_EQ(desk.prompt(name).text, "ABCD") << name;
    EXPECT_EQ(line[field], 30) << name;
  }
}

TEST(VentOptions, AShortLegOnABatchedLineIsRefusedWithTheBatchWarningEvenWhenMistyped) {
  OptionDesk desk;
  Row line = desk.enter({"3010TRA", 36, 48});
  desk.session.database().gplantdatabase = true;
  line.set(fbdate, Date(2026, 3, 9));
  line.set(favailbat, 0);
  line.set(fvershelf, 6);
  for (const char* typed : {"5", "abc"}) {
    desk.prompts.messages.clear();
    desk.type("optFvershelf", typed);
    std::vector<std::string> texts;
    for (const Message& message : desk.prompts.messages) texts.push_back(message.text);
    EXPECT_THAT(texts, Contains(testing::HasSubstr("has been batched"))) << typed;
    EXPECT_EQ(line[fvershelf], 6) << typed;
  }
}

TEST(AccessoryOption, KeepsThePaintAndGoesWhenNothingFits) {
  OptionDesk desk;
  Row line = desk.enter();
  line.set(faccy, "BZNONONE");
  desk.pick("optFaccy", "SILLEXT");
  line.set(fsflange, "T");
  desk.prompt("optFaccy").init();
  EXPECT_EQ(desk.prompt("optFaccy").value(), "NONE");
  EXPECT_EQ(line[faccy], "BZNOSILLEXT");

  line.set(fline, "QARN5");
  desk.prompt("optFaccy").init();
  EXPECT_EQ(line[faccy], "BZNONONE");
  EXPECT_FALSE(desk.prompt("optFaccy").isEnabled());
}

TEST(AccessoryOption, AnAccessoryServesItsProductLinesInAnyLetterCase) {
  OptionDesk desk;
  const Row line = desk.enter();
  Row own = desk.changeReference(rvaccy::table).append();
  own.set(rvaccy::faccy, "SILLPAN");
  own.set(rvaccy::faccylines, lower(line[fline]));
  own.set(rvaccy::fincstucco, true);
  own.set(rvaccy::frowcount, 1);
  desk.prompt("optFaccy").init();
  EXPECT_TRUE(desk.prompt("optFaccy").offers("SILLPAN"));
}

TEST(AccessoryOption, AnAccountDefaultOfPaintAloneLeavesTheModelsAccessory) {
  OptionDesk desk;
  const std::string usual = FinishCodes::of(desk.enter()).accessory;
  ASSERT_FALSE(usual.empty());
  desk.order.group<OptionDefaults>().goptiondefaults = {{.option = "faccy", .value = "BKBK"}};
  EXPECT_EQ(FinishCodes::of(desk.enter()).accessory, usual);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Its own focus handling takes the place of the lists' common one: the options window stays where it is.
TEST(VentOptions, TheVentSideListNeitherScrollsThePageNorDropsOpenOnFocus) {
  EXPECT_EQ(pageScrollOf(lstfventopn), PageScroll::Never);
  EXPECT_FALSE(lstfventopn.dropsOnFocus);
}

}  // namespace
}  // namespace rvde
