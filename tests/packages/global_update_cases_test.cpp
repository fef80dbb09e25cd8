// The cases of the whole-order update that have rules of their own, each on a small order.

#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "geometry/test_rows.h"
#include "packages/global_update.h"
#include "packages/global_update_rules.h"
#include "pricing/line_price.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "schema/size_tables.h"
#include "session/last_chosen.h"
#include "session/order_state.h"
#include "support/package_spread.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::HasSubstr;

class GlobalCases : public testing::Test {
 protected:
  GlobalCases() { order.state().geditmode = true; }

  Row line(std::string_view model = "3121") { return desk.addLine(order, {std::string(model), 48, 36}); }
  Row model(std::string_view number) {
    return *desk.changeReference(kxwin::table).find(kxwin::FMODELNO, number);
  }

  std::string log() const { return order.header()[ftranlog]; }
  std::string told() const { return desk.prompts.messages.back().text; }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(GlobalCases, ValuesAreLoggedByTheirKind) {
  model("3121").set(kxwin::fgloa.emsk, "PROMPT");
  Row source = line();
  source.set(fgloa1, 0.8125);
  Row single = line("3010");
  Row other = line();
  EXPECT_TRUE(comglobalupdate(order, source, "FGLOA").done);
  EXPECT_EQ(other[fgloa1], 0.8125);
  EXPECT_EQ(other[fgloa2], 0.8125);   // two lites
  EXPECT_NE(single[fgloa1], 0.8125);  // its model does not ask
  EXPECT_THAT(log(), HasSubstr("Global Modification Performed on IGU OA Thickness  -  New Value = 0.8125."));

  source.set(fbreather, true);
  other.set(fargon, true);
  EXPECT_TRUE(comglobalupdate(order, source, "FBREATHER").done);
  EXPECT_TRUE(other[fbreather]);
  EXPECT_FALSE(other[fargon]);
  EXPECT_THAT(log(), HasSubstr("Breather Tubes  -  New Value = True."));
}

TEST_F(GlobalCases, SoundGlassWritesOnlyTheGlazingAndADualLineKeepsItsCoating) {
  model("3121").set(kxwin::ftdgl.emsk, "PROMPT");
  Row source = line();
  source.set(fglovride1, "TS");
  Row dual = line();
  dual.set(flowe, "340N");
  dual.set(fig_lites, 0);
  EXPECT_TRUE(comglobalupdate(order, source, "FGLOVRIDE").done);
  EXPECT_EQ(dual[fglovride1], "TS");
  EXPECT_EQ(dual[fglovride2], "TS");
  EXPECT_EQ(dual[fig_lites], 0);
  EXPECT_EQ(dual[fglstr], "39");
  EXPECT_EQ(dual[flowe], "340N");
}

TEST_F(GlobalCases, GasIsNotFilledIntoALineWithBreatherTubes) {
  Row source = line();
  source.set(fargon, true);
  source.set(fkargon, false);
  Row breathing = line();
  breathing.set(fbreather, true);
  breathing.set(fargon, false);
  Row mull = line("N7MULL");
  Row unit = desk.addUnit(order, mull, {"3121", 48, 36});
  mull.set(fargon, false);
  EXPECT_TRUE(comglobalupdate(order, source, "FARGON").done);
  EXPECT_FALSE(breathing[fargon]);
  EXPECT_TRUE(mull[fargon]);  // for its unit, which takes gas
  EXPECT_TRUE(unit[fargon]);
}

TEST_F(GlobalCases, LowEGoesOnlyToLinesOfAPackageThatServesThemAndTheMessageCountsTheOthers) {
  desk.changeReference(rvoptpack::table)
      .findBeginning(rvoptpack::FPACKCODE, rvoptpack::fpackcode.padded("QM"))
      ->set(rvoptpack::flines, "QARN3");
  Row source = line();
  source.set(fpackname, "QM");
  source.set(flowe, "366N");
  Row same = line();
  same.set(fpackname, "QM");
  Row fixedGlass = line();
  fixedGlass.set(fpackname, "R4");
  fixedGlass.set(flowe, "270N");
  Row none = line();
  none.set(fpackname, "");
  none.set(flowe, "270N");

  EXPECT_TRUE(comglobalupdate(order, source, "FLOWE").done);
  EXPECT_EQ(same[flowe], "366N");
  EXPECT_EQ(fixedGlass[flowe], "270N");
  EXPECT_EQ(none[flowe], "270N");
  EXPECT_EQ(
      told(),
      "Completed Global Update for Low-E\r\r2 Low-E settings could not be applied due to window line or "
      "window model restrictions");

  fixedGlass.set(fpackname, "QM");
  none.set(fpackname, "QM");
  EXPECT_TRUE(comglobalupdate(order, source, "FLOWE", "81").done);
  for (const Row& row : {same, fixedGlass, none}) {
    EXPECT_EQ(row[fglassty1], "81");
    EXPECT_EQ(row[fgldesc2], "VALTIS");
  }
  EXPECT_THAT(told(),
              testing::EndsWith("\r\r0 Low-E setting could not be applied due to window line or window "
                                "model restrictions"));
}

TEST_F(GlobalCases, LowEPassesOverALineWhosePackageRowNamesNoLinesAndCountsIt) {
  Row named = desk.changeReference(rvoptpack::table).append();
  named.set(rvoptpack::fpackcode, "NP");
  named.set(rvoptpack::flines, "QARN3");
  Row source = line();
  source.set(fpackname, "NP");
  source.set(flowe, "366N");
  Row served = line();
  served.set(fpackname, "NP");
  served.set(flowe, "270N");
  Row unnamed = line();  // the row of QM holds a blank list of lines
  unnamed.set(fpackname, "QM");
  unnamed.set(flowe, "270N");

  EXPECT_TRUE(comglobalupdate(order, source, "FLOWE").done);
  EXPECT_EQ(served[flowe], "366N");
  EXPECT_EQ(unnamed[flowe], "270N");
  EXPECT_EQ(unnamed[fpackname], "QM");
  EXPECT_EQ(told(),
            "Completed Global Update for Low-E\r\r1 Low-E setting could not be applied due to window line or "
            "window model restrictions");
}

TEST_F(GlobalCases, AFrameColourBringsItsLockScreenAndPaint) {
  const struct {
    std::string_view productLine, model;
    int operating;
    std::string_view decor, colour;
    bool changed;
    std::string_view frame, lock, screen, decorAfter;
  } kCases[] = {
      // Bronze only on TEVR4, which gives up its outside paint and keeps the rest.
      {"TEVR4", "3121", 1, "BZLOJCH", "BZ", true, "BZ", "WH", "WH", "NOLOJCH"},
      {"TEVR4", "3121", 1, "--LO", "BZ", true, "BZ", "WH", "WH", "--LO"},
      {"QARN1", "3121", 1, "BZLO", "BR", false, "WH", "WH", "WH", "BZLO"},
      {"XYZ", "3121", 1, "BZLO", "BK", false, "WH", "WH", "WH", "BZLO"},
      // Dark frames take no paint, and their hardware by the table; patio-door kin lock in black.
      {"QARN6", "6821", 1, "BZLOJCH", "mv", true, "mv", "BK", "KS", "NONOJCH"},
      {"QARN6", "3121", 1, "BZLO", "mv", true, "mv", "BZ", "KS", "NONO"},
      {"QARN3", "3121", 1, "BZLO", "bA", true, "bA", "AD", "KS", "NONO"},
      {"QARN3", "3121", 0, "BZLO", "BK", true, "BK", "CO", "", "NONO"},
      {"QARN3", "3121", 1, "BZLO", "WH", true, "WH", "CO", "", "BZLO"},
      // What follows the paint codes stays as it stands, its blanks too.
      {"QARN3", "3121", 1, "BZLO AB", "BK", true, "BK", "BK", "KS", "NONO AB"},
      {"TEVR4", "3121", 1, "BZLO AB", "BZ", true, "BZ", "WH", "WH", "NOLO AB"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.productLine) + " " + std::string(c.colour));
    Row record = line();
    record.set(fline, c.productLine);
    record.set(fmodelno, c.model);
    record.set(foperate, c.operating);
    record.set(fcolor, "WH");
    record.set(flckclr, "WH");
    record.set(fscreenclr, "WH");
    record.set(faccy, c.decor);
    record.set(fgrid, "N");
    std::vector<Row> regridded;
    EXPECT_EQ(ChangedWindowColor(order, record, c.colour, "", regridded), c.changed);
    EXPECT_EQ(record[fcolor], c.frame);
    EXPECT_EQ(record[flckclr], c.lock);
    EXPECT_EQ(record[fscreenclr], c.screen);
    EXPECT_EQ(record[faccy], c.decorAfter);
    EXPECT_TRUE(regridded.empty());
  }
}

