#include <gmock/gmock.h>

#include <algorithm>

#include "geometry/size_chain.h"
#include "options/page_conditions.h"
#include "options/window_pages.h"
#include "packages/global_update.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "session/plant_switches.h"
#include "session/settings.h"
#include "support/option_desk.h"
#include "support/package_spread.h"

namespace rvde {
namespace {

using testing::ElementsAre;

class PackagePages : public testing::Test {
 protected:
  Row sized(const SampleWindow& window, std::string_view package) {
    Row line = desk.addLine(desk.order, window);
    line.set(fpackname, package);
    line.set(fppackage, true);
    sizeUnit(desk.session, desk.order.header(), line);
    return line;
  }

  /// The names among `wanted` that the page holds, in the order in which it holds them.
  std::vector<std::string> inPageOrder(std::initializer_list<std::string_view> wanted) const {
    std::vector<std::string> found;
    for (const auto& prompt : desk.form.activePage().prompts()) {
      if (std::ranges::find(wanted, prompt->name()) != wanted.end()) found.push_back(prompt->name());
    }
    return found;
  }

  OptionDesk desk;
};

TEST_F(PackagePages, QmAndMrAskInTheirOwnOrder) {
  const auto order = [this] {
    return inPageOrder({"optFfoam", "optFvstop", "optFvntl", "optFopening", "optFlowe", "optFglspacer",
                        "optFpreserve", "optFargon", "optFbreather", "optFcomment", "optFgridPage1"});
  };
  desk.show(sized({"3121", 48, 36}, "QM"));
  EXPECT_THAT(order(),
              ElementsAre("optFfoam", "optFvstop", "optFvntl", "optFopening", "optFlowe", "optFglspacer",
                          "optFpreserve", "optFargon", "optFbreather", "optFcomment", "optFgridPage1"));
  desk.show(sized({"3121", 48, 36}, "MR"));
  EXPECT_THAT(order(),
              ElementsAre("optFfoam", "optFvntl", "optFvstop", "optFopening", "optFlowe", "optFargon",
                          "optFbreather", "optFglspacer", "optFpreserve", "optFcomment", "optFgridPage1"));
}

// The pages of CR, GOOD, 27, NP, STRIP, CPLUS, R4, BEST, BETTR and the wub packages find the model's first
// characters, as the field holds them, in a list of codes, ignoring case: a lower-case model, a one-figure
// one padded with a blank, or a piece across two codes reads as the list holds it. The other pages ask how
// the model begins.
TEST_F(PackagePages, TheDealerAndFixedGlassPagesFindTheModelsStartInTheirListsOfCodes) {
  const struct {
    const char* model;
    bool accessories, ventStops, ventSide, rollers, blinds;
  } cases[] = {
      {"3121", true, true, false, false, false},  {"3411", false, true, false, false, true},
      {"rm20", false, true, false, false, false}, {"4", false, true, false, false, false},
      {"6", true, true, false, false, false},     {"2,68", true, true, true, false, false},
      {"22,4", true, true, false, false, true},   {"4722", true, false, false, false, true},
      {"1010", false, true, false, false, false}, {"5821", true, true, false, true, false},
  };
  Row line = sized({"3121", 48, 36}, "CR");
  desk.show(line);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.model);
    line.set(fmodelno, test.model);
    line.set(fglass, 4);  // so that only the screen doors' own alternative gives the vent side
    line.set(foperate, 1);
    const PageBuild build(desk.form.activePage());
    EXPECT_EQ(when::takesListedAccessories(build), test.accessories);
    EXPECT_EQ(when::takesListedVentStops(build), test.ventStops);
    EXPECT_EQ(when::takesListedVentSide(build), test.ventSide);
    EXPECT_EQ(when::takesListedScreenRollers(build), test.rollers);
    EXPECT_EQ(when::takesListedBlinds(build), test.blinds);
  }
  line.set(fmodelno, "rm20");
  EXPECT_TRUE(when::takesAccessories(PageBuild(desk.form.activePage())));
  line.set(fmodelno, "2,68");
  EXPECT_FALSE(when::takesVentSide(PageBuild(desk.form.activePage())));
}

// A shape's suffix need only be found in the list of shapes on those pages, whatever its letter case.
TEST_F(PackagePages, TheDealerPagesFindAShapeByAPieceOfItsSuffixInAnyCase) {
  for (const auto& [package, listed] : {std::pair{"CR", true}, {"R4", true}, {"QM", false}, {"MR", false}}) {
    Row line = sized({"3010TRA", 48, 36}, package);
    line.set(fmodelno, "3010pe");
    desk.show(line);
    EXPECT_EQ(desk.form.activePage().has("optFhorshelf"), listed) << package;
  }
}

