// A plain window lists at 405.00 here: 400.00 from the book, and 5.00 for the increase of May 2021.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/glass_strength.h"
#include "pricing/glass_adjustments.h"
#include "pricing/working_unit.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/price_tables.h"
#include "session/dealer_rules.h"
#include "session/settings.h"

namespace rvde {
namespace {

/// Too narrow to need an L-support when it is dark or heavy.
const SampleWindow kSlider{"3121", 36, 48};
const SampleWindow kPicture{"3010", 36, 48};
// Half an inch under the 72 by 80 cell of the books in both directions.
const SampleWindow kStockDoor{"4821", 71.5, 79.5};

// The dealer's place on the list is not enough, because the package must also begin with R4. TR4
// merely contains it and pays 400.00 x .075 = 30.00, which makes 435.00. The free row has quantity
// 0 and amount 0.00, so it informs without changing the total.
TEST(UnitAdders, APackageThatBeginsWithR4FoamsFreeForAListedDealer) {
  PricingDesk desk;
  desk.session.settings().set("gfreefoamdealers", "DEMO");
  const char* freeFoam = "Free Foam Fill - Foam Included with no add on price.,0,0.00";
  expectPrices(desk,
               {{"R4X", kSlider, {{fpackname, "R4X"}, {ffoam, "T"}}, {freeFoam}, 405},
                {"TR4",
                 kSlider,
                 {{fpackname, "TR4"}, {ffoam, "T"}},
                 {"Foam Fill Frame/Header and Sash ( White Book List Price: 400.00 x .075 = 30.00 (Rounded) "
                  "),1,30.00"},
                 435}});
}

TEST(UnitAdders, ColoursAndDecor) {
  PricingDesk desk;
  desk.emptyTable(rvcolors::table);
  // These fees are net amounts turned into list prices: 10.00 / 0.4000 = 25.00 and 5.00 / 0.4000 =
  // 12.50. The setup fee below is already a list price and is not divided.
  const std::string handling = "Paint Handling Assessment ( 10.00 Net / 0.4000),1,25.00";
  const std::string lineal = "BC or Painted Lineal Handling Assessment ( 5.00 Net / 0.4000),1,12.50";
  const std::string setup = "Paint Setup Fee  =  158.00,1,158.00";
  // Adobe has its own book column, so it lists at 440.00 + 5.00 without a row. Painted colours
  // start from the white price and add paint. Outside only, 174.24 is below the minimum of 75.00 /
  // 0.4000 = 187.50 and is raised to it: 405.00 + 187.50 + 25.00 + 12.50 = 630.00. With both sides
  // painted the 174.24 stands and the setup fee is added. The interior factors are printed with
  // two decimals but applied with more: 217.80 is 400.00 x 0.5445, shown as .54, and 242.00 is
  // 400.00 x 0.605, shown as .61.
  expectPrices(
      desk,
      {{"adobe", kSlider, {{fcolor, "AD"}, {faccy, "NONE"}}, {}, 445},
       {"cherry", kSlider, {{faccy, "NOCH"}}, {"Wood Grain Add On - CH (100.00 x 1.15 ),1,115.00"}, 520},
       {"lineal outside",
        kSlider,
        {{fcolor, "bW"}},
        {"Painted Lineal Selected - Will price as White with painted bW,1,0.00",
         "Paint Exterior bW ( Book List Price 400.00 x 0.4356 = 174.24 ) ( $75 net minimum applies "
         "),1,187.50",
         handling, lineal},
        630},
       {"lineal on both sides",
        kPicture,
        {{fcolor, "BK"}},
        {"Painted Lineal Selected - Will price as White with painted BK,1,0.00",
         "Paint Exterior BK ( Book List Price 400.00 x 0.4356 = 174.24 ),1,174.24",
         "Paint Interior BK ( Book List Price 400.00 x .54 = 217.80 ),1,217.80", setup, handling, lineal},
        992.54},
       {"capstock",
        kSlider,
        {{fcolor, "BC"}},
        {"BC Captstock Selected - Will price as White with painted Black on both sides,1,0.00",
         "Paint Exterior BC ( Book List Price 400.00 x 0.4840 = 193.60 ),1,193.60",
         "Paint Interior BC ( Book List Price 400.00 x .61 = 242.00 ),1,242.00", setup, lineal},
        1011.10}});

  // Both lists stay set for the cases below, which is why the ordinary prices are checked first on
  // this desk.
  desk.session.settings().set("gpreferredpricingdealers", "DEMO");
  desk.session.settings().set("gadobeaswhitedealers", "DEMO");
  // For a preferred dealer, black capstock comes from its own book column instead of white plus
  // paint: 500.00 + 5.00 + 12.50 = 517.50. Paint on the outside uses a lower factor and keeps its
  // 149.60, although that is under the 187.50 that other dealers pay at least. Adobe drops from
  // 440.00 to the white 400.00 for a dealer on the second list, and a row with amount 0.00 says
  // so.
  expectPrices(desk, {{"preferred capstock", kSlider, {{fcolor, "BC"}}, {lineal}, 517.50},
                      {"preferred paint has no minimum",
                       kSlider,
                       {{faccy, "BZ--"}},
                       {"Paint Exterior BZ ( Book List Price 400.00 x 0.3740 = 149.60 ),1,149.60", handling},
                       579.60},
                      {"adobe as white",
                       kSlider,
                       {{fcolor, "AD"}},
                       {"Adobe Color Selected - DEMO with Adobe will price as White,1,0.00"},
                       405}});
}

// Glass areas are given in square inches and charged by the square foot: 2880 / 144 = 20.00 SF,
// and 20.00 x 3.65 = 73.00 for the 452 coating. A charge for one of a slider's two lites is half
// of the book's, as with neat in the vent at 4.00 / 0.4000 / 2 = 5.00 or tempering at 120.00 x
// 0.50 = 60.00. The picture window pays its obscure glass in full, 50.00 x 1.00.
TEST(UnitAdders, GlassAndCoatings) {
  PricingDesk desk;
  // The 6121 totals leave out the 5.00 of the increase: 400.00 + 40.00 = 440.00. In a 4000 the
  // reductions are rows with negative amounts, and one can cancel an adder: + 15.00 for the 366
  // and - 15.00 for the missing neat leave 405.00. The spacer is figured on the adobe column,
  // 440.00 x .05 = 22.00, even though the window is white. Specialty glass counts both operating
  // vents: 720 / 144 = 5.00 SF, twice that is 10.00, and 10.00 x 24.15 = 241.50.
  expectPrices(
      desk,
      {{"neat", kSlider, {{flowe, "270N"}}, {"Neat ( 4.00 Net / 0.4000 ),1,10.00"}, 415},
       {"no coating",
        {"6121", 36, 48},
        {{flowe, "NONE"}},
        {"6000 Series List Adjustment ( 3000 Series Base Net 400.00 x 0.10 = 40.00 ) ,1,40.00"},
        440},
       {"neat vent", kSlider, {{flowe2, "270N"}}, {"Neat - Vent Only ( 4.00 Net / 0.4000 / 2 ),1,5.00"}, 410},
       {"4000 with 270N", {"4121"}, {{flowe, "270N"}}, {"Low-E 270 with Neat - Reduction,1,-12.00"}, 393},
       {"4000 without neat",
        {"4121"},
        {{flowe1, "366"}, {fglsqinch1, 1440}, {fglsqinch2, 1440}},
        {"Low-E 366 - Fixed Only ( 30.00 / 2,1,15.00",
         "Low-E 270 without Neat - Reduction ( 6.0000 Net / 0.4000 ),1,-15.00"},
        405},
       {"452",
        {"4010"},
        {{flowe, "452N"}, {fglsqinch1, 2880}},
        {"LowE 452 Add On ( 20.00SF x 3.65 ),1,73.00"},
        478},
       {"sound",
        kSlider,
        {{fglovride1, "TS"}, {fglselecta, "39-270"}, {fglselect1, "T-31-CL"}},
        {"Sound Glass - ( 90.0000 x 0.50 ),1,45.00"},
        450},
       {"spacer",
        kSlider,
        {{fglspacer, "DZ"}},
        {"Dark Bronze Spacer ( Adobe Book List Price: 440.00 x .05 = 22.00 ),1,22.00"},
        427},
       {"heavy laminate",
        kSlider,
        {{fglassty2, "L9"}},
        {"Laminated Glass IGU's ( 300.00 x 50.00% ),1,150.00"},
        555},
       {"obscure", kPicture, {{fglassty1, "RN"}}, {"Special Obscure Glass ( 50.00 x 1.00 ),1,50.00"}, 455},
       {"specialty",
        kSlider,
        {{fglassty2, "SC"}, {foperate, 2}, {fglsqinch2, 720}, {fglselect2, "57-SC"}},
        {"5.7 Solar Cool Bronze Glass ( 10.00 x 24.1500 ),1,241.50"},
        646.50},
       {"tempered vent",
        kSlider,
        {{fgltmprd2, true}, {filt, true}},
        {"Inside Lite Tempered ( 55.00 ),1,55.00", "Tempered Glass ( 120.00 x 0.50 ),1,60.00"},
        520},
       {"blinds",
        kSlider,
        {{fblind, "W"}, {flowe, "NO"}, {fglsqinch1, 288}},
        {"Interior Blinds ( 2.00 SF x 566.75 Price per SF ),1,1133.50"},
        1538.50},
       {"triple casement",
        {"3411", 24, 36},
        {{fig_lites, 3}, {flowe, "2CL"}, {fglsqinch1, 720}, {fglovride1, "3S"}},
        {"Low-E 366,1,30.00", "Triple Glaze Add On - Fixed ( 5.00 SF X 86.2700 List ),1,431.35",
         "Triple Glaze Sound Glass Add On - Fixed ( 5.00 SF X 24.5000 List ),1,122.50",
         "Heavy Duty Casement/Awning Hardware ( $10.00 Net / 0.4000 ),1,25.00"},
        1013.85},
       {"triple 6000",
        {"6121", 36, 48},
        {{fig_lites, 3}, {flowe, "2C1N"}, {fglsqinch1, 1440}, {fglsqinch2, 1296}},
        {"6000 Series List Adjustment ( 3000 Series Base Net 400.00 x 0.10 = 40.00 ) ,1,40.00",
         "Low-E 366,1,30.00", "Neat ( 4.00 Net / 0.4000 ),1,10.00",
         "Triple Glaze Add On - Fixed ( 10.00 SF X 14.3100 List ),1,143.10",
         "Triple Glaze Add On - Vent ( 9.00 SF X 14.3100 List ),1,128.79"},
        751.89}});
}

TEST(UnitAdders, AUnitWithoutPreservePaysHalf) {
  PricingDesk desk;
  // The desk turns the film charges off for its orders, so this test has to turn them on again
  // before it adds a line.
  desk.order.header().set(fnopresv, false);
  // The row with quantity 0 explains the reduced net price, and the one after it charges that
  // price: 10.18 / 0.4000 = 25.45, which brings 405.00 to 430.45.
  expectPrices(desk, {{"without",
                       kSlider,
                       {},
                       {"No Preserve Reduced Price - ( 20.00 / 2 = 10.18 ),0,0.00",
                        "Preserve ( 10.18 Net / 0.4000 ),1,25.45"},
                       430.45}});
  // Switches the same order to a dealer who is exempt from the increase, so the next line pays
  // 14.41 net. 14.41 / 0.4000 is 36.025, which rounds up to 36.03.
  desk.order.header().set(fdealerno, "VORH013");
  expectPrices(
      desk, {{"at the earlier price",
              kSlider,
              {{fpreserve, true}},
              {"Preserve Adjustment - Exempt April 3, 2017 price increase ( 20.00 x .7027 = 14.41 ),0,0.00",
               "Preserve ( 14.41 Net / 0.4000 ),1,36.03"},
              441.03}});
}

TEST(UnitAdders, StrongerGlassAndOtherPanesAreChargedByTheSquareFoot) {
  PricingDesk desk;
  // The two kinds of charge round these areas differently. For stronger glass, 300 / 144 = 2.08
  // counts as 3.00 SF and 100 / 144 = 0.69 as 1.00 SF, while the tint adjustment takes the same
  // 300 as 2.00 SF.
  const FieldValues areas = {{fglsqinch1, 300}, {fglsqinch2, 100}};
  // Prices a new slider with the given options and answers its adder rows. Each call has a line of
  // its own, so options do not carry over, but rows added to the glass tables do.
  const auto slider = [&](const FieldValues& values) {
    Row line = desk.line(kSlider, areas);
    setFields(line, values);
    desk.price(line);
    return desk.adderRows(line);
  };
  // Asked of the program instead of written out, so that the row below is keyed by the strength
  // that pricing starts from for this size.
  const std::string standard = comgetdefaultglassstrength(desk.session, desk.line(kSlider, areas));
  // Raising an untempered lite from the standard strength to 39 costs 3.00 per square foot.
  setFields(desk.changeReference(rvglassadj::table).append(),
            {{"fglstr", standard}, {"ftmprd", "N"}, {"f39", 3}});
  // The key names strength, tempering, neat and product line together. The lines that are to find
  // this rate therefore need 22 glass, no tempering and no neat.
  setFields(desk.changeReference(rvglassred::table).append(),
            {{"fglstr", "22"}, {"ftmprd", "N"}, {"fneat", "N"}, {"fline", "QARN3"}, {"ftint_cl", 1.5}});

  EXPECT_EQ(slider({{fglstr, "39"}}),
            (Texts{"Fixed Glass Strength Increase - 39 ( 3.00 x 3.00 SF ),1,9.00",
                   "Vent Glass Strength Increase - 39 ( 3.00 x 1.00 SF x 1 Vents ),1,3.00"}));
  EXPECT_EQ(slider({{fglstr, standard}, {fglstr2, "39"}}), Texts{}) << "a standard fixed lite ends the check";
  // The first row only states the rate, with quantity 0. The money is in the total row, 1.50 x
  // 2.00 = 3.00.
  EXPECT_EQ(slider({{flowe, "NO"}, {fglselecta, "22-CL"}, {fglselect1, "22-GR"}}),
            (Texts{"Fixed Glass Adjustment - TINT_CL ( 1.50 x SF ),0,0.00",
                   "Fixed Glass Adjustment Total ( 1.50 x 2.00 ),1,3.00"}));

  // NONE is no coating either. A 6000 keeps its product line here, where a 3000 would price as a 4000.
  setFields(desk.changeReference(rvglassred::table).append(),
            {{"fglstr", "22"}, {"ftmprd", "N"}, {"fneat", "N"}, {"fline", "QARN6"}, {"ftint_cl", 1.5}});
  Row series6000 = desk.line({"6121", 36, 48}, areas);
  setFields(series6000, {{flowe, "NONE"}, {fglselecta, "22-CL"}, {fglselect1, "22-GR"}});
  desk.price(series6000);
  // Looks for one row instead of comparing the whole list, because a 6121 also gets the list
  // adjustment of its series.
  EXPECT_THAT(desk.adderRows(series6000),
              testing::Contains("Fixed Glass Adjustment - TINT_CL ( 1.50 x SF ),0,0.00"));
}

// Sound glass in the vent is written in lower case here and still counts. The vent therefore loses
// the 3.00 that it would pay for strength 39, while the fixed lite, which has no sound glass, pays
// its 3.00 x 3.00 = 9.00.
TEST(UnitAdders, SoundGlassInAnyCaseBuysNoStrength) {
  PricingDesk desk;
  const std::string standard = comgetdefaultglassstrength(desk.session, desk.line(kSlider));
  setFields(desk.changeReference(rvglassadj::table).append(),
            {{"fglstr", standard}, {"ftmprd", "N"}, {"f39", 3}});
  const Row line =
      desk.line(kSlider, {{fglsqinch1, 300}, {fglsqinch2, 100}, {fglstr, "39"}, {fglovride2, "ts"}});
  desk.price(line);
  EXPECT_EQ(desk.adderRows(line), Texts{"Fixed Glass Strength Increase - 39 ( 3.00 x 3.00 SF ),1,9.00"});
}

TEST(UnitAdders, ValtisGlassIsKeyedByTheStrengthThatItsInnerPaneWrites) {
  PricingDesk desk;
  // The two strengths have different rates, so the rate in the breakdown tells which key was used:
  // 1.50 means 30, and 31 would show 2.50. Tempered is Y in both rows to match the tempered first
  // lite of the line.
  for (const auto& [strength, rate] : {std::pair{"30", 1.5}, {"31", 2.5}}) {
    setFields(
        desk.changeReference(rvglassred::table).append(),
        {{"fglstr", strength}, {"ftmprd", "Y"}, {"fneat", "N"}, {"fline", "QARN3"}, {"ftint_cl", rate}});
  }
  const Row line = desk.line(kSlider, {{fglassty1, "81"},
                                       {fgltmprd1, true},
                                       {flowe, "NO"},
                                       {fglsqinch1, 300},
                                       {fglselecta, "T-30-GR"},
                                       {fglselect1, "T-30-CL"}});
  // Calls the glass adjustment directly instead of pricing the line. The unit is built on the run
  // and its rows end up in the run's breakdown, so the run has to exist first and outlive it.
  pricing::PricingRun run(desk.order, line, {});
  pricing::WorkingUnit unit(run, line);
  // No book is given, and the line itself serves as the price row. The charge comes from the
  // rvglassred rate.
  const pricing::BookEntry entry{.model = desk.model("3121"), .book = nullptr, .prices = line};
  pricing::adjustforglasschanges(unit, entry, line);
  // Compares the whole breakdown, which has no book price or increase in it because comcalcprice
  // was not run.
  EXPECT_EQ(run.breakdown.rows(),
            (std::vector<BreakdownRow>{{"Fixed Glass Adjustment - TINT_CL ( 1.50 x SF )", 0, 0},
                                       {"Fixed Glass Adjustment Total ( 1.50 x 2.00 )", 1, 3}}));
}

// Charges by the foot follow the frame: 2 x (30 + 40) = 140 inches, or 11.67 feet, counts as 12
// LF. The flush fin then costs 1.16 x 12 / 0.4000 = 34.80, and it suppresses the J-channel that is
// also set. The stiffener is not rounded to whole feet: 45 inches are 3.75 feet, and 3.75 x 4.50 =
// 16.875 becomes 16.88.
TEST(UnitAdders, FrameOptionsAndShapes) {
  PricingDesk desk;
  // The accessory's list price is the frame width, so the 36 inch slider pays 36.00. A code that
  // ends in NONE2 gets no row at all.
  desk.setScript("QMTWIN", "ACCESSORIES", "laccylist = fhormfsize");
  // Divided lites cost three times the flat grid for each grid: 40.00 x 3 x 2 = 240.00. The oval
  // first scales the flat grid to 40.00 x 2.14 = 85.60 in a row without an amount, then charges
  // it, and adds half of it, 42.80, as the upcharge. With 400.00 for the shape, 60.00 for the
  // model and 600.00 / 0.4000 = 1500.00 for the oval, 405.00 grows to 2493.40.
  expectPrices(desk,
               {{"flush fin wins",
                 {"3121", 30, 40},
                 {{fsflange, "S"}, {fjchannel, true}},
                 {"Flush Fin ( 1.16 x 12 LF Main Frame = 13.92 Net / 0.4000 ),1,34.80"},
                 439.80},
                {"J-channel",
                 {"3121", 30, 40},
                 {{fjchannel, true}, {fbrickmold, true}},
                 {"Brickmold,1,70.00", "J-Channel ( 0.83 x 12 LF Main Frame = 9.96 Net / 0.4000 ),1,24.90"},
                 499.90},
                {"foam",
                 kSlider,
                 {{ffoam, "T"}},
                 {"Foam Fill Frame/Header and Sash ( White Book List Price: 400.00 x .075 = 30.00 (Rounded) "
                  "),1,30.00"},
                 435},
                {"accessory", kSlider, {{faccy, "NONOSILL"}}, {"Accessory NONOSILL,1,36.00"}, 441},
                {"no accessory", kSlider, {{faccy, "NONONONE2"}}, {}, 405},
                {"stiffener",
                 kSlider,
                 {{fmfstiff, "G"}, {fversash1, 45}},
                 {"Fiberglass Stiffener @ $4.50list/foot of Interlock ,1,16.88"},
                 421.88},
                {"narrow Wendmoor",
                 {"3010", 11.25, 40},
                 {{fstandard, false}, {fpackname, "CR1"}},
                 {"2pt Welder fee ( 25.00 Net / 0.4000),1,62.50",
                  "Add for Wendmoor Series ( Base List 400.000 x 0.15 ),1,60.00"},
                 527.50},
                {"divided lites",
                 kSlider,
                 {{fgrid, "L"}, {fgridcode, "SCM34-WH"}, {fgridcount, 2}},
                 {"SCM34-WH SDL Grids ( Flat Grids 40.00 x 300.00 Percent ),1,240.00"},
                 645},
                {"oval",
                 {"3010OV", 30, 40},
                 {{fgrid, "C"}, {fgridcode, "160"}, {fgridcount, 1}},
                 {"Adjust Special Shape Grids Price  - Flat ( 40.00 x 2.14 = 85.60 ),0,0.00",
                  "Grids Price - Flat ( 85.60 x 1.00 ),1,85.60",
                  "Grids Upcharge - Non-Flat and/or dual color - 50.00% of Flat Grid Price,1,42.80",
                  "Special Shape Add On ,1,400.00",
                  "Non-model 3310 Shape Add On ( 400.00 List x .15 = 60.00 ),1,60.00",
                  "Oval Window Upcharge ( 600.00 / 0.4000 ),1,1500.00"},
                 2493.40}});

  // The script sees the list price reached so far: the book's 400.00, before the increase of May 2021.
  desk.setScript("QMTWIN", "ACCESSORIES", "laccylist = lcompretail / 10");
  // A script that saw the increase as well would give 40.50 here instead of 40.00.
  expectPrices(desk, {{"accessory by the price so far",
                       kSlider,
                       {{faccy, "NONOSILL"}},
                       {"Accessory NONOSILL,1,40.00"},
                       445}});

  // The count of the trim is given as text and used as a number: 45.00 x 3 / 0.4000 = 337.50.
  // `rows` is read instead of `adderRows` to show that the trim stands ahead of the book price.
  const Row trimmed = desk.line({"3010OV", 30, 40}, {{fflattrim, "3"}});
  desk.price(trimmed);
  EXPECT_EQ(desk.rows(trimmed).at(0), "Bend Flat Trim ( 45.00 x 3 / 0.4000 ),1,337.50");
}

TEST(UnitAdders, Screens) {
  PricingDesk desk;
  // Frames are charged by the united inch, width plus height, each rounded up first: 36 + 80 = 116
  // U/I.
  const FieldValues size = {{fhorscrn, 35.25}, {fverscrn, 79.5}};
  // The size is set before the case's own values, so a case can replace the screen width, as the
  // last one does.
  const auto screenRows = [&](const SampleWindow& window, const FieldValues& values) {
    Row line = desk.line(window, size);
    setFields(line, values);
    desk.price(line);
    Texts rows = desk.rows(line);
    // Frame rows are kept by their U/I, since a text such as "Rolled Steel Frame" does not contain
    // the word Screen.
    std::erase_if(rows, [](const std::string& row) {
      return row.find("Screen") == std::string::npos && row.find("U/I") == std::string::npos;
    });
    return rows;
  };
  // The 3842 needs two frames: 116 x 0.7200 = 83.52, twice that is 167.04, and 167.04 / 0.4000 =
  // 417.60.
  EXPECT_EQ(screenRows({"3842", 71.5, 79.5}, {{fscreen, "H"}}),
            (Texts{"Rudud Ivov Screen ( 6.00 / 0.4000 ),1,15.00",
                   "(2) Heavy Duty Frame ( 116 U/I x 0.7200 = 167.04 ) / 0.4000,1,417.60"}));
  EXPECT_EQ(screenRows(kStockDoor, {{fscreen, "Q"}, {fscreenclr, "BZ"}, {fuscrnroll, true}}),
            (Texts{"Pet Screen ( 12.00 / 0.4000 ),1,30.00",
                   "Mid-Extruded Frame ( 116 U/I x 0.4650 = 53.94 ) / 0.4000,1,134.85",
                   "OXXO or Painted Door Screen Add,1,40.00",
                   "Upgraded Patio Door Screen Rollers ( 10.00 Net  / 0.4000 ),1,25.00"}));
  // The net amount is rounded to cents before it is divided. 116 x 0.0871 = 10.1036 becomes 10.10
  // and lists at 25.25, where the unrounded amount would give 25.26.
  EXPECT_EQ(screenRows(kStockDoor, {{fscreen, "R"}}),
            Texts{"Rolled Steel Frame ( 116 U/I x 0.0871 = 10.10 ) / 0.4000,1,25.25"});
  EXPECT_EQ(screenRows({"6821", 72, 80}, {{fscreen, "G"}}), Texts{});
  // This screen goes by the size of the door and not of the screen: 72 x 80 / 144 = 40.00 SF.
  EXPECT_EQ(screenRows({"6821", 72, 80}, {{fscreen, "Z"}}),
            Texts{"DozOzu1 Screen ( 40.0000 SF x 41.00 = 1640.00 ),1,1640.00"});
  // Two operating sashes need two rails, 2 x 30.50 = 61.00 inches, and 61.00 x .70 = 42.70.
  EXPECT_EQ(screenRows({"3221", 36, 48}, {{fscreen, "S"}, {fhorscrn, 30.5}, {foperate, 2}}),
            Texts{"Screen Pull Rail ( Rail Length 61.00 * .70 )  ),1,42.70"});
}

TEST(UnitAdders, LocksAndHardware) {
  PricingDesk desk;
  // The upgrade costs 5.00 net only if product line, lock type and lock colour all match, so the
  // cases below pay it only with an AT2 lock in BZ.
  desk.setScript("QMTWIN", "LOCKUPGRADE",
                 R"(lav = IIF(lline = "QARN3" .AND. llcktyp = "AT2" .AND. llckclr = "BZ", 5, 0))");
  desk.setScript("QMTWIN", "CALOCKCOLOR", R"(lcachg = IIF(lcaclr = "CH", 12, 0))");
  const FieldValues locks = {{flcktyp, "AT2"}, {flckclr, "BZ"}, {fadalck, true}};
  const std::string upgrade = "Lock Upgrade 2 BZ Auto Locks ( 5.00 / 0.4000 x 2 Locks ),1,25.00";
  // At 36 inches the hung window pays for the second lock and the ADA lock, but at 36.5 only the
  // upgrade is left: 405.00 + 25.00 = 430.00. The awning is 15.5 high, under the 16 inches that
  // avoid the surcharge. Among the model options, Hardware is a list price and goes in undivided
  // at 33.00, while the others are net. Krypton is 1440 / 144 = 10.00 SF x 2.50 = 25.00, and 25.00
  // / 0.4000 = 62.50.
  expectPrices(
      desk,
      {{"hung",
        {"3221", 36, 48},
        locks,
        {"2 Locks - User Selected ( 4.00 / 0.4000 x 1 Sash ),1,10.00", upgrade,
         "ADA Lock Upgrade ( $7.00 Net/ 0.4000 x 1 Lock),1,17.50"},
        457.50},
       {"wide hung", {"3221", 36.5, 48}, locks, {upgrade}, 430},
       {"low coastal awning",
        {"3511", 36, 15.5},
        {{fcaclr, "CH"}, {fcoastal, true}},
        {"Handle Upgrade CH (12.00 Net / 0.4000 ),1,30.00", "Coastal Hardware ( 10.00 Net / 0.4000),1,25.00",
         "Awning surcharge, less than 16inches ( 20.00 Net / 0.4000),1,50.00"},
        510},
       {"model options",
        kSlider,
        {{fvstop, "S"},
         {fbreather, true},
         {fkeylock, true},
         {fhardware, true},
         {fkargon, true},
         {fglsqinch1, 1440},
         {fvntl, true},
         {fplunglock, true}},
        {"WOCD Locks ( 18.00 / 0.4000 x 1 ),1,45.00", "Breather Tubes ( 3.00 / 0.4000 x 2 IGUs ),1,15.00",
         "Keyed Lock ( 22.00 / 0.4000 ),1,55.00", "Hardware,1,33.00",
         "Kyrpton ( 10.00 IGU SF x 2.50) = 25.00 / 0.4000 ),1,62.50", "Ventilator ( 18.00 / 0.4000 ),1,45.00",
         "Plunge Lock ( 5.00 / .40 ),1,12.50"},
        673},
       {"door handle",
        kStockDoor,
        {{flckclr, "CR"}, {ffoam, "M"}},
        {"Contemporary Oil Rubbed Bronze lock(75.00 Net / 0.4000 ),1,187.50"},
        605}});

  // Changes the model's record for the rest of the test. The price stays at 430.00, so the window
  // still counts as hung under the longer class name.
  desk.model("3221").set(kxwin::fclass, "DoubleHung");
  expectPrices(desk, {{"wide hung of a longer class", {"3221", 36.5, 48}, locks, {upgrade}, 430}});

  // Replaces the script from the constructor. Its first line sets 4 before the second one fails,
  // yet nothing is charged, so a value reached before the failure is not used. It comes last
  // because the cases above need the working script.
  desk.setScript("QMTWIN", "TWOLOCKS", "l2v = 4\rl2v = 1 / 0");
  expectPrices(desk, {{"a broken script", kSlider, {{flcktyp, "CM2"}}, {}, 405}});
}

TEST(UnitAdders, LockChargesGoByTheWholeAccountsOfTheirLists) {
  // DEMO is both the order's dealer and the login account; the second lock costs 4.00 net.
  const SampleWindow hung{"3221", 36, 48};
  const FieldValues secondType = {{flcktyp, "CM1"}, {flcktyp1, "CM2"}};
  PricingDesk desk;
  for (const char* list : {"gpreferredpricingdealers", "gsecondlocktypedealers"}) {
    // DEM is only the beginning of DEMO and must not match, so the lock keeps its full 4.00 net
    // and the second type costs nothing.
    desk.session.settings().set(list, "DEM");
  }
  expectPrices(desk, {{"a beginning is not an account",
                       hung,
                       {{flcktyp, "CM2"}},
                       {"2 Locks - User Selected ( 4.00 / 0.4000 x 1 Sash ),1,10.00"},
                       415},
                      {"nor is the second type charged", hung, secondType, {}, 405}});

  // The account is now the second entry, in lower case and behind a blank, and it matches. Being
  // preferred takes 2 percent off the lock: 4.00 becomes 3.92, and 3.92 / 0.4000 = 9.80.
  for (const char* list : {"gpreferredpricingdealers", "gsecondlocktypedealers"}) {
    desk.session.settings().set(list, "NODISC, demo");
  }
  expectPrices(desk, {{"listed and preferred",
                       hung,
                       {{flcktyp, "CM2"}},
                       {"2 Locks - User Selected ( 3.92 / 0.4000 x 1 Sash ),1,9.80"},
                       414.80},
                      {"listed for the second type",
                       hung,
                       secondType,
                       {"2 Locks - User Selected ( 3.92 / 0.4000 x 1 Sash ),1,9.80"},
                       414.80}});
}

TEST(UnitAdders, OnlyADealerAdjustmentThatRaisesThePriceGetsARow) {
  PricingDesk desk;
  // P entries are percentages of the option's price. The brickmold loses 25 percent of 70.00, so
  // 405.00 + 70.00 - 17.50 = 457.50, and no row tells of it. Tempering gains 10 percent of 55.00,
  // the 5.50 that has its own row. Neither of the two entries of 99 applies to this line, since
  // the total contains nothing of them.
  desk.order.group<DealerRules>().gpricingadjustments = {{"fbrickmold", -25, "P"},
                                                         {"fbrickmold", 99, "N", "TEVR4"},
                                                         {"fbrickmold", 99, "N", "", "QARN3"},
                                                         {"filt", 10, "P"}};
  expectPrices(desk,
               {{"less", kSlider, {{fbrickmold, true}}, {"Brickmold,1,70.00"}, 457.50},
                {"more",
                 kSlider,
                 {{filt, true}},
                 {"Inside Lite Tempered ( 55.00 ),1,55.00", "Dealer Adjustment ( 55.00 x 10.00 ),1,5.50"},
                 465.50}});
}

TEST(UnitAdders, DoorsOfThe6800Series) {
  PricingDesk desk;
  desk.emptyTable(rvcolors::table);
  // Takes its own copy of the values and puts the common options in front, so that a case could
  // still override them.
  const auto door = [](FieldValues values) {
    values.insert(values.begin(), {{fargon, true}, {fglspacer, "SS"}});
    return values;
  };
  // A stock size has one row with the complete price. Grid, paint or a third panel select another
  // price instead of adding rows, and the 5.00 of the increase is not added.
  const auto fixed = [](const char* price) {
    return Texts{std::string("Selected Model 6800 Series List Price,1,") + price};
  };
  const SampleWindow stock{"6821", 71.5, 79.5};
  // The last door is no stock size and is built up by area: 96 x 96 / 144 = 64 SF, and 64 x 79.50
  // = 5088.00. The surcharge of a fifth covers the base and the lock but not the paint: (5088.00 +
  // 237.50) x .2 = 1065.10. Both sides of paint, 1600.00 each, complete the 9590.60.
  expectPrices(
      desk,
      {{"stock", stock, door({}), fixed("2754.00"), 2754},
       {"with a grid", stock, door({{fgrid, "F"}}), fixed("3380.00"), 3380},
       {"painted adobe", stock, door({{fcolor, "AD"}, {faccy, "BZNO"}}), fixed("3541.00"), 3541},
       {"three panels",
        {"6832", 71.5, 79.5},
        door({{fopening, "3"}, {faccy, "BZBZ"}}),
        fixed("6806.00"),
        6806},
       {"by the square foot",
        {"6821", 96, 96},
        door({{flock, true}, {faccy, "BZBZ"}}),
        {"Base List  ( 64.0000 SF  x 79.50 ),1,5088.00", "Multi 4 Point Lock  ( 95.0000 / 0.40 ),1,237.50",
         "Paint Exterior BZ ( 64.0000 SF  x 25.00 ),1,1600.00",
         "Paint Interior BZ ( 64.0000 SF  x 25.00  ),1,1600.00",
         "Non Standard Window Price Adjustment ( 5325.50 x .2 ),1,1065.10"},
        9590.60}});
}

}  // namespace
}  // namespace rvde