TEST_F(GlobalCases, AColourThatALinesProductLineCannotTakeIsCountedInTheMessage) {
  Row source = line("4121");
  source.set(fcolor, "BZ");
  Row slider = line();
  slider.set(fcolor, "WH");
  EXPECT_TRUE(comglobalupdate(order, source, "FCOLOR").done);
  EXPECT_EQ(slider[fcolor], "WH");
  EXPECT_EQ(source[fcolor], "BZ");
  EXPECT_EQ(
      told(),
      "Completed Global Update for Window Color\r\rThe color was not changed on 1 Line Item  due to window "
      "model restrictions\r\rNo update action has been performed on the Decor options.\r\rPlease perform a "
      "seperate global update on Decor options if needed.");
}

TEST_F(GlobalCases, WithNoLineRefusedTheColourMessageLeavesALineBeforeItsDecorNote) {
  Row source = line("4121");
  source.set(fcolor, "BZ");
  Row other = line("4121");
  other.set(fcolor, "WH");
  EXPECT_TRUE(comglobalupdate(order, source, "FCOLOR").done);
  EXPECT_EQ(other[fcolor], "BZ");
  EXPECT_EQ(told(),
            "Completed Global Update for Window Color\r\r\r\rNo update action has been performed on the "
            "Decor options.\r\rPlease perform a seperate global update on Decor options if needed.");
}