TEST_F(PackagePages, OnlyMrOffersFlatTrimToAShapedWindow) {
  desk.show(sized({"3010LR", 48, 24}, "MR"));
  EXPECT_THAT(inPageOrder({"optFrfin", "optFflattrim", "optFfoam"}),
              ElementsAre("optFrfin", "optFflattrim", "optFfoam"));
  desk.show(sized({"3010LR", 48, 24}, "QM"));
  EXPECT_THAT(inPageOrder({"optFrfin", "optFflattrim", "optFfoam"}), ElementsAre("optFrfin", "optFfoam"));
  desk.show(sized({"3010TRA", 48, 24}, "MR"));
  EXPECT_THAT(inPageOrder({"optFrfin", "optFflattrim", "optFfoam"}), ElementsAre("optFrfin", "optFfoam"));
}

TEST_F(PackagePages, TheGlassIsPostedOnlyWithoutACoatingOrAsThePackageIsChosen) {
  // The package takes the brace away on every posting, so a brace left standing shows that none was made.
  Row line = sized({"3121", 48, 36}, "QM");
  line.set(flowe, "452N");
  line.set(fubrace, true);
  desk.show(line);
  EXPECT_TRUE(line[fubrace]);
  EXPECT_EQ(desk.prompt("optFlowe").value(), "452N");

  desk.form.setLine(line);
  desk.order.currentLine().ginitialpackageselection = true;
  desk.form.rebuildPages();
  EXPECT_FALSE(line[fubrace]);
  EXPECT_FALSE(desk.order.currentLine().ginitialpackageselection);

  line.set(fubrace, true);
  line.setBlank(flowe);
  desk.form.rebuildPages();
  EXPECT_FALSE(line[fubrace]);
  EXPECT_EQ(line[flowe], "366N");
}

TEST_F(PackagePages, AUnitPagePostsOnlyAsThePackageIsChosenAndAsksNoGlassOfTheLine) {
  const std::initializer_list<std::string_view> linePrompts = {"optFlowe",  "optFglstr",    "optFglovride1",
                                                               "optFblind", "optFglspacer", "optFpreserve",
                                                               "optFargon", "optFbreather"};
  for (const bool choosing : {false, true}) {
    Row line = sized({"N7MULL", 60, 36}, "QM");
    // As the count of units gives them, when it makes them.
    Row unit = desk.addUnit(desk.order, line, {"3121", 30, 36});
    unit.set(fpackname, "QM");
    unit.set(fppackage, true);
    sizeUnit(desk.session, desk.order.header(), {line, unit});
    desk.show(line);
    line.set(fubrace, true);
    desk.order.currentLine().ginitialpackageselection = choosing;
    desk.form.showPage(2);
    EXPECT_EQ(line[fubrace], !choosing);
    EXPECT_THAT(inPageOrder(linePrompts), testing::IsEmpty());
    EXPECT_TRUE(desk.form.activePage().has("optFglassty1"));
  }
}

TEST_F(PackagePages, AGlassUnitHasItsOwnPageWhateverItsPackage) {
  Row line = sized({"IGU", 24, 36}, "QM");
  line.set(fglass, 2);
  desk.order.currentLine().ginitialpackageselection = true;
  desk.show(line);

  const Prompt& note = *desk.form.activePage().prompts().front();
  EXPECT_EQ(note.name(), "edtAddMullText");
  EXPECT_EQ(note.text, "All IGU's should be measured Tip-to-Tip\rSelect the IGU Overall (OA Thickness)");
  EXPECT_EQ(note.look.colour, kPromptRed);
  EXPECT_EQ(note.look.background, kWhite);
  EXPECT_TRUE(note.look.bold && note.look.italic);
  EXPECT_EQ(note.look.place, Place::FullWidth);
  EXPECT_EQ(note.look.pixels, 296);
  EXPECT_EQ(note.look.pixelsHigh, 38);
  EXPECT_THAT(
      inPageOrder({"optFgloa", "optFilt", "optFglassty1", "optFlowe", "optFautocad", "optFgridPage1"}),
      ElementsAre("optFgloa", "optFilt", "optFglassty1", "optFlowe", "optFautocad", "optFgridPage1"));

  // Its second lite gets a glass type but no prompt, and no package thickness is posted.
  EXPECT_EQ(line[fglassty2], "CL");
  EXPECT_THAT(inPageOrder({"optFglassty2", "optFgltmprd2", "optFscreen", "optFlcktyp"}), testing::IsEmpty());
  EXPECT_EQ(line[fgloa1], 0);
  EXPECT_FALSE(desk.order.currentLine().ginitialpackageselection);
}

