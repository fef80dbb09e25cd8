/*
 * Posts glass packages on order lines with postspecialglasspackage and checks the codes they leave
 * on the line and on its mulled units. What a package does depends on the dealer in the order
 * header, the action text, the model, the values last chosen and the account's option defaults. A
 * test adds a line with line() and posts it with post(). All lines of a test share one order, so
 * remembered values and defaults stay in force for later lines until they are set again.
 */
#include <gmock/gmock.h>

#include "packages/account_option_defaults.h"
#include "packages/package_posting.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "session/settings.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class DealerPackages : public testing::Test {
 protected:
  DealerPackages() {
    // These lists make the WUB dealers and GLORAND known for their packages; the tests for
    // NORTHLUX and KELDROWAN need no setting here.
    desk.session.settings().set("gtorvatierdealers", "WUBHOME,WUBYARD");
    desk.session.settings().set("gxvpackagedealers", "GLORAND");
  }

  // The row returned and the caller's own row show the same record, so a test may drop the result
  // and read its own variable. Passing false for first stands for a repeated posting.
  Row post(Row line, std::string_view action, bool first = true) {
    order.currentLine().ginitialpackageselection = first;
    postspecialglasspackage(order, line, action);
    return line;
  }

  // Sets the dealer for the whole order, so a line has to be posted before another is added for a
  // different dealer. Every line starts with the coating 270N; finding it afterwards shows that
  // the package left the coating alone.
  Row line(std::string_view dealer, std::string model, std::string_view family = "") {
    order.header().set(fdealerno, dealer);
    Row row = desk.addLine(order, {std::move(model)});
    if (!family.empty()) row.set(fline, family);
    row.set(flowe, "270N");
    return row;
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(DealerPackages, ATierIsChosenByItsActionAndOnlyWrittenAsItIsChosen) {
  // The action has to fit and so does the model: GOOD works without its suffix but BEST does not,
  // and GOOD_PACKAGE leaves model 4121 without a package.
  EXPECT_EQ(post(line("NORTHLUX", "3121"), "BEST")[fpackname], "");
  EXPECT_EQ(post(line("NORTHLUX", "3121"), "GOOD")[fpackname], "GOOD");
  EXPECT_EQ(post(line("NORTHLUX", "4121"), "GOOD_PACKAGE")[fpackname], "");
  EXPECT_EQ(post(line("WUBHOME", "4622"), "_PACKAGE")[fpackname], "");
  EXPECT_EQ(post(line("WUBHOME", "6121"), "ZELKA_PACKAGE")[fpackname], "ZELKA");
  EXPECT_EQ(post(line("WUBYARD", "4622"), "PAVEN_PACKAGE")[fpackname], "PAVEN");

  Row confirmed = line("NORTHLUX", "3121");
  confirmed.set(ffoam, "T");
  // On a repeated posting only the package name is written. A first BETTR posting would have set a
  // coating, but here 270N and the foam stay.
  post(confirmed, "BETTR_PACKAGE", false);
  EXPECT_EQ(confirmed[fpackname], "BETTR");
  EXPECT_EQ(confirmed[ffoam], "T");
  EXPECT_EQ(confirmed[flowe], "270N");
}

TEST_F(DealerPackages, TheTiersReadActionsCodesAndGlassTypesInAnyCase) {
  EXPECT_EQ(post(line("NORTHLUX", "3121"), "best_package")[fpackname], "BEST");
  EXPECT_EQ(post(line("NORTHLUX", "3121"), "Bettr_Package")[fpackname], "BETTR");

  // A lite typed "cl" is clear glass and gives up its own coating.
  Row typed = line("NORTHLUX", "3121");
  typed.set(fglassty1, "cl");
  typed.set(flowe1, "270");
  EXPECT_EQ(post(typed, "BEST_PACKAGE")[flowe1], "");

  Row good = line("NORTHLUX", "3121", "QARN3");
  good.set(fglassty2, "cl");
  good.set(flowe2, "270");
  // A coating of "no" in small letters counts as none, so the line gets no argon.
  good.set(flowe, "no");
  post(good, "GOOD_PACKAGE");
  EXPECT_EQ(good[flowe2], "");
  EXPECT_FALSE(good[fargon]);
}

TEST_F(DealerPackages, BettrCoatsByWhatWasLastChosen) {
  Row bare = line("NORTHLUX", "3010");
  post(bare, "BETTR_PACKAGE");
  EXPECT_EQ(bare[flowe], "270");
  // Fields are joined to check several at once: this is glass type 81 on both lites and the
  // description VALTIS. With nothing remembered, BETTR falls back to 270 on this glass.
  EXPECT_EQ(bare[fglassty1] + bare[fglassty2] + bare[fgldesc2], "8181VALTIS");

  // A remembered coating goes before the fallback, and the second lite becomes clear glass.
  order.lastChosen().set("flowe", "366N");
  Row chosen = line("NORTHLUX", "3121");
  post(chosen, "BETTR_PACKAGE");
  EXPECT_EQ(chosen[flowe], "366N");
  EXPECT_EQ(chosen[fglassty2] + chosen[fgldesc2], "CLCLEAR");

  // With the remembered coating emptied, the account's default I81N decides for the mull, while
  // its unit still gets 270.
  order.lastChosen().set("flowe", "");
  order.group<OptionDefaults>().goptiondefaults = {{"flowe", "I81N"}};
  Row mull = line("NORTHLUX", "NMULL");
  const Row unit = desk.addUnit(order, mull, {"3121"});
  post(mull, "BETTR_PACKAGE");
  EXPECT_EQ(mull[flowe], "I81N");
  EXPECT_EQ(unit[flowe], "270");
}

TEST_F(DealerPackages, BestScreensWindowsThatOpenAndThoseThatDoNot) {
  const Row door = post(line("NORTHLUX", "3821"), "BEST_PACKAGE");
  EXPECT_EQ(door[fgloa1], 1.0);
  EXPECT_EQ(door[fglstr], "30");
  EXPECT_EQ(door[fscreen] + door[fscreensiz], "WH");
  const Row casement = post(line("NORTHLUX", "3410"), "BEST_PACKAGE");
  EXPECT_EQ(casement[fscreen] + casement[fscreensiz], "YF");
  const Row picture = post(line("NORTHLUX", "4010"), "BETTR_PACKAGE");
  EXPECT_EQ(picture[fscreen] + picture[fscreensiz], "SH");

  // A regular half screen remembered for a double hung stays a window's "R".
  order.lastChosen().set("fscreen", "RH ");
  // The remembered text holds two fields: "RH " gives screen R and size H.
  const Row hung = post(line("NORTHLUX", "4622"), "BEST_PACKAGE");
  EXPECT_EQ(hung[fscreen] + hung[fscreensiz], "RH");
}

TEST_F(DealerPackages, BestUnitsCarryTheAccountsFilmToTheNextLine) {
  // The account's F turns the film off on the mull, on its unit and in the remembered values, from
  // which a later line starts.
  order.group<OptionDefaults>().goptiondefaults = {{"fpreserve", "F"}};
  Row mull = line("NORTHLUX", "NMULL");
  const Row unit = desk.addUnit(order, mull, {"3010"});
  post(mull, "BEST_PACKAGE");
  EXPECT_FALSE(mull[fpreserve]);
  EXPECT_FALSE(unit[fpreserve]);
  EXPECT_FALSE(order.lastChosen().isOn("fpreserve"));
  EXPECT_EQ(unit[fpackname], "BEST");
  EXPECT_EQ(unit[ffoam], "N");
  EXPECT_EQ(unit[fvstop], "");
}

TEST_F(DealerPackages, GoodGivesALineItsLocksScreenAndGlass) {
  Row slider = line("NORTHLUX", "6121");
  post(slider, "GOOD_PACKAGE");
  EXPECT_EQ(slider[flcktyp] + slider[flckclr], "CM1CO");
  EXPECT_EQ(slider[fscreen] + slider[fscreensiz], "R");
  EXPECT_EQ(slider[fvstop], "F");
  EXPECT_EQ(slider[fglstr], "22");
  EXPECT_EQ(slider[fgloa1], 0.75);
  EXPECT_EQ(slider[flowe], "270");
  EXPECT_EQ(slider[fmfstiff], "S");
  EXPECT_TRUE(slider[fargon]);

  Row none = line("NORTHLUX", "3121");
  // Argon follows the coating the line had before the package replaced it. This line ends with 270
  // like the slider above, but started with NO and so gets none.
  none.set(flowe, "NO");
  EXPECT_FALSE(post(none, "GOOD_PACKAGE")[fargon]);
  EXPECT_EQ(none[flowe], "270");

  Row mull = line("NORTHLUX", "NMULL");
  const Row unit = desk.addUnit(order, mull, {"3121"});
  post(mull, "GOOD_PACKAGE");
  // The glass upgrade goes to the unit only; the mull's own field stays blank.
  EXPECT_EQ(mull[fglovride1], "");
  EXPECT_EQ(unit[fglovride1], "TS");
  EXPECT_EQ(unit[fscreen], "V");
  EXPECT_EQ(unit[fbreather], mull[fbreather]);
}

// Only a second character of 0, 3, 4, 5 or 8 keeps GOOD from giving a window that opens its locks.
TEST_F(DealerPackages, GoodGivesLocksWhereTheModelHasNoSecondCharacter) {
  Row slider = line("NORTHLUX", "6121", "QARN3");
  // The line is added as 6121 and then cut to one character, so there is no second character to
  // test. The locks are emptied first, so CM1CO can only come from the posting.
  slider.set(fmodelno, "6");
  slider.set(foperate, 1);
  slider.set(flcktyp, "");
  slider.set(flckclr, "");
  post(slider, "GOOD_PACKAGE");
  EXPECT_EQ(slider[fpackname], "GOOD");
  EXPECT_EQ(slider[flcktyp] + slider[flckclr], "CM1CO");
}

// A remembered regular screen becomes F under TORVA but stays R under PAVEN, and ZELKA gives R
// even where V was remembered. With nothing remembered TORVA gives V. The size ends up blank in
// every case, also for "RH ".
TEST_F(DealerPackages, TheTorvaTiersScreenADoubleHungEachTheirOwnWay) {
  const struct {
    const char *package, *remembered, *screen;
  } cases[] = {
      {"TORVA", "R  ", "F"}, {"TORVA", "V  ", "V"}, {"TORVA", "RH ", "R"}, {"ZELKA", "R  ", "R"},
      {"ZELKA", "V  ", "R"}, {"PAVEN", "R  ", "R"}, {"PAVEN", "V  ", "V"}, {"TORVA", "   ", "V"},
  };
  for (const auto& [package, remembered, screen] : cases) {
    SCOPED_TRACE(std::string(package) + " '" + remembered + "'");
    order.lastChosen().set("fscreen", remembered);
    const Row hung = post(line("WUBHOME", "4622", "QARN3"), std::string(package) + "_PACKAGE");
    EXPECT_EQ(hung[fscreen], screen);
    EXPECT_EQ(hung[fscreensiz], "");
  }
}

TEST_F(DealerPackages, EachTorvaTierHasItsOwnCoatingFoamAndGlazing) {
  const struct {
    const char *package, *model, *coating, *foam, *upgrade1, *upgrade2, *lock;
    Decimal thickness;
  } cases[] = {
      {"TORVA", "6121", "180", " ", "", "", "CM1", 0.75},
      {"ZELKA", "6121", "366", "T", "", "", "AN1", 0.75},
      {"PAVEN", "4622", "3C1N", "T", "TG", "TG", "AN2", 0.875},
  };
  for (const auto& [package, model, coating, foam, upgrade1, upgrade2, lock, thickness] : cases) {
    SCOPED_TRACE(package);
    Row posted = line("WUBHOME", model);
    posted.set(fglass, 2);
    post(posted, std::string(package) + "_PACKAGE");
    EXPECT_EQ(posted[flowe], coating);
    // padded() gives the field at its full width, so empty foam reads as one blank.
    EXPECT_EQ(posted.padded(ffoam), foam);
    EXPECT_EQ(posted[fglovride1], upgrade1);
    EXPECT_EQ(posted[fglovride2], upgrade2);
    EXPECT_EQ(posted[flcktyp], lock);
    EXPECT_EQ(posted[fgloa1], thickness);
    EXPECT_EQ(posted[fmfstiff], "S");
  }

  // Valtis remembered: the line keeps what it is, and the units of each tier read their own list.
  order.lastChosen().set("flowe", "i85N");
  Row torva = line("WUBHOME", "NMULL");
  const Row torvaUnit = desk.addUnit(order, torva, {"3121"});
  post(torva, "TORVA_PACKAGE");
  EXPECT_EQ(torva[flowe], "i85N");
  // The TORVA unit does not take the remembered coating and gets 270 with glass type 87; the ZELKA
  // unit below takes i85N as it was typed.
  EXPECT_EQ(torvaUnit[flowe] + torvaUnit[fglassty1], "27087");
  Row zelka = line("WUBHOME", "NMULL");
  const Row zelkaUnit = desk.addUnit(order, zelka, {"3121"});
  post(zelka, "ZELKA_PACKAGE");
  EXPECT_EQ(zelkaUnit[flowe], "i85N");
}

TEST_F(DealerPackages, KeldrowanFixesSingleWindowsAndDoorsOnEveryPosting) {
  Row window = line("KELDROWAN", "3010");
  // Posted as a repeat, yet the values are fixed all the same, unlike the NORTHLUX tiers, which
  // then write only their name.
  post(window, "STRIP_PACKAGE", false);
  EXPECT_EQ(window[fcolor] + window[fglspacer] + window[fsflange] + window[fmfstiff], "WHSSTS");
  EXPECT_EQ(window[fglassty1] + window[fgldesc1] + window[flowe], "CLCLEAR366");
  EXPECT_EQ(window[flcktyp] + window[fscreen] + window[fscreensiz] + window[fglstr], "CM1RH22");

  Row door = line("KELDROWAN2", "3821");
  // The colour and the key lock are set to values the package does not allow, to show that posting
  // overrides them: BC becomes WH and the lock goes off.
  door.set(fcolor, "BC");
  door.set(fkeylock, true);
  post(door, "CPLUS_PACKAGE", false);
  EXPECT_EQ(door[fcolor] + door[fscreen] + door[frfin] + door[fglstr], "WHWT31");
  EXPECT_TRUE(door[fuscrnroll]);
  EXPECT_FALSE(door[fkeylock]);
  EXPECT_EQ(door[fpackname], "");

  // A remembered colour goes before the fixed WH.
  order.lastChosen().set("fcolor", "AD");
  EXPECT_EQ(post(line("KELDROWAN", "3121"), "CPLUS_PACKAGE")[fcolor], "AD");
  EXPECT_EQ(post(line("KELDROWAN", "3121"), "cplus_package")[fcolor], "AD");
  const Row mull = post(line("KELDROWAN", "NMULL"), "STRIP_PACKAGE");
  // The mull keeps the coating it started with, as only single windows and doors are fixed.
  EXPECT_EQ(mull[flowe], "270N");
}

TEST_F(DealerPackages, GlorandsPackagesFixTheirGlass) {
  Row door = line("GLORAND", "3821");
  door.set(fgloa1, 0.8125);
  door.set(fgltmprd1, true);
  door.set(fglassty1, "CL");
  post(door, "XV4_PACKAGE");
  EXPECT_EQ(door[fpackname] + door[flowe] + door[flowe1], "XV4366N366");
  EXPECT_EQ(door[fglassty1], "81");

  // The same package gives other glass by model: the door above got 366N, this window gets P1N
  // with three lites and argon.
  const Row triple = post(line("GLORAND", "3121"), "XV4_PACKAGE");
  EXPECT_EQ(triple[flowe] + triple[fglstr], "P1N31");
  EXPECT_EQ(triple[fig_lites], 3);
  EXPECT_TRUE(triple[fargon]);

  Row sound = line("GLORAND", "3121");
  sound.set(fglass, 2);
  sound.set(flowe, "SS1");
  // A lock already on the line is kept, whereas the XV1 line below has none set and gets CM1. The
  // SS1 coating is replaced on both.
  sound.set(flcktyp, "CM2");
  post(sound, "XV3_PACKAGE");
  EXPECT_EQ(sound[fglovride1] + sound[fglovride2], "TSTS");
  EXPECT_EQ(sound[flowe] + sound[fglstr] + sound[flcktyp], "366N22CM2");

  Row one = line("GLORAND", "3121");
  one.set(fglass, 2);
  one.set(flowe, "SS1");
  one.set(fglassty1, "GC");
  post(one, "XV1_PACKAGE");
  // The joined text is just CL, so GC glass was changed to clear and the upgrade field is blank.
  EXPECT_EQ(one[fglassty1] + one[fglovride1], "CL");
  EXPECT_EQ(one[flowe] + one[fscreen] + one[flcktyp], "270RCM1");
}

}  // namespace
}  // namespace rvde