TEST_F(GlobalCases, GridsGoWhereTheFinMaskAsksButNotToALineWithoutGrids) {
  model("3121").set(kxwin::frfin.emsk, "PROMPT");
  model("3010").set(kxwin::frfin.emsk, "DEFAULT");
  Row source = line();
  source.set(fgrid, "C");
  source.set(fgridcode, "2W1H");
  const struct {
    std::string_view model;
    std::string_view before;
    std::string_view after;
  } cases[] = {
      {"3121", "N", "N"},  // no grids, and none given
      {"3121", "n", "C"},  // only a capital N is no grid
      {"3121", "", "C"},
      {"3010", "P", "P"},  // its fin-removal mask does not ask
  };
  std::vector<Row> rows;
  for (const auto& row : cases) {
    rows.push_back(line(row.model));
    rows.back().set(fgrid, row.before);
  }
  EXPECT_TRUE(comglobalupdate(order, source, "FGRID").done);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].model) + " " + std::string(cases[i].before));
    EXPECT_EQ(rows[i][fgrid], cases[i].after);
  }
  EXPECT_EQ(rows[1][fgridcode], "2W1H");
  EXPECT_THAT(log(), HasSubstr("Grid Bar Style  -  New Value = C."));
}

TEST_F(GlobalCases, ScreensAreTranslatedForOtherModelsAndFitByTheirOwnCode) {
  Row source = line();
  source.set(fscreen, "F");
  Row door = line("4622");
  door.set(fscreen, "Y");
  Row slider = line();
  slider.set(fscreen, "R");
  Row mull = line("N7MULL");
  Row unit = desk.addUnit(order, mull, {"3121", 48, 36});
  unit.set(fscreen, "N");
  sizeUnit(desk.session, order.header(), {mull, unit});

  EXPECT_TRUE(comglobalupdate(order, source, "FSCREEN").done);
  EXPECT_EQ(door[fscreen], "R");  // its half screen stays half, in the mesh of the new one
  EXPECT_EQ(door[fscreensiz], "H");
  EXPECT_EQ(slider[fscreen], "F");
  EXPECT_EQ(slider[fscreensiz], "F");
  EXPECT_EQ(unit[fscreen], "F");
  EXPECT_EQ(unit[fscreensiz], "F");
  EXPECT_GT(unit[fhorscrn], 0);  // a unit given a screen is sized for it
}