TEST(PackagePageEnds, CustomerCommentsAndPlantLabelsGoByTheOrderAndTheDatabase) {
  const auto closing = [](OptionDesk& desk) {
    Row line = desk.addLine(desk.order, {"3121"});
    line.set(fpackname, "QM");
    line.set(fppackage, true);
    desk.show(line);
    std::vector<std::string> found;
    for (const auto& prompt : desk.form.activePage().prompts()) {
      if (prompt->name().starts_with("opt") && prompt->name().ends_with("comment"))
        found.push_back(prompt->name());
      if (prompt->name().starts_with("opt") && prompt->name().ends_with("label"))
        found.push_back(prompt->name());
    }
    return found;
  };
  OptionDesk quote;
  EXPECT_THAT(closing(quote), ElementsAre("optFcomment", "optFqcomment", "optFcdnlabel"));
  OptionDesk workOrder(sample::Kind::Dealer, OrderKind::WorkOrder);
  EXPECT_THAT(closing(workOrder), ElementsAre("optFcomment", "optFcdnlabel"));

  OptionDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  plant.session.plantSwitches().gexposecustomercommentstoplant = true;
  EXPECT_THAT(closing(plant),
              ElementsAre("optFcomment", "optFqcomment", "optFcdnlabel", "optFtmplabel", "optFpoolabel"));
}

TEST_F(PackagePages, EachPackagePageKeepsItsOwnOrder) {
  const auto order = [this] {
    return inPageOrder({"optFmfstiff", "optFvstop", "optFvntl", "optFargon", "optFbreather", "optFglspacer",
                        "optFpreserve", "optFflattrim", "optFlowe"});
  };
  desk.show(sized({"3121", 48, 36}, "CR"));
  EXPECT_THAT(order(), ElementsAre("optFmfstiff", "optFvntl", "optFvstop", "optFlowe", "optFargon",
                                   "optFbreather", "optFglspacer", "optFpreserve"));
  for (const char* reordered : {"ZELKA", "STRIP"}) {
    desk.show(sized({"3121", 48, 36}, reordered));
    EXPECT_THAT(order(), ElementsAre("optFmfstiff", "optFvstop", "optFvntl", "optFlowe", "optFglspacer",
                                     "optFpreserve", "optFargon", "optFbreather"))
        << reordered;
  }
  desk.show(sized({"3010LR", 48, 24}, "27"));
  EXPECT_THAT(order(), ElementsAre("optFflattrim", "optFlowe", "optFargon", "optFbreather"));
}

TEST_F(PackagePages, R4WritesItsGasAndFrameOnEveryBuildAndAsksForFrost) {
  Row line = sized({"3121", 48, 36}, "R4");
  line.set(fargon, false);
  line.set(fubrace, true);
  line.setBlank(ffrost);
  desk.show(line);
  EXPECT_TRUE(line[fargon]);
  EXPECT_FALSE(line[fubrace]);
  EXPECT_EQ(line[ffrost], "N");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_THAT(inPageOrder({"optFglassty1", "optFfrost", "optFglstr", "optFlowe", "optFargon"}),
              ElementsAre("optFglassty1", "optFfrost", "optFglstr", "optFargon"));
}

TEST_F(PackagePages, Xv3TakesItsGlassTypeFromTheCoatingItHadBefore) {
  desk.session.settings().set("gxvpackagedealers", "DEMO");
  Row line = sized({"3121", 48, 36}, "XV3");
  line.set(flowe, "270N");
  desk.show(line);
  EXPECT_EQ(line[fglassty1], "87");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[fglovride1], "TS");
  desk.show(line);
  EXPECT_EQ(line[fglassty1], "81");
}

