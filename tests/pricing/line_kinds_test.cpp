// Lines of several units, and lines that are not in the price books.

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "pricing/glass_only_price.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "session/settings.h"

namespace rvde {
namespace {

// The price is the sum of the rows: 400 + 400 + 166.67 + 50 + 75 + 62.50 = 1154.17. It is for one
// piece, although the rows carry the line's quantity of 3. The unit without a model or size adds
// only its heading, yet it still counts for the mulls: three units make two.
TEST(LineKinds, AMulledLineIsItsUnitsAndItsMulls) {
  PricingDesk desk;
  Row mull = desk.line({"NMULL", 72, 60, 3}, {{fsflange, "S"}, {forient, "S"}});
  desk.unit(mull, {"3010", 24, 60});
  desk.unit(mull, {"3010", 0, 0}, {{fmodelno, ""}});
  desk.unit(mull, {"3221", 48, 60}, {{flowe, "270N"}, {fstandard, false}});

  // Pricing on behalf of a sub-unit leaves the mull's fstandard alone. Only the full pricing
  // carries the third unit's false up to the line.
  desk.price(mull, {.fromSubUnit = true});
  EXPECT_TRUE(mull[fstandard]);
  EXPECT_EQ(desk.price(mull), 1154.17);
  EXPECT_FALSE(mull[fstandard]);
  EXPECT_EQ(
      desk.rows(mull),
      (Texts{"UNIT #1  3010  24.0000 x 60.0000,0,0.00",
             "Book List Price ( Used Width then Height ) ( 24.0000 by 60.0000 ),3,400.00", "   ,0,0.00",
             "UNIT #2    0.0000 x 0.0000,0,0.00", "   ,0,0.00", "UNIT #3  3221  48.0000 x 60.0000,0,0.00",
             "Book List Price ( Used Width then Height ) ( 48.0000 by 60.0000 ),3,400.00", "   ,0,0.00",
             "Mull Charge ( 20.00 x 1.66667 x 2 / 0.40 ),3,166.67",
             "Mull Increase Apr 18 2022 - $10 net per mull ( 10.00 x 2 / 0.4000 ),3,50.00",
             "Flush Fin Mull Charge ( 15.00 x 2 / 0.4000 ),3,75.00",
             "May 17 2021 Price Increase ( 25.0000 Net / 0.4000),3,62.50"}));
}

// The adjustment is 8 percent of the running total, not of each unit. The first unit gives 400 x
// 0.08 = 32, and the second (400 + 32 + 400) x 0.08 = 66.56. The last three amounts are the
// charges for the one mull: 20 / 0.40, 10 / 0.40 and 25 / 0.40.
TEST(LineKinds, The6000AdjustmentCompoundsOverTheUnitsOfAMull) {
  PricingDesk desk;
  Row mull = desk.line({"NMULL", 48, 36}, {{fline, "QARN6"}});
  desk.unit(mull, {"6010", 24, 36});
  desk.unit(mull, {"6010", 24, 36});
  EXPECT_EQ(desk.price(mull), 400 + 32 + 400 + 66.56 + 50 + 25 + 62.50);
}

TEST(LineKinds, EachUnitOfAMullSeesItsOwnPaint) {
  PricingDesk desk;
  // The script echoes the paint amount it is given, so the accessory row shows exactly what each
  // unit's script saw.
  desk.setScript("QMTWIN", "ACCESSORIES", "laccylist = lpaintaddon");
  Row mull = desk.line({"NMULL", 72, 36});
  for (int twin = 0; twin < 2; ++twin) desk.unit(mull, {"3010", 36, 36}, {{faccy, "BZNOSILL"}});
  desk.price(mull);
  // Each unit's paint is 193.60 and its handling 25.00; the second unit's script sees none of the first's.
  EXPECT_EQ(occurrencesOf("Accessory BZNOSILL,1,218.60", mull[fpricebd]), 2);
}

// The widths sit on the limit and a sixteenth of an inch above it, because the limit itself still
// needs no support. It is 36 for a single window and for units oriented O, but 39 for units
// oriented S. For a preferred dealer the 3010 goes without one even at 48, while the 6010 still
// gets it.
TEST(LineKinds, AnLSupportGoesByWidthAndByHowTheUnitsStand) {
  PricingDesk desk;
  const auto supports = [&](const char* model, const char* direction, Decimal width) {
    Row line = desk.line({model, width, 36}, {{fcolor, "BW"}, {forient, direction}});
    // A line whose fwindows is 9 is made up of units, so it needs them before it can be priced.
    if (line[fwindows] == 9) {
      desk.unit(line, {"3010", width, 36});
      desk.unit(line, {"3010", width, 36});
    }
    desk.price(line);
    return occurrencesOf("L-Support", line[fpricebd]);
  };
  EXPECT_EQ(supports("3010", "", 36), 0);
  EXPECT_EQ(supports("3010", "", 36.0625), 1);
  EXPECT_EQ(supports("NMULL", "S", 39), 0);
  EXPECT_EQ(supports("NMULL", "S", 39.0625), 1);
  EXPECT_EQ(supports("NMULL", "O", 36.0625), 1);
  desk.session.settings().set("gpreferredpricingdealers", "DEMO");
  EXPECT_EQ(supports("3010", "", 48), 0);
  EXPECT_EQ(supports("6010", "", 48), 1);
}

TEST(LineKinds, ATbarLineIsOneWindowWithItsPanelsSharingTheOptions) {
  PricingDesk desk;
  // The emptied table holds just this one bar, so the 47.60 in the expected rows can only come
  // from here.
  setFields(desk.emptyTable(rvprtbar::table).append(), {{"flength", 36}, {"fwh", 47.60}});
  Row line = desk.line({"3020", 72, 48}, {{ftbar, true}, {frfin, "T"}});
  desk.unit(line, {"3010", 36, 48}, {{fgltmprd1, true}, {fglassty1, "LM"}, {frfin, "T"}, {fscreen, "M"}});
  desk.unit(line, {"3010", 36, 48}, {{fgrid, "F"}, {fgridcode, "110"}, {fgridcount, 1}, {fbreather, true}});
  // The book price of 400, the adders of 265.10 and the May 2021 increase of 2 / 0.40 = 5.00 make
  // 670.10. An option on one of the two panels is charged by its share, as in 120.00 x 0.50 for
  // tempering, while the nailing fin is charged once although the line and a panel both ask for
  // its removal.
  EXPECT_EQ(desk.price(line), 670.10);
  EXPECT_EQ(desk.adderRows(line),
            (Texts{"Laminated Glass IGU's ( 200.00 x 50.00% ),1,100.00",
                   "Grids Price - Flat ( 40.00 x 0.50 ),1,20.00", "Tempered Glass ( 120.00 x 0.50 ),1,60.00",
                   "Rudud Ivov Screen ( 6.00 / 0.4000 ),1,15.00", "T-Bar Add On ( 47.60 x 1 Bars ),1,47.60",
                   "Remove Nailing Fin,1,15.00", "Breather Tubes ( 3.00 / 0.4000 x 1 IGU ),1,7.50"}));

  desk.session.settings().set("gpreferredpricingdealers", "DEMO");
  EXPECT_EQ(desk.price(line), 669.50);
}

TEST(LineKinds, ADoorUnderATransomIsTemperedOnlyByATemperedFixedPanel) {
  PricingDesk desk;
  // The model has to be in the window table as well as in the price book, so 3010's row is copied
  // and renamed.
  desk.changeReference(kxwin::table).append(desk.model("3010").copy()).set(kxwin::fmodelno, "3821T");
  setFields(desk.changeReference(pricebook::kxmprmcn).append(),
            {{"fmodelno", "3821T"}, {"fwidth", 72}, {"fheight", 80}, {"fprwh", 400}, {"fprtmpr", 120}});
  // Only fixed pictures count, and any of them whose first lite is tempered tempers the whole door; a panel
  // that operates says nothing, whatever its glass.
  const auto temperedRows = [&](const FieldValues& top, bool below) {
    Row door = desk.line({"3821T", 72, 80}, {{fwindows, 9}, {ftbar, true}});
    const FieldValues fixed{{foperate, 0}, {fsashes, 0}, {forientn, "P"}};
    // The case's own values go on after the fixed ones, so that foperate 1 in the last case
    // replaces the 0 and makes the panel an operating one.
    setFields(desk.unit(door, {"3010", 72, 20}, fixed), top);
    setFields(desk.unit(door, {"3010", 72, 60}, fixed), {{fgltmprd1, below}});
    desk.price(door);
    return occurrencesOf("Tempered Glass ( 120.00 x 1.00 ),1,120.00", door[fpricebd]);
  };
  EXPECT_EQ(temperedRows({{fgltmprd1, true}}, false), 1);
  EXPECT_EQ(temperedRows({{fgltmprd1, false}}, true), 1);
  EXPECT_EQ(temperedRows({{fgltmprd1, true}, {foperate, 1}}, false), 0);
}

// Two grids in the first unit and one tempered lite in the second give the averages something to
// work on; the other three units are plain.
Row bowOfFive(PricingDesk& desk, Decimal height = 48) {
  Row bow = desk.line({"3BOW", 70, height});
  desk.unit(bow, {"3010", 14, height}, {{fgrid, "F"}, {fgridcount, 2}});
  desk.unit(bow, {"3221", 14, height}, {{fgltmprd2, true}});
  for (int more = 0; more < 3; ++more) desk.unit(bow, {"3010", 14, height});
  return bow;
}

TEST(LineKinds, ABowAveragesItsGridsAndTemperingWithoutRows) {
  PricingDesk desk;
  const Row bow = bowOfFive(desk);
  // The grids come to 40.00 x 2 spread over five units, which is 16, and the tempering adds 12.
  // Both are in the price but not in the breakdown, whose rows add up to only 490.
  EXPECT_EQ(desk.price(bow), 400 + 90 + 16 + 12);
  EXPECT_EQ(desk.rows(bow),
            (Texts{"Book List Price,1,400.00", "Book List Add for Bow - ( 45.00 x 2.0 ),1,90.00"}));

  // A height of 81 is refused with a message and a price of 0.
  EXPECT_EQ(desk.price(bowOfFive(desk, 81)), 0);
  EXPECT_EQ(desk.prompts.titles(), Texts{"Size Check"});
}

TEST(LineKinds, APaintedBowIsReferredToThePlantOnce) {
  PricingDesk desk;
  Row bow = bowOfFive(desk);
  bow.set(faccy, "BZNO");
  // The quiet pricing gives the full amount and does not use up the referral: the next ordinary
  // pricing still shows the message and answers 0. The one after that prices normally without
  // asking again.
  const Decimal computed = desk.price(bow, {.quiet = true});
  EXPECT_EQ(computed, 518 + 193.60 + 25);
  EXPECT_EQ(desk.price(bow), 0);
  EXPECT_EQ(desk.price(bow), computed);
  EXPECT_EQ(desk.prompts.titles(), Texts{"Bow Window Pricing"});
}

// The listed rows and the book price make 5855.50. The remaining 17.50 is the May 2021 increase
// for models beginning with 38, 7 net / 0.40, which is not among the adders listed here. The net
// size of 143.5 by 79.5 is priced from the 144 by 80 entry.
TEST(LineKinds, AFourPanelDoorTakesEveryDatedIncrease) {
  PricingDesk desk;
  setFields(desk.changeReference(pricebook::kxmprmcn).append(),
            {{"fmodelno", "3842"}, {"fwidth", 144}, {"fheight", 80}, {"fprwh", 3000}});
  desk.order.header().set(ffieldinst, true);
  expectPrices(desk,
               {{"OXXO",
                 {"3842", 143.5, 79.5},
                 {},
                 {"Add for IGU field glaze/install - ( Door Net Width 143.5000 ),1,788.00",
                  "Patio Door Per Panel List Upcharge (Effective July 6 2021) ( $20 x 4 = 80.00 ),1,80.00",
                  "Oct 4 2021 Patio Door Net Increase - $50 per panel ( 200.00 Net / 0.4000),1,500.00",
                  "Oct 4 2021 Patio Door Net Increase - $75 for Astragal ( 75.00 Net / 0.4000),1,187.50",
                  "Nov 15 2021 3842 Patio Door List Increase - 1300.00,1,1300.00"},
                 5873}});
}

// Eighty percent off 405 leaves 81, which is 32.40 net at 0.40. That is 2.60 short of the 35
// minimum, so 2.60 / 0.40 = 6.50 is added and the price is 87.50. Paint is added whole afterwards:
// taken earlier, it would be cut by the promotion too and would lift the line over the minimum.
TEST(LineKinds, ThePromotionComesBeforeTheMinimumAndThePaintAfterIt) {
  PricingDesk desk;
  const FieldValues promotion = {{ftbarord, "SPRING"}, {ftbarlen, 80}};
  expectPrices(
      desk, {{"promotion",
              {"3010", 36, 36},
              promotion,
              {"List Adjustment ( Net will be < $35 minimum) ( $35 - 32.40 = 2.60 / 0.40 = 6.50 ) ,1,6.50"},
              87.50}});
  Row painted = desk.line({"3010", 36, 36}, promotion);
  painted.set(faccy, "BZNO");
  EXPECT_EQ(desk.price(painted), 87.50 + 193.60 + 25);
}

TEST(LineKinds, AddOnMullsAndTrimArePricedAtNet) {
  PricingDesk desk;
  const Row mull = desk.line({"ADDMULL"}, {{fspcsize, 50}, {fdiscadj, 70}});
  // The manual discount of 70 leaves a share of 0.30, so a net 19 becomes 63.33. The answer is not
  // rounded, but the stored price is. A size of 50 still belongs to this step; 50.01 is charged
  // more.
  EXPECT_EQ(comcalcprice(desk.order, mull), Decimal(19) / 0.3);
  EXPECT_EQ(mull[fretail], 63.33);
  EXPECT_EQ(desk.price(desk.line({"ADDMULL"}, {{fspcsize, 50.01}})), 80);

  const Row jamb = desk.line({"JAMBEXT", 0, 0, 3}, {{fretail, 77}});
  // Without a script the trim answers 0 and its stored price stays. With one, the cost is 30 - 3 =
  // 27 for the quantity of three, and 27 / 0.40 = 67.50.
  EXPECT_EQ(comcalcprice(desk.order, jamb), 0);
  EXPECT_EQ(jamb[fretail], 77);
  desk.setScript("QMTWIN", "JAMBEXT", R"(laccycost = IIF(lcolor = "WH", 30 - laccyqty, 99))");
  EXPECT_EQ(desk.price(jamb), 67.50);
  EXPECT_EQ(jamb[fpricebd], "");
}

TEST(LineKinds, AGlassOnlyUnitIsPricedFromItsCost) {
  PricingDesk desk;
  desk.setScript("CARDINAL", "ADDPRESERVE", "lcost = 0.30");
  Row glass = desk.line({"IGU", 48, 60}, {{fhorgl1, 48},
                                          {fvergl1, 60},
                                          {fglsqinch1, 2880},
                                          {fig_lites, 3},
                                          {fautocad, "IG"},
                                          {fdiscount, 60},
                                          {fdiscadj, 50}});
  pricing::PricingRun run(desk.order, glass, {});
  // The area is 48 x 60 / 144 = 20 square feet. The 18 percent is taken on the rows before it,
  // 277.20 + 450 - 6 + 50 = 771.20, and the packing charge comes after it, so the increase does
  // not touch that.
  pricing::priceGlassOnlyLine(run, 100);
  EXPECT_EQ(run.breakdown.memo(),
            "Triple Glaze Add On - Fixed ( 20.00 SF X 13.8600 List ),1,277.20\r"
            "IGU List Price ,1,450.00\r"
            "Preserve Reduction - No Preserve - 3.00 / 0.5000,1,-6.00\r"
            "AutoCAD Drawing Requested - 20.00 / 0.5000,1,50.00\r"
            "June 1, 2021 IGU 18% List Increase (771.20 Final List Price x .18),1,138.82\r"
            "Packing Charge - Between 16+ & 40 SF - 15.00 / 0.5000,1,30.00\r");
  EXPECT_EQ(run.price, 940.02);

  // A custom grid's code begins with the four question marks.
  glass.set(fgridcode, "????A");
  // A run collects its own breakdown, so the second pricing gets a new one and its memo holds no
  // rows of the first.
  pricing::PricingRun custom(desk.order, glass, {});
  pricing::priceGlassOnlyLine(custom, 100);
  EXPECT_TRUE(
      contains(custom.breakdown.memo(),
               "Special Grid Pattern or Special Shape Window - AutoCAD Drawing Required - 20.00 / 0.5000,1,"
               "50.00\r"));
}

}  // namespace
}  // namespace rvde