TEST_F(GlobalCases, AVentilatorGoesWhereItHasRoomAndTheOthersAreCounted) {
  desk.changeReference(rvminsize::table).find(rvminsize::FMODELNO, "3121")->set(rvminsize::favglsmin, 20);
  Row source = line();
  source.set(fvntl, true);
  source.set(fhorgl1, 22);
  Row narrow = line();
  narrow.set(fhorgl1, 19.9375);
  EXPECT_TRUE(comglobalupdate(order, source, "FVNTL").done);
  EXPECT_FALSE(narrow[fvntl]);
  EXPECT_GT(source[fversash1], 0);  // sized again for the bar
  EXPECT_EQ(told(),
            "Completed Global Update for Ventilator Bar\r\r1 Ventilator Bar could not be applied due to "
            "window size "
            "or window model restrictions");
}

TEST_F(GlobalCases, APackageClearsTheFrostOfEveryOtherPackageAndCountsEveryLineThatOffersOne) {
  Row source = line();
  source.set(fpackname, "QM");
  source.set(fppackage, true);
  Row other = line();
  other.set(fpackname, "MR");
  other.set(ffrost, "F");
  Row fixed = line();
  fixed.set(fpackname, "R4");
  fixed.set(ffrost, "F");
  Row door = line("7910");  // the entry door has no packages
  door.set(ffrost, "F");
  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  EXPECT_EQ(other[fpackname], "QM");
  EXPECT_EQ(other[ffrost], "N");
  EXPECT_EQ(fixed[fpackname], "QM");
  EXPECT_EQ(fixed[ffrost], "F") << "its frost went with the package it had";
  EXPECT_EQ(door[ffrost], "N") << "frost is cleared whether or not the line takes the package";

  // A package without a row changes no line, yet the lines that offer packages count as updated.
  desk.prompts.messages.clear();
  source.set(fpackname, "ZZ");
  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  EXPECT_EQ(other[fpackname], "QM");
  EXPECT_FALSE(desk.prompts.messages.empty());
  EXPECT_THAT(log(), HasSubstr("ZZ"));
}

TEST_F(GlobalCases, APackageOfDualGlazedFormIsPostedInItsDualFormWhereTheSizeNeedsItInAnyCase) {
  Table& grid = desk.emptyTable(pricebook::p1mprmcn);
  filled(grid.append(), {{"fmodelno", "3010"}, {"fwidth", 24}, {"fheight", 36}, {"fdualonly", false}});
  filled(grid.append(), {{"fmodelno", "3010"}, {"fwidth", 24}, {"fheight", 48}, {"fdualonly", true}});
  filled(desk.changeReference(rvoptpack::table).append(), {{"fpackcode", "P1N"}, {"fpackname", "Triple"}});
  model("3010").set(kxwin::fppkg.emsk, "PROMPT");
  Row source = line();
  source.set(fpackname, "p1n");
  source.set(fppackage, true);
  Row large = line("3010");
  large.set(fhormfsize, 24);
  large.set(fvermfsize, 48);
  Row small = line("3010");
  small.set(fhormfsize, 24);
  small.set(fvermfsize, 36);

  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  EXPECT_EQ(large[fig_lites], 0);  // P1N_ALTERNATE: dual glazed
  EXPECT_EQ(large[fglstr], "30");
  EXPECT_EQ(small[fig_lites], 3);  // P1N_PACKAGE: triple glazed
}