TEST_F(PackagePages, P1nPostsItsDualFormOnTheLinePageAndSs1OnEveryPage) {
  Row tbar = sized({"3020", 96, 60}, "P1N");
  tbar.set(ftbar, true);
  tbar.set(flowe, "P1N");
  Row unit = desk.addUnit(desk.order, tbar, {"3121", 48, 60});
  Row other = desk.addUnit(desk.order, tbar, {"3121", 48, 60});
  for (Row* row : {&unit, &other}) {
    row->set(fpackname, "P1N");
    row->set(fppackage, true);
  }
  unit.set(fglsqinch1, 1500);
  desk.show(tbar);
  EXPECT_EQ(tbar[flowe], "366N");
  EXPECT_EQ(tbar[fig_lites], 0);

  // A unit's page writes the package's values on its unit, but posts nothing once the package has been
  // chosen.
  tbar.set(flowe, "270N");
  desk.form.showPage(2);
  EXPECT_EQ(tbar[flowe], "270N");
  EXPECT_TRUE(unit[fubrace]);
  EXPECT_TRUE(unit[fargon]);

  tbar.set(fpackname, "SS1");
  for (Row* row : {&unit, &other}) row->set(fpackname, "SS1");
  desk.show(tbar);
  tbar.set(flowe, "270N");
  desk.form.showPage(3);
  EXPECT_EQ(tbar[flowe], "SS1");
  EXPECT_FALSE(other[fubrace]);
}

TEST_F(PackagePages, StripAndCplusArePostedByTheirOwnProgramForAnyDealer) {
  Row strip = sized({"3010", 36, 48}, "STRIP");
  strip.setBlank(flowe);
  desk.show(strip);
  EXPECT_EQ(strip[flowe] + strip[fcolor] + strip[fglspacer], "366WHSS");

  desk.order.lastChosen().set("fcolor", "AD");
  Row cplus = sized({"3010", 36, 48}, "CPLUS");
  cplus.setBlank(flowe);
  desk.show(cplus);
  EXPECT_EQ(cplus[flowe] + cplus[fcolor] + cplus[fglspacer], "366ADBK");
}

TEST_F(PackagePages, XvPagesFillOnlyBlankLocks) {
  // The lock list then decides the second lock of a sash by its own rule.
  for (const char* package : {"XV1", "XV3"}) {
    Row line = sized({"3221", 23.5, 20}, package);
    line.set(flowe, "366N");
    line.setBlank(flcktyp);
    desk.show(line);
    EXPECT_EQ(line[flcktyp], "CM1") << package;
  }
  Row chosen = sized({"3221", 30, 20}, "XV2");
  chosen.set(flowe, "366N");
  chosen.set(flcktyp, "AN1");
  desk.show(chosen);
  EXPECT_EQ(chosen[flcktyp], "AN1");
}

TEST_F(PackagePages, ADoorLiteOffersOnlyItsGlassStrengthAndComments) {
  Table& models = desk.changeReference(kxwin::table);
  models.append(*models.find(kxwin::FMODELNO, "3010")).set(kxwin::fmodelno, "DLITE");
  Row lite = sized({"DLITE", 20, 30}, "P1N");
  lite.set(flowe, "");
  desk.show(lite);
  EXPECT_EQ(lite[flowe], "");
  EXPECT_THAT(inPageOrder({"optFglassty1", "optFgltmprd1", "optFglstr", "optFlowe", "optFcomment",
                           "optFgridPage1", "optFscreen"}),
              ElementsAre("optFglassty1", "optFgltmprd1", "optFglstr", "optFcomment"));
  EXPECT_FALSE(desk.order.currentLine().ginitialpackageselection);
}

// A glass unit's page asks for the vent side of a single unit that is not a two-sash slider and has no
// fourth lite, or of any single unit at a plant; a model that begins as a retractable screen door's does
// not change that.
TEST_F(PackagePages, AGlassUnitAsksForTheVentSideByItsOwnTestWhateverItsModelBeginsWith) {
  Table& models = desk.changeReference(kxwin::table);
  for (const char* model : {"6832IGU", "3121IGU"}) {
    models.append(*models.find(kxwin::FMODELNO, "3121")).set(kxwin::fmodelno, model);
  }
  const struct {
    const char* model;
    int operate;
    bool asked;
  } cases[] = {
      {"3121IGU", 1, true},
      {"3121IGU", 2, false},
      {"6832IGU", 1, true},
      {"6832IGU", 2, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " operating " + std::to_string(test.operate));
    Row line = sized({test.model, 30, 40}, "QM");
    line.set(fwindows, 1);
    line.set(foperate, test.operate);
    desk.show(line);
    ASSERT_TRUE(desk.form.activePage().has("edtAddMullText"));
    EXPECT_EQ(desk.form.activePage().has("optFventopn"), test.asked);
  }
}

