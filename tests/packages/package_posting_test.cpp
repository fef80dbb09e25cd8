/*
 * Posts glass packages onto order lines and checks the coating, thickness, locks, screen,
 * strength, pane count and package code that they leave. The first tests go through
 * postspecialglasspackage; later ones build a PostedRow on a row and run one rule at a time.
 * Results depend on state shared through the order: the last chosen options, the account's option
 * defaults, the dealer number and the first-posting flag. That state outlives a loop pass, so the
 * loops set what they vary before posting. The last test covers the conversion of a grid's colour
 * code.
 */
#include "packages/package_posting.h"

#include <gmock/gmock.h>

#include "packages/account_option_defaults.h"
#include "packages/grid_colour_conversion.h"
#include "packages/posted_row.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class Packages : public testing::Test {
 protected:
  // The flag goes onto the current line before the call, since a first posting and a later one
  // give different results. The suffix is added here, so QM is posted as QM_PACKAGE and an empty
  // package as _PACKAGE. The row is passed by value but still refers to the order's own line, so
  // callers can read the results from their own variable.
  Row post(Row line, std::string_view package, bool first = true) {
    order.currentLine().ginitialpackageselection = first;
    postspecialglasspackage(order, line, std::string(package) + "_PACKAGE");
    return line;
  }
  Row postNew(std::string model, std::string_view package) {
    return post(desk.addLine(order, {model}), package);
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(Packages, AFirstPostingFillsCoatingThicknessLocksAndScreen) {
  struct Case {
    const char* model;
    const char* package;
    const char* coating;
    Decimal thickness;
    const char* lock;
    const char* screen;
    const char* screenSize;
  };
  // With nothing chosen before, model and package decide together. A 3121 gets 0.75 and a 4622
  // gets 0.875 under both packages, while the 3821 and 5821 get 1.0 and no lock. MR gives 270N,
  // except on the 3310T, which gets 270, and it leaves the screen size empty.
  const Case cases[] = {
      {"3121", "QM", "366N", 0.75, "AT1", "Y", "H"}, {"4622", "QM", "366N", 0.875, "AT1", "V", "F"},
      {"3821", "QM", "366N", 1.0, "", "E", "H"},     {"5821", "QM", "366N", 1.0, "", "H", "H"},
      {"3121", "MR", "270N", 0.75, "CM1", "R", ""},  {"4622", "MR", "270N", 0.875, "CM1", "V", ""},
      {"3411", "MR", "270N", 0.875, "", "R", ""},    {"3310T", "MR", "270", 0.875, "", "", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " " + test.package);
    const Row line = postNew(test.model, test.package);
    EXPECT_EQ(line[flowe], test.coating);
    EXPECT_EQ(line[fgloa1], test.thickness);
    EXPECT_EQ(line[flcktyp], test.lock);
    EXPECT_EQ(line[fscreen], test.screen);
    EXPECT_EQ(line[fscreensiz], test.screenSize);
  }
}

TEST_F(Packages, SubUnitsDifferFromTheirLine) {
  // The line takes the package's own 366N in spite of this choice, while its unit takes the 452N.
  order.lastChosen().set("flowe", "452N");
  Row line = desk.addLine(order, {"NMULL"});
  const Row unit = desk.addUnit(order, line, {"3121"});
  post(line, "QM");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(unit[flowe], "452N");
  // The same rows are posted again with the other package. The unit gets a V where a 3121 standing
  // as its own line gets an R.
  post(line, "MR");
  EXPECT_EQ(unit[fscreen], "V");
}

TEST_F(Packages, StrengthAndScreenFollowTheLastChoices) {
  order.lastChosen().set("fglstr", "30");
  const struct {
    // The chosen 30 reaches the 3121, but the 3821 gets 31 under QM, and under MR both door models
    // end with no strength.
    const char *model, *package, *strength;
  } cases[] = {{"3121", "QM", "30"}, {"3821", "QM", "31"}, {"3821", "MR", ""}, {"6821", "MR", ""}};
  for (const auto& [model, package, strength] : cases) {
    EXPECT_EQ(postNew(model, package)[fglstr], strength) << model << " " << package;
  }

  // A unit takes the full size of the screen that its line gets as a half.
  order.lastChosen().set("fscreen", "F  ");
  Row line = desk.addLine(order, {"3121"});
  // The unit has the same model as its line, so the different screen size comes from its being a
  // unit.
  const Row unit = desk.addUnit(order, line, {"3121"});
  post(line, "QM");
  EXPECT_EQ(line[fscreen] + line[fscreensiz], "FH");
  EXPECT_EQ(unit[fscreen] + unit[fscreensiz], "FF");
}

TEST_F(Packages, AValtisAccountDefaultBecomesThePackagesOwnValtis) {
  // The default is found in lower case too. QM answers it with glass type 81 and MR with 87 in the
  // second lite.
  order.group<OptionDefaults>().goptiondefaults = {{"flowe", "i84n"}};
  EXPECT_EQ(postNew("3121", "QM")[fglassty2], "81");
  EXPECT_EQ(postNew("3121", "MR")[fglassty2], "87");
}

TEST_F(Packages, ARegularHalfScreenStaysAWindowScreen) {
  // The stored choice holds the mesh first and the size second, so this is a regular mesh in half
  // size.
  order.lastChosen().set("fscreen", "RH ");
  EXPECT_EQ(postNew("4622", "QM")[fscreen], "R");
  EXPECT_EQ(postNew("4722", "MR")[fscreen], "R");
}

// With a screen chosen before, a 4622 or 4722 takes the size last chosen, and a half screen of regular mesh
// is an "R" (a window's list has no "H"), of view mesh a "Y"; a full one an "F" or a "V".
TEST_F(Packages, TheTwoSizeModelsTakeTheLastChosenSizeAndItsMeshAsAWindowScreen) {
  const struct {
    // A blank size counts as full: "R  " under P1N ends as an F in size F, just as "SF " does
    // under QM.
    const char *chosen, *package, *screen, *size;
  } cases[] = {
      {"RH ", "QM", "R", "H"},  {"VH ", "QM", "Y", "H"},  {"SF ", "QM", "F", "F"},
      {"RH ", "P1N", "R", "H"}, {"YH ", "P1N", "Y", "H"}, {"R  ", "P1N", "F", "F"},
  };
  for (const auto& [chosen, package, screen, size] : cases) {
    SCOPED_TRACE(std::string(chosen) + package);
    order.lastChosen().set("fscreen", chosen);
    const Row line = postNew("4622", package);
    EXPECT_EQ(line[fscreen], screen);
    EXPECT_EQ(line[fscreensiz], size);
  }
}

// CR posted again (as the unit count does after it rebuilds the units) takes a line back to the dual glazing
// it gives, but leaves a triple glazing that the user chose as an upgrade.
TEST_F(Packages, ALaterCrPostingDualGlazesTheLineButKeepsAChosenTripleGlazing) {
  // Each line starts with three lites. The upgrades TG and 3S keep them, while N and an empty
  // upgrade drop the count to 0.
  for (const auto& [upgrade, panes] : {std::pair{"TG", 3}, {"3S", 3}, {"N", 0}, {"", 0}}) {
    SCOPED_TRACE(upgrade);
    Row line = desk.addLine(order, {"3121"});
    line.set(fline, "QARN3");
    line.set(fig_lites, 3);
    line.set(fglovride1, upgrade);
    EXPECT_EQ(post(line, "CR", false)[fig_lites], panes);
    // The package code is written whether or not the triple glazing was kept.
    EXPECT_EQ(line[fpackname], "CR");
  }
}

TEST_F(Packages, ALaterPostingOfMrTakesTheLinesCoatingFromTheLastChosenAndKeepsItsOwnWithoutOne) {
  Row line = desk.addLine(order, {"6121"});
  line.set(flowe, "270N");
  // This must run before a coating is remembered, because afterwards the line's own 270N would be
  // replaced, as the next posting shows.
  EXPECT_EQ(post(line, "MR", false)[flowe], "270N");
  order.lastChosen().set("flowe", "340N");
  EXPECT_EQ(post(line, "MR", false)[flowe], "340N");
}

TEST_F(Packages, ALaterPostingKeepsTripleGlazing) {
  Row line = desk.addLine(order, {"3121"});
  line.set(fig_lites, 3);
  line.set(fglovride1, "TG");
  EXPECT_EQ(post(line, "MR", false)[fig_lites], 3);
  // The empty package leaves the code MR that the posting just before it wrote.
  EXPECT_EQ(post(line, "", false)[fpackname], "MR");
}

TEST_F(Packages, AnActionGoesToTheDealersOwnRoutineOrToTheCaseOfItsLine) {
  // What each routine leaves tells which one ran: KELDROWAN's glass is 366, NORTHLUX confirms the code on a
  // later posting, P1N triple glazes and its tempered form glazes a typed tempered lite dual.
  const struct {
    // KELDROWAN2 gets the dealer's own glass and XKELDROWAN does not, so the dealer number has to
    // begin with the name. An empty action, or one such as 27, leaves both code and coating as
    // they were.
    const char *dealer, *model, *action, *code, *coating;
    bool tempered;
  } cases[] = {
      {"KELDROWAN2", "3121", "STRIP", "SD", "366"},
      {"XKELDROWAN", "3121", "STRIP", "SD", "270N"},
      {"NORTHLUXTAC", "3121", "BEST", "BEST", "270N"},
      {"DEMO", "3121", "BEST", "SD", "270N"},
      {"KELDROWAN", "3121", "", "SD", "270N"},
      {"DEMO", "3121", "27", "SD", "270N"},
      {"DEMO", "3121", "P1N", "SD", "366N", true},
      {"DEMO", "3821", "P1N", "SD", "P1N", true},
      {"DEMO", "3121", "P1N", "SD", "P1N"},
      {"DEMO", "4622", "CR", "SD", "270N"},
  };
  // Rows that leave out the last member get false for tempered.
  for (const auto& [dealer, model, action, code, coating, tempered] : cases) {
    SCOPED_TRACE(std::string(dealer) + " " + model + " " + action);
    order.header().set(fdealerno, dealer);
    Row line = desk.addLine(order, {model});
    // The code starts as SD, so a routine that writes its own code shows itself. P1N changes the
    // glass here but not the code.
    line.set(fpackname, "SD");
    line.set(flowe, "270N");
    line.set(fglassty1, "CL");
    line.set(fgloa1, 0.8125);
    // Under P1N a tempered first lite turns the 3121's result from P1N into 366N, while the 3821
    // gets P1N even when tempered.
    line.set(fgltmprd1, tempered);
    post(line, action, false);
    EXPECT_EQ(line[fpackname], code);
    EXPECT_EQ(line[flowe], coating);
  }
}

TEST_F(Packages, MrOnTheQarn1AndQarn3LinesKeepsTheirGlazingOnAFirstPosting) {
  // Both lines start with three lites; the 3121 keeps them and the 6121 goes to 0.
  for (const auto& [model, lites] : {std::pair{"6121", 0}, {"3121", 3}}) {
    Row line = desk.addLine(order, {model});
    line.set(fig_lites, 3);
    EXPECT_EQ(post(line, "MR")[fig_lites], lites) << model;
  }
}

TEST_F(Packages, TheThicknessRulesGoByTheSeriesOfTheFrame) {
  const struct {
    const char* model;
    // The rules part on certain models. A 3411 is 0.75 by Series but 0.875 by FrameDepth, and a
    // 4821 is 0.75 by FrameDepth but 1.0 by TierTable.
    Decimal triple, dual, fixed, series, frameDepth, tierTable;
  } cases[] = {
      {"3121", 0.8125, 0.75, 0.75, 0.75, 0.75, 0.75},
      {"3310T", 0.875, 0.875, 0.75, 0.875, 0.875, 0.875},
      {"4622", 0.875, 0.875, 0.75, 0.875, 0.875, 0.875},
      {"3411", 0.8125, 0.75, 0.75, 0.75, 0.875, 0.875},
      {"3821", 1.0, 1.0, 1.0, 1.0, 0.75, 0.75},
      {"4821", 1.0, 1.0, 1.0, 1.0, 0.75, 1.0},
      // A blank series digit counts among the thin frames, but not among the deep ones.
      {"3", 0.8125, 0.75, 0.75, 0.75, 0.75, 0.75},
  };
  for (const auto& [model, triple, dual, fixed, series, frameDepth, tierTable] : cases) {
    Row line = desk.addLine(order, {"3121"});
    // Only the model number is replaced on a line added as a 3121, so a rule can be tried on a
    // bare "3" as well.
    line.set(fmodelno, model);
    PostedRow posted(order, line);
    const auto thickness = [&](Thickness rule) {
      // Each call overwrites the thickness left by the rule before it, and both lites must come
      // out equal.
      posted.takeThickness(rule);
      EXPECT_EQ(line[fgloa2], line[fgloa1]);
      return line[fgloa1];
    };
    EXPECT_EQ(thickness(Thickness::Triple), triple) << model;
    EXPECT_EQ(thickness(Thickness::Dual), dual) << model;
    EXPECT_EQ(thickness(Thickness::Fixed), fixed) << model;
    EXPECT_EQ(thickness(Thickness::Series), series) << model;
    EXPECT_EQ(thickness(Thickness::FrameDepth), frameDepth) << model;
    EXPECT_EQ(thickness(Thickness::TierTable), tierTable) << model;
  }
  // The tiers glaze a triple-glazed 6800 door thicker.
  Row door = desk.addLine(order, {"6821"});
  // The pane count alone moves this door from 1.25 to 0.75.
  door.set(fig_lites, 3);
  PostedRow(order, door).takeThickness(Thickness::TierTable);
  EXPECT_EQ(door[fgloa1], 1.25);
  door.set(fig_lites, 0);
  PostedRow(order, door).takeThickness(Thickness::TierTable);
  EXPECT_EQ(door[fgloa1], 0.75);
}

TEST_F(Packages, TheFilmFollowsTheAccountAndTheLastChoiceByFourRules) {
  // The remembered choice is a refusal in every case, so only the account's preset varies.
  order.lastChosen().set("fpreserve", false);
  const struct {
    const char* preset;
    // Remembered and Tier stay off even with a preset of T. LineForm follows the preset, and
    // OnUnlessRefused is on unless the preset is F, so an empty preset turns it on.
    bool remembered, lineForm, onUnlessRefused, tier;
  } cases[] = {
      {"", false, false, true, false}, {"T", false, true, true, false}, {"F", false, false, false, false}};
  for (const auto& [preset, remembered, lineForm, onUnlessRefused, tier] : cases) {
    order.group<OptionDefaults>().goptiondefaults = {{"fpreserve", preset}};
    Row line = desk.addLine(order, {"3121"});
    PostedRow posted(order, line);
    const auto film = [&](Preservative rule) {
      posted.takePreservative(rule);
      return line[fpreserve];
    };
    EXPECT_EQ(film(Preservative::Remembered), remembered) << preset;
    EXPECT_EQ(film(Preservative::LineForm), lineForm) << preset;
    EXPECT_EQ(film(Preservative::OnUnlessRefused), onUnlessRefused) << preset;
    EXPECT_EQ(film(Preservative::Tier), tier) << preset;
  }
}

TEST_F(Packages, TheFixedGlassResetClearsValtisAndFillsAMissingType) {
  Row line = desk.addLine(order, {"3410"});
  line.set(fglassty1, "85");
  line.setBlank(fglassty2);
  line.set(fglselect1, "T-22CL");
  PostedRow(order, line).resetValtisToClear();
  EXPECT_EQ(line[fglassty1] + line[fgldesc1] + line[fglassty2], "CLCLEAR");
  // The select code stays although the glass type beside it was reset.
  EXPECT_EQ(line[fglselect1], "T-22CL");

  // Each lite is judged by itself: P5 stays in the first, while 87 in the second goes back to CL.
  line.set(fglassty1, "P5");
  line.set(fglassty2, "87");
  PostedRow(order, line).resetValtisToClear();
  EXPECT_EQ(line[fglassty1] + line[fglassty2], "P5CL");
}

TEST_F(Packages, TheDefaultScreenIsTheLastChosenOrThePackagesOwn) {
  const struct {
    // Doors look at the separate door choice: the 3821 with F for windows and H for doors gets an
    // H. A door choice of Y is not taken, so it falls back to the rule's own E or H. The expected
    // text is mesh and size joined, so YH is mesh Y in size H.
    const char *model, *chosen, *chosenForDoors, *dealer;
    ScreenRule rule;
    const char* screen;
  } cases[] = {
      {"3121", "", "", "DEMO", ScreenRule::Standard, "YH"},
      {"3121", "", "", "DEMO", ScreenRule::FixedGlass, "YH"},
      {"3121", "", "", "ASHMEDOW2", ScreenRule::FixedGlass, "RH"},
      {"4622", "", "", "DEMO", ScreenRule::FixedGlass, "VF"},
      {"3821", "", "", "DEMO", ScreenRule::Standard, "EH"},
      {"3821", "", "", "DEMO", ScreenRule::FixedGlass, "HH"},
      {"3821", "F  ", "H", "DEMO", ScreenRule::Standard, "HH"},
      {"3821", "", "Y", "DEMO", ScreenRule::Standard, "EH"},
      {"3821", "", "Y", "DEMO", ScreenRule::FixedGlass, "HH"},
      {"3121", "F  ", "", "DEMO", ScreenRule::Standard, "FH"},
      {"4622", "RH ", "", "DEMO", ScreenRule::Standard, "RH"},
      {"4622", "Y  ", "", "DEMO", ScreenRule::Standard, "VF"},
      {"3410", "", "", "DEMO", ScreenRule::Standard, ""},
  };
  for (const auto& [model, chosen, chosenForDoors, dealer, rule, screen] : cases) {
    order.header().set(fdealerno, dealer);
    order.lastChosen().set("fscreen", chosen);
    order.lastChosen().set("fscreenpd", chosenForDoors);
    Row line = desk.addLine(order, {model});
    // Both fields are emptied first, because a screen already on the row would be kept and hide
    // the default.
    line.setBlank(fscreen);
    line.setBlank(fscreensiz);
    PostedRow(order, line).takeDefaultScreen(rule);
    EXPECT_EQ(line[fscreen] + line[fscreensiz], screen) << model << " '" << chosen << "' " << dealer;
  }

  // A screen that the unit has is kept.
  Row line = desk.addLine(order, {"3121"});
  // The N counts as a screen already chosen, so the default YH of a 3121 does not replace it.
  line.set(fscreen, "N");
  PostedRow(order, line).takeDefaultScreen(ScreenRule::Standard);
  EXPECT_EQ(line[fscreen], "N");
}

TEST_F(Packages, AGridFollowsTheFrameColourOrBecomesCustom) {
  const struct {
    // The expected text joins type, code and colour. A white 110 grid on an AD frame becomes 10 in
    // AD, and on a BC frame 210 in BK, but a lower-case bc changes nothing. A grid that finds no
    // match, such as code GONE, becomes type X with question marks, while the L grid keeps its
    // type and the SCM34- stem of its code.
    const char *type, *code, *colour, *frame, *decor, *converted;
  } cases[] = {
      {"F", "110", "WH", "AD", "----", "F 10 AD"},
      {"F", "110", "WH", "BC", "NONO", "F 210 BK"},
      {"F", "110", "WH", "bc", "", "F 110 WH"},
      {"F", "110", "WH", "WH", "none", "F 110 WH"},
      {"F", "10", "AD", "BC", "", "F 210 BK"},
      {"F", "10", "AD", "WH", "", "F 110 WH"},
      {"C", "260", "BK", "AD", "", "C 130 AD"},
      {"F", "110", "WH", "WH", "--NO", "X ???? ??"},
      {"L", "SCM34-WH", "WH", "AD", "NOBK", "L SCM34-???? ??"},
      {"F", "GONE", "WH", "AD", "NONO", "X ???? ??"},
      {"F", "110", "??", "AD", "", "X ???? ??"},
      {"F", "110", "W", "AD", "", "X ???? ??"},  // one letter is no listed colour
  };
  for (const auto& [type, code, colour, frame, decor, converted] : cases) {
    Row line = desk.addLine(order);
    line.set(fgrid, type);
    line.set(fgridcode, code);
    line.set(fgridclr, colour);
    line.set(fcolor, frame);
    line.set(faccy, decor);
    comgridcolorcodeconversion(order, line);
    EXPECT_EQ(line[fgrid] + " " + line[fgridcode] + " " + line[fgridclr], converted)
        << code << frame << decor;
  }
  EXPECT_THAT(desk.prompts.titles(), testing::Each("Grid Selection"));
  // The prompts add up over the loop, so this count means one prompt for each case, including
  // those whose grid did not change.
  EXPECT_EQ(desk.prompts.titles().size(), std::size(cases));

  // A grid without a code is not looked for, and nobody is asked.
  Row uncoded = desk.addLine(order);
  uncoded.set(fgrid, "F");
  uncoded.set(fgridclr, "WH");
  comgridcolorcodeconversion(order, uncoded);
  // Code and colour turn to question marks, but the type stays F instead of becoming X.
  EXPECT_EQ(uncoded[fgrid] + " " + uncoded[fgridcode] + " " + uncoded[fgridclr], "F ???? ??");
  EXPECT_EQ(desk.prompts.titles().size(), std::size(cases));
}

}  // namespace
}  // namespace rvde