TEST_F(GlobalCases, PaintGoesWhereTheFrameMayTakeItWithTheScreenAndFoamThatSuitIt) {
  Row source = line();
  setDecor(source, "BZLO");
  source.set(ffoam, "T");
  source.setBlank(fscreenclr);
  Row slider = line();
  Row black = line();
  black.set(fcolor, "BC");
  setDecor(black, "NONO");
  Row old = line("1121");  // light oak is not made for the 1000 series
  Row picture = line("3010");

  EXPECT_TRUE(comglobalupdate(order, source, "DECOR").done);
  EXPECT_EQ(FinishCodes::of(slider).decor(), "BZLO");
  EXPECT_EQ(slider[ffoam], "T");
  EXPECT_EQ(slider[fscreenclr], "GP");
  EXPECT_EQ(FinishCodes::of(black).decor(), "NONO");
  EXPECT_EQ(FinishCodes::of(old).decor(), "BZNO");
  EXPECT_EQ(picture[fscreenclr], "");  // nothing opens, so there is no screen to paint
  EXPECT_EQ(
      told(),
      "Completed Global Update for Decor Options\r\rLock colors can change when performing a Global Update "
      "on "
      "the Decor option. You should double check your lock types and colors to ensure they are appropriate");
  EXPECT_THAT(log(), HasSubstr("Decor Options  -  New Value = Undetermined Value."));
}

TEST_F(GlobalCases, TheFoamThatGoesWithPaintIsOneThatTheModelsHave) {
  struct {
    std::string_view sourceFoam;
    std::string_view model;
    std::string_view foamBefore;
    std::string_view foamAfter;
  } const cases[] = {
      {"F", "3121", "T", "F"},  // "F" is none
      {"T", "3010", "F", "M"},  // a picture has no sash to fill
      {"T", "4121", "M", "T"},  // a slider has one, though its list does not offer "T"
      {"F", "4622", "M", "M"},  // a double hung always has some
      {"T", "4622", "M", "T"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.sourceFoam) + " to " + std::string(row.model));
    Row source = line();
    setDecor(source, "BZLO");
    source.set(ffoam, row.sourceFoam);
    Row painted = line(row.model);
    painted.set(ffoam, row.foamBefore);
    EXPECT_TRUE(comglobalupdate(order, source, "DECOR").done);
    EXPECT_EQ(painted[ffoam], row.foamAfter);
  }
}

// The 4000 series has its main frame foam filled as standard, and the sliders of a 3000 mull have theirs
// from the mull; both foam lists offer it.
TEST_F(GlobalCases, PaintKeepsTheMainFrameFoamOfA4000SliderAndOfAMullsSliders) {
  Row source = line();
  setDecor(source, "BZLO");
  source.set(ffoam, "M");
  Row slider = line("4121");
  slider.set(ffoam, "M");
  Row mull = line("N7MULL");
  mull.set(ffoam, "M");
  Row unit = desk.addUnit(order, mull, {"3121", 48, 36});
  unit.set(ffoam, "M");
  EXPECT_TRUE(comglobalupdate(order, source, "DECOR").done);
  ASSERT_NE(FinishCodes::of(slider).decor(), "NONO");
  ASSERT_NE(FinishCodes::of(mull).decor(), "NONO");
  EXPECT_EQ(slider[ffoam], "M");
  EXPECT_EQ(mull[ffoam], "M");
  EXPECT_EQ(unit[ffoam], "M");
}

// An accessory's page offers its paint to the whole order too, but an accessory has no foam to give.
TEST_F(GlobalCases, PaintFromAnAccessoryLeavesEachWindowItsFoam) {
  Row slider = line();
  slider.set(ffoam, "T");
  Row picture = line("3010");
  picture.set(ffoam, "M");
  Row trim = desk.addAccessory(order, "JAMBEXT", 12);
  setDecor(trim, "BZLO");

  EXPECT_TRUE(comglobalupdate(order, trim, "DECOR").done);
  EXPECT_EQ(FinishCodes::of(slider).decor(), "BZLO");
  EXPECT_EQ(FinishCodes::of(picture).decor(), "BZLO");
  EXPECT_EQ(slider[ffoam], "T");
  EXPECT_EQ(picture[ffoam], "M");
}