// The lock pre-fill of XV2 judges a window hung only when its class reads "SINGLEH" or "DOUBLEH" as written;
// any other class goes by the height. The lock type is filled silently here, so no lock list settles the
// second lock afterwards.
TEST_F(PackagePages, AnXvLockPrefillJudgesAWindowHungOnlyByItsClassAsWritten) {
  Table& models = desk.changeReference(kxwin::table);
  Row model = models.append(*models.find(kxwin::FMODELNO, "3221"));
  model.set(kxwin::fmodelno, "3221Q");
  model.set(kxwin::flcty.emsk, "DEFAULT");
  const struct {
    const char* kind;
    const char* secondLock;
  } cases[] = {{"SINGLEH", "CM2"}, {"singleh", ""}, {"DoubleH", ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.kind);
    model.set(kxwin::fclass, "SINGLEH");
    Row line = sized({"3221Q", 30, 40}, "XV2");
    line.set(flowe, "366N");
    line.setBlank(flcktyp);
    line.setBlank(flcktyp1);
    line.set(fhormfsize, 24);
    line.set(fvermfsize, 20);
    model.set(kxwin::fclass, test.kind);
    desk.show(line);
    EXPECT_EQ(line[flcktyp], "CM1");
    EXPECT_EQ(line[flcktyp1], test.secondLock);
  }
}

// The page goes by the whole package code, trimmed and in capitals: a code that only begins with a package's
// own names no page, and the line gets no prompts.
TEST_F(PackagePages, APageIsChosenByTheWholePackageCodeInAnyCase) {
  const struct {
    const char* code;
    bool prompted;
  } cases[] = {
      {"QM", true},    {"qm", true},   {" QM", true},  {"27", true},   {"xv4", true},    {"QMT", false},
      {"XV12", false}, {"CR1", false}, {"270", false}, {"R4X", false}, {"BESTX", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.code);
    desk.show(sized({"3121", 48, 36}, test.code));
    EXPECT_EQ(desk.form.activePage().has("optFcomment"), test.prompted);
  }
}

int postedAgain = 0;

TEST_F(PackagePages, AFixedGlassPackageOffersOnlyTheGlassTypeAndTemperingOfEachLite) {
  Row line = sized({"3121", 48, 36}, "SS1");
  line.set(fargon, false);
  line.set(fkargon, true);
  desk.form.setLine(line);
  desk.form.clearoptions();
  desk.form.createoptionpages();

  const FixedGlassPackage package{
      .code = "SS1", .argon = true, .krypton = false, .brace = true, .postAgain = [](PageBuild&) {
        ++postedAgain;
      }};
  PageBuild build(desk.form.linePage());
  writeFixedValues(build, package);
  displayFixedGlass(build, package);

  EXPECT_TRUE(line[fargon]);
  EXPECT_FALSE(line[fkargon]);
  EXPECT_TRUE(line[fubrace]);
  EXPECT_EQ(line[fpackname], "SS1");
  EXPECT_TRUE(line[fppackage]);
  EXPECT_EQ(postedAgain, 1);
  EXPECT_THAT(inPageOrder({"optFglassty1", "optFgltmprd1", "optFglassty2", "optFgltmprd2", "optFlowe",
                           "optFglstr", "optFgloa", "optFglovride1", "optFargon"}),
              ElementsAre("optFglassty1", "optFgltmprd1", "optFglassty2", "optFgltmprd2"));
}

// The package's posting clears the foam and, on a patio door with no door strength chosen, the strength,
// which a line's page fills when it is shown. The update fills them as the page would, so that an order saved
// straight after it does not change when its lines are shown.
TEST(GlobalPackage, ALineGivenTheOrdersPackageDoesNotChangeWhenItsPageIsShownAfterwards) {
  OptionDesk desk;
  OpenOrder& order = desk.order;
  auto [source, slider, door] = linesForTheOrdersPackage(desk, order);

  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  order.currentLine().ginitialpackageselection = false;
  for (Row& line : {std::ref(slider), std::ref(door)}) {
    SCOPED_TRACE(line[fmodelno]);
    EXPECT_EQ(line[fpackname], "MR");
    const std::string foam = line[ffoam];
    const std::string strength = line[fglstr];
    EXPECT_FALSE(isBlank(foam));
    EXPECT_FALSE(isBlank(strength));
    desk.show(line);
    EXPECT_EQ(line[ffoam], foam);
    EXPECT_EQ(line[fglstr], strength);
  }
}

}  // namespace
}  // namespace rvde