TEST_F(GlobalCases, LocksAndCasementHardwareComeInTheColoursTheirFramesAllow) {
  Row source = line();
  source.set(flcktyp, "CM2");
  source.setBlank(flckclr);
  Row slider = line();
  slider.set(flock, false);
  EXPECT_TRUE(comglobalupdate(order, source, "FLCKTYP").done);
  EXPECT_EQ(slider[flcktyp], "CM2");
  EXPECT_TRUE(slider[flock]);
  EXPECT_EQ(slider[flckclr], "CO");

  Row casement = line("3411");
  casement.set(fcolor, "BC");
  casement.set(fcaclr, "BK");
  Row white = line("3411");
  white.set(fcolor, "WH");
  white.setBlank(fcaclr);
  Row black = line("3411");
  black.set(fcolor, "BC");
  EXPECT_TRUE(comglobalupdate(order, casement, "CALOCK").done);
  EXPECT_EQ(black[fcaclr], "BK");
  EXPECT_EQ(white[fcaclr], "CO");  // a white frame takes only CO, CH or BZ
}

TEST_F(GlobalCases, AFlangeGoesByTheSeriesOfEachModel) {
  Row source = line();
  source.set(fsflange, "S");
  source.set(fkframe, true);
  source.set(fjchannel, true);
  Row old = line("1121");
  Row picture = line("3010");
  Row casement = line("3411");
  Row door = line("6821");
  door.set(fsflange, "S");
  Row patio = line("3821");
  patio.set(fsflange, "T");
  EXPECT_TRUE(comglobalupdate(order, source, "FSFLANGE").done);
  EXPECT_EQ(old[fsflange], "S");
  EXPECT_TRUE(old[fjchannel]);
  EXPECT_TRUE(picture[fkframe]);
  EXPECT_EQ(casement[fsflange], "S");
  EXPECT_EQ(door[fsflange], "F");  // a 6800 door has no flush fin
  EXPECT_EQ(patio[fsflange], "T");
}

TEST_F(GlobalCases, CoastalHardwareGoesBySeriesAndSashesAndVentStopsOnlyToOperatingLines) {
  const auto withSashes = [](Row row, int sashes, int operating = 1) {
    row.set(fsashes, sashes);
    row.set(foperate, operating);
    return row;
  };
  Row source = withSashes(line("5821"), 1);
  source.set(fcoastal, true);
  Row unknown = withSashes(line("5821"), 1);
  unknown.set(fmodelno, "X5ZZ");  // not in the model table
  Row noSash = withSashes(line("5821"), 0);
  Row mullLine = withSashes(line("RMULL"), 1);
  Row mull = withSashes(line("N7MULL"), 1);
  Row mullUnit = withSashes(desk.addUnit(order, mull, {"RMULL", 48, 36}), 1);
  Row sashUnit = withSashes(desk.addUnit(order, mull, {"5821", 48, 36}), 1);
  EXPECT_TRUE(comglobalupdate(order, source, "FCOASTAL").done);
  EXPECT_TRUE(unknown[fcoastal]);
  EXPECT_FALSE(noSash[fcoastal]);
  EXPECT_TRUE(mullLine[fcoastal]);
  EXPECT_FALSE(mull[fcoastal]);
  EXPECT_FALSE(mullUnit[fcoastal]);  // a mull's own model counts only on a line
  EXPECT_TRUE(sashUnit[fcoastal]);

  for (const char* number : {"3121", "5821"}) model(number).set(kxwin::fvstp.emsk, "PROMPT");
  source = withSashes(line("3121"), 1);
  source.set(fvstop, "T");
  Row operating = withSashes(line("3121"), 1);
  Row fixed = withSashes(line("3121"), 1, 0);
  Row series58 = withSashes(line("5821"), 1);
  EXPECT_TRUE(comglobalupdate(order, source, "FVSTOP").done);
  EXPECT_EQ(operating[fvstop], "T");
  EXPECT_EQ(fixed[fvstop], "");
  EXPECT_EQ(series58[fvstop], "");
  EXPECT_EQ(sashUnit[fvstop], "");
}

TEST_F(GlobalCases, AnUpdateFromASubUnitIsLoggedUnderIt) {
  Row mull = line("N7MULL");
  Row unit = desk.addUnit(order, mull, {"3121", 48, 36});
  unit.set(ffoam, "M");
  EXPECT_TRUE(comglobalupdate(order, {mull, unit}, "FFOAM").done);
  EXPECT_THAT(log(), HasSubstr("(1)  Global Modification Performed on Foam Fill  -  New Value = M."));
}

// Krypton, like argon, stays out of a unit whose breather tubes would let it out; the other lines take it.
TEST_F(GlobalCases, KryptonIsNotFilledIntoALineWithBreatherTubesEither) {
  Row source = line();
  source.set(fargon, false);
  source.set(fkargon, true);
  Row breathing = line();
  breathing.set(fbreather, true);
  breathing.set(fargon, false);
  breathing.set(fkargon, false);
  Row sealed = line();
  sealed.set(fargon, true);
  EXPECT_TRUE(comglobalupdate(order, source, "FARGON").done);
  EXPECT_FALSE(breathing[fkargon]);
  EXPECT_FALSE(breathing[fargon]);
  EXPECT_TRUE(breathing[fbreather]);
  EXPECT_TRUE(sealed[fkargon]);
  EXPECT_FALSE(sealed[fargon]);
}

// The fit goes by the code a line ends with: a 46 or 47 model keeps a half screen half in the new mesh, and a
// line left without a screen gets no fit, which would have its screen sized and ordered.
TEST_F(GlobalCases, AScreensFitFollowsTheCodeTheLineIsLeftWithSoAHalfOrNoScreenIsNeverFitFull) {
  Row source = line();
  source.set(fscreen, "F");
  Row door = line("4622");
  door.set(fscreen, "Y");
  Row kept = line("4622");
  kept.set(fscreen, "N");
  EXPECT_TRUE(comglobalupdate(order, source, "FSCREEN").done);
  EXPECT_EQ(door[fscreen], "R");  // the 46 and 47 models take the other mesh's code of the same kind
  EXPECT_EQ(door[fscreensiz], "H");
  EXPECT_EQ(kept[fscreen], "N");  // a code that is not translated stays
  EXPECT_EQ(kept[fscreensiz], "");
  EXPECT_EQ(kept[fhorscrn], 0);
}

// A mull has no sash of its own, yet the screens its units are given are sized for them and priced on it.
TEST_F(GlobalCases, TheUnitsOfAMullGivenScreensAreSizedAndTheMullIsRepriced) {
  Row source = line();
  source.set(fscreen, "F");
  Row mull = line("N7MULL");
  Row unit = desk.addUnit(order, mull, {"3121", 48, 36});
  sizeUnit(desk.session, order.header(), {mull, unit});
  unit.set(fscreen, "N");
  unit.set(fhorscrn, 0);
  unit.set(fverscrn, 0);
  mull.set(fretail, 12345);
  EXPECT_TRUE(comglobalupdate(order, source, "FSCREEN").done);
  EXPECT_EQ(unit[fscreen], "F");
  EXPECT_GT(unit[fhorscrn], 0);
  EXPECT_GT(unit[fverscrn], 0);
  EXPECT_NE(mull[fretail], 12345);
}

// A ventilator bar takes its deduction off the glass height, so a line that takes one has its glass sized
// again.
TEST_F(GlobalCases, ALineThatTakesAVentilatorBarHasItsGlassSizedForIt) {
  desk.changeReference(rvminsize::table).find(rvminsize::FMODELNO, "3121")->set(rvminsize::favglsmin, 20);
  model("3121").set(kxwin::fvntl_adj, 1.25);
  Row source = line();
  source.set(fvntl, true);
  source.set(fhorgl1, 22);
  Row other = line();
  sizeUnit(desk.session, order.header(), other);
  other.set(fhorgl1, 22);
  const Decimal glassHeight = other[fvergl1];
  EXPECT_TRUE(comglobalupdate(order, source, "FVNTL").done);
  EXPECT_TRUE(other[fvntl]);
  EXPECT_EQ(other[fvergl1], glassHeight - 1.25);
}

// Paint from a sash filled frame and sash brings a picture window the frame foam that it can have, and the
// price of that: sash foam on a window without a sash would be charged for work the plant cannot do.
TEST_F(GlobalCases, PaintNeverBringsAPictureWindowTheSashFoamItCannotHaveNorItsPrice) {
  Row source = line();
  setDecor(source, "BZLO");
  source.set(ffoam, "T");
  Row painted = line("3010");
  painted.set(ffoam, "F");
  EXPECT_TRUE(comglobalupdate(order, source, "DECOR").done);
  ASSERT_NE(FinishCodes::of(painted).decor(), "NONO");
  EXPECT_EQ(painted[ffoam], "M");

  Row frameFoam = painted.copy();
  const Decimal withFrameFoam = comcalcprice(order, frameFoam);
  frameFoam.set(ffoam, "T");
  EXPECT_EQ(painted[fretail], withFrameFoam);
  EXPECT_NE(comcalcprice(order, frameFoam), withFrameFoam);
}

// The package's posting clears the foam, which the push-down then makes "F"; a patio door of a package
// without a door strength chosen is left without one, and takes the strength its page would give it.
TEST_F(GlobalCases, AWholeOrderPackageFillsInOnlyTheDoorStrengthThatThePageWouldGive) {
  auto [source, slider, door] = linesForTheOrdersPackage(desk, order);

  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  EXPECT_EQ(slider[fpackname], "MR");
  EXPECT_EQ(slider[ffoam], "F");
  EXPECT_EQ(door[fpackname], "MR");
  EXPECT_EQ(door[ffoam], "F");
  EXPECT_EQ(door[fglstr], "31");
}

/// What a line given the package of another is stored with, where the package's posting cleared it: what
/// its page shows, though no page showed it before the order was saved.
struct PackageLeftOver {
  std::string name;
  sample::Kind kind;
  std::string model;
  std::string lastFoam;
  std::string lastStrength;
  std::string foam;
  std::string strength;
};

class PackageToAnUnseenLine : public testing::TestWithParam<PackageLeftOver> {};

TEST_P(PackageToAnUnseenLine, IsStoredWithTheFoamAndStrengthThatItsPageShows) {
  const PackageLeftOver& given = GetParam();
  Workstation desk(given.kind);
  OpenOrder& order = desk.newOrder();
  order.state().geditmode = true;
  Row source = desk.addLine(order, {"3121", 48, 36});
  source.set(fpackname, "MR");
  source.set(fppackage, true);
  Row line = desk.addLine(order, {given.model, 36, 80});
  line.set(fpackname, "QM");
  line.set(ffoam, "T");
  line.set(fglstr, "39");
  order.lastChosen().set("ffoam", given.lastFoam);
  order.lastChosen().set("fglstr", given.lastStrength);

  EXPECT_TRUE(comglobalupdate(order, source, "FPACKNAME").done);
  EXPECT_EQ(line[fpackname], "MR");
  EXPECT_EQ(line[ffoam], given.foam);
  EXPECT_EQ(line[fglstr], given.strength);
}

// The posting leaves "No" foam, which the push-down writes, except on a double hung, whose list has no "No"
// and whose default foam is "M"; and a patio door's strength is "31" where none was chosen for doors.
INSTANTIATE_TEST_SUITE_P(
    Sample, PackageToAnUnseenLine,
    testing::Values(
        PackageLeftOver{"DoubleHungAtThePlant", sample::Kind::Plant, "4622", "", "", "M", "22"},
        PackageLeftOver{"DoubleHungAfterNoFoam", sample::Kind::Plant, "4622", "F", "22", "M", "22"},
        PackageLeftOver{"DoubleHungAfterFrameAndSash", sample::Kind::Plant, "4622", "T", "22", "T", "22"},
        PackageLeftOver{"SliderAfterMainFrame", sample::Kind::Dealer, "3121", "M", "22", "F", "22"},
        PackageLeftOver{"PictureAfterFrameAndSash", sample::Kind::Dealer, "3010", "T", "", "F", "22"},
        PackageLeftOver{"PatioDoorAfterAWindowsStrength", sample::Kind::Dealer, "3821", "", "30", "F", "31"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace rvde
