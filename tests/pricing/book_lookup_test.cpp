// Which row of which book prices a unit, and what happens when there is none.

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "pricing/substitutions.h"
#include "pricing/working_unit.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "session/order_state.h"
#include "session/settings.h"

namespace rvde {
namespace {

// Prices the line and returns what follows the heading in the first book row of its breakdown: the
// note on the size used, if there is one, then the quantity and the price. "none" means that no
// book row was written. The pricing is not quiet, so it can also leave prompts on the desk.
std::string bookRow(PricingDesk& desk, const Row& line) {
  desk.price(line);
  for (const std::string& row : desk.rows(line)) {
    if (row.starts_with("Book List Price")) return textAfter(row, "Book List Price");
  }
  return "none";
}

// Adds one row to a reference table, by default the main book of these tests. A field that is not
// named keeps what append() gave it, so a test names the fields its lookup depends on.
void addCell(PricingDesk& desk, const FieldValues& values,
             const TableDefinition& book = pricebook::kxmprmcn) {
  setFields(desk.changeReference(book).append(), values);
}

TEST(BookLookup, ASizeIsTriedUprightThenTurnedThenByUnitedInches) {
  PricingDesk desk;
  const auto rowFor = [&](Decimal width, Decimal height) {
    return bookRow(desk, desk.line({"3121", width, height}));
  };
  // An exact size takes its own cell, and a sixteenth of an inch more in width moves up to the
  // next. 75 by 40 fits no upright cell but fits 48 by 80 when turned. 100 by 27.5 fits neither
  // way, so its 127.5 united inches round up to 128, which is 48 + 80.
  EXPECT_EQ(rowFor(36, 48), " ( Used Width then Height ) ( 36.0000 by 48.0000 ),1,400.00");
  EXPECT_EQ(rowFor(36.0625, 50), " ( Used Width then Height ) ( 48.0000 by 60.0000 ),1,400.00");
  EXPECT_EQ(rowFor(75, 40), " ( Used Height then Width ) ( 80.0000 by 48.0000 ),1,400.00");
  EXPECT_EQ(rowFor(100, 27.5),
            " ( Used United Inch 100.0000 + 27.5000 = 128 ) ( 48.0000 by 80.0000 ),1,400.00");

  // The same 75 by 40 that was priced turned above: for these classes the turned try is skipped
  // and the united inches decide.
  for (const char* bayOrMull : {"AMULL", "Dbay", "MULL"}) {
    desk.model("3121").set(kxwin::fclass, bayOrMull);
    EXPECT_TRUE(rowFor(75, 40).starts_with(" ( Used United Inch")) << bayOrMull;
  }
}

TEST(BookLookup, AUnitAboveTheLastBreakpointTakesThatBreakpoint) {
  PricingDesk desk;
  setFields(desk.model("1010"), {{"flui_break", true}, {"fwh_break", false}});
  // The row at 999 has a price of 0, so 101 is the last breakpoint with a price. 80 still belongs
  // to its own breakpoint, 81 goes up to 101, and 150 comes back to 101's 300.00 instead of taking
  // the 0.
  for (const auto& [breakpoint, price] : {std::pair{80, 200}, {101, 300}, {999, 0}}) {
    addCell(desk,
            {{"fmodelno", "1010"}, {"fwidth", breakpoint / 2}, {"fbreak", breakpoint}, {"fprwh", price}});
  }
  EXPECT_EQ(bookRow(desk, desk.line({"1010"}, {{fui, 80}})), ",1,200.00");
  EXPECT_EQ(bookRow(desk, desk.line({"1010"}, {{fui, 81}})), ",1,300.00");
  EXPECT_EQ(bookRow(desk, desk.line({"1010"}, {{fui, 150}})), ",1,300.00");
}

// The finish and the coastal option are set to show that no adder turns the 0 into a price. The
// quiet pricing comes first and tells nothing, and it does not use up the one message that the
// next pricing gives; the third stays silent.
TEST(BookLookup, AnOversizeWindowIsReportedOnceAndTakesNoAdder) {
  PricingDesk desk;
  const Row line = desk.line({"3121", 100, 100}, {{fretail, 77}, {faccy, "BZNO"}, {fcoastal, true}});
  EXPECT_EQ(desk.price(line, {.quiet = true}), 0);
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.price(line), 0);
  EXPECT_EQ(desk.price(line), 0);
  EXPECT_EQ(desk.prompts.titles(), Texts{"Size Check"});
}

// The unit that fails stands between two good ones, so the breakdown shows the work stopping
// there: the third unit adds no rows, and the price of the first does not count. The title tells
// an oversize unit from the other failure.
TEST(BookLookup, OneUnitThatCannotBePricedLeavesTheWholeMullAtZero) {
  for (const SampleWindow& bad : {SampleWindow{"3010", 100, 100}, {"3132", 48, 36}}) {
    PricingDesk desk;
    Row mull = desk.line({"NMULL", 96, 36}, {{fretail, 77}});
    desk.unit(mull, {"3010"});
    desk.unit(mull, bad);
    desk.unit(mull, {"3010"});
    EXPECT_EQ(desk.price(mull), 0);
    EXPECT_EQ(desk.rows(mull).size(), 4u) << "the first unit, and the second's heading";
    EXPECT_EQ(desk.prompts.titles(), Texts{bad.model == "3010" ? "Size Check" : " Sorry!"});
  }
}

TEST(BookLookup, AnUnknownModelOrColourHasNoPrice) {
  PricingDesk desk;
  EXPECT_EQ(desk.price(desk.line({}, {{fcolor, "ZZ"}})), 0);
  EXPECT_EQ(desk.price(desk.line({}, {{fmodelno, "3999"}})), 0);
  // One message for two failures: the unknown colour gives 0 without a word, and the unknown model
  // is the one that is told. ASSERT protects the index below.
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].text, "Model 3999 is not listed in the Window Master File!");
}

TEST(BookLookup, OnlyA6800DoorMayStopOnARowOfAnother6800Model) {
  PricingDesk desk;
  EXPECT_EQ(desk.price(desk.line({"4821", 200, 96})), 0);
  // 96 by 96 inches is 9,216 square inches, or 64 square feet. The row it stops on has a price of
  // 0.00, so a book row is written, whereas the 4821 door gets no price.
  EXPECT_EQ(bookRow(desk, desk.line({"6821", 96, 96})),
            "  ( Used  64.0000 SF for per SF price basis ),1,0.00");
}

TEST(BookLookup, DoorsOfAStockSizeGoWithoutTheSurcharge) {
  PricingDesk desk;
  // Two panels at 20.00 make 40.00. The 100.00 net is divided by 0.4000, the part of list left
  // after the discount, and so lists at 250.00.
  const Texts increases = {
      "Patio Door Per Panel List Upcharge (Effective July 6 2021) ( $20 x 2 = 40.00 ),1,40.00",
      "Oct 4 2021 Patio Door Net Increase - $50 per panel ( 100.00 Net / 0.4000),1,250.00"};
  const Texts surcharged = {"Non Standard Window Price Adjustment ( 400.00 x .2 ),1,80.00", increases[0],
                            increases[1]};
  // 71.5 by 79.5 tip to tip and 72 by 80 as a rough opening are the same stock door, half an inch
  // apart each way. Another opening makes it non-standard, and the 80.00 surcharge is the whole
  // difference between 707.50 and 787.50.
  expectPrices(desk, {{"tip to tip", {"3821", 71.5, 79.5}, {}, increases, 707.50},
                      {"rough opening", {"3821", 72, 80}, {{fmeasurety, "1"}}, increases, 707.50},
                      {"another opening", {"3821", 71.5, 79.5}, {{fopening, "3"}}, surcharged, 787.50}});
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST(BookLookup, ADoorOfAnOddSizeIsAdvisedOnTheFirstPricingOnly) {
  PricingDesk desk;
  const Row door = desk.line({"3821", 70, 79.5}, {{fscreen, "Z"}});
  // Quiet pricing gives the same price and no advice, and leaves the advice for the pricing after
  // it. The price includes the surcharge, as the width of 70 is no stock size.
  EXPECT_EQ(desk.price(door, {.quiet = true}), 787.50);
  EXPECT_EQ(desk.price(door), 787.50);
  EXPECT_EQ(desk.prompts.titles(), Texts{"Non-Stock Patio Door"});
  EXPECT_TRUE(door[fpow1flg]);
}

TEST(BookLookup, SomeDealersGetTheNearestStockDoor) {
  PricingDesk desk;
  desk.session.settings().set("gneareststockdoordealers", "DEMO");
  addCell(desk, {{"fmodelno", "5821"}, {"fwidth", 60}, {"fheight", 80}, {"fprwh", 1000}});
  addCell(desk, {{"fmodelno", "5821"}, {"fwidth", 72}, {"fheight", 80}, {"fprwh", 2000}});
  const Decimal adders = 90 + 17.50 + 250;
  // 66 lies exactly between 60 and 72 and takes the smaller door, while 67 is nearer to 72. Widths
  // of 50 and 90, beyond both cells, still take the nearest one, and none of the four pays the
  // surcharge.
  for (const auto& [width, cell] : {std::pair{50, 1000}, {66, 1000}, {67, 2000}, {90, 2000}}) {
    EXPECT_EQ(desk.price(desk.line({"5821", width, 80}, {{fmeasurety, "1"}})), cell + adders) << width;
  }
}

TEST(BookLookup, StandardTemperedPicturesAndStockSpecialsHaveTheirOwnPrices) {
  PricingDesk desk;
  // Emptied so that the row added next is the one candidate, and 390.00 can have come from nowhere
  // else.
  desk.emptyTable(pricebook::kxmprstd);
  addCell(desk, {{"fmodelno", "3010"}, {"fwidth", 30.5}, {"fheight", 78.5}, {"fprwh", 390}},
          pricebook::kxmprstd);
  EXPECT_EQ(bookRow(desk, desk.line({"3010", 30.5, 78.5}, {{fgltmprd1, true}, {fincbatch, true}})),
            ",1,390.00");

  setFields(desk.emptyTable(kxmprspec::table).append(), {{"fmodelno", "3010"},
                                                         {"fopening", "2"},
                                                         {"fhormfsize", 36},
                                                         {"fvermfsize", 36},
                                                         {"fglassty1", "CL"},
                                                         {"flowe1", "270"},
                                                         {"fargon", "F"},
                                                         {"fkargon", "F"},
                                                         {"fpreserve", "F"},
                                                         {"fbreather", "F"},
                                                         {"fgltmprd1", "F"},
                                                         {"fglstr1", "22"},
                                                         {"fprwh", 190}});
  // Priced before stock pricing is switched on: the matching special is in the table but has no
  // effect yet.
  EXPECT_EQ(desk.price(desk.line({"3010", 36, 36})), 405);
  desk.order.state().gapplystockpricing = true;
  // The special asks for the exact size: at 36.0001 the unit falls back to the ordinary 405.
  expectPrices(desk, {{"stocked",
                       {"3010", 36, 36},
                       {{fbrickmold, true}, {frfin, "T"}},
                       {"Stock Window Special Price,1,190.00", "Remove Nailing Fin,1,15.00"},
                       210},
                      {"a hair off", {"3010", 36.0001, 36}, {}, {}, 405}});
}

// A door that is also a standard tempered picture is priced from its stock row when it has one, and keeps the
// tempered-picture row when it is of no stock make-up.
TEST(BookLookup, ATemperedPictureDoorTakesItsStockRowWhenItHasOne) {
  PricingDesk desk;
  desk.emptyTable(pricebook::kxmprstd);
  // The 390 here differs from the 400 of the ordinary book, so the price alone tells which row was
  // used.
  addCell(desk, {{"fmodelno", "3821"}, {"fwidth", 71.5}, {"fheight", 79.5}, {"fprwh", 390}},
          pricebook::kxmprstd);
  const FieldValues picture = {{forientn, "P"}, {fgltmprd1, true}, {fincbatch, true}};
  const auto rowFor = [&](std::string_view opening) {
    // Works on a copy, so the opening of one call does not stay in the list for the next.
    FieldValues values = picture;
    values.push_back({fopening, std::string(opening)});
    return bookRow(desk, desk.line({"3821", 71.5, 79.5}, values));
  };
  EXPECT_EQ(rowFor("2"), " ( Used Width then Height ) ( 72.0000 by 80.0000 ),1,400.00");
  EXPECT_EQ(rowFor("3"), ",1,390.00");
}

TEST(BookLookup, SpecialOrderAndGlassOnlyModelsReadTheirRowDirectly) {
  PricingDesk desk;
  const Row plain = desk.model("3010").copy();
  for (const char* number : {"2SO", "IGO1"}) {
    // Both models start as copies of the 3010 record, because a model that is missing from this
    // table has no price at all.
    desk.changeReference(kxwin::table).append(plain).set(kxwin::fmodelno, number);
  }
  addCell(desk, {{"fmodelno", "2SO"}, {"fprwh", 3}});
  // The book's 3.00 is taken for each of the 30 + 40 = 70 united inches, which gives 210.
  EXPECT_EQ(desk.price(desk.line({"3010", 30, 40}, {{fmodelno, "2SO"}})), 210);

  const auto glass = [&](const char* lowe, bool tempered, const char* grid = "N") {
    return desk.price(desk.line(
        {"3010"}, {{fmodelno, "IGO1"}, {fline, "IGU"}, {flowe, lowe}, {fgltmprd1, tempered}, {fgrid, grid}}));
  };
  EXPECT_EQ(glass("NO", false, "C"), 61 + 9);
  // A blank low-E code is not the same as "NO": it prices at 72 instead of 61.
  EXPECT_EQ(glass("", false), 72);
  EXPECT_EQ(glass("SLR", true), 150);
  // The order's dealer is DEMO, which the shorter DE in this setting already matches. It brings
  // the untempered SLR unit to the same 72 as a blank code.
  desk.session.settings().set("gigoloweascleardealers", "DE");
  EXPECT_EQ(glass("SLR", false), 72);
  EXPECT_EQ(glass("270", true), 110);
  desk.session.settings().set("gigotemperedreduceddealers", "DE");
  // The second setting lowers the tempered 270 from 110 to 98, but the tempered SLR stays at 150
  // under both settings.
  EXPECT_EQ(glass("270", true), 98);
  EXPECT_EQ(glass("SLR", true), 150);
}

TEST(BookLookup, OnlyTheClassSpecialInCapitalsPricesAShapeAsItsFirstFourCharacters) {
  PricingDesk desk;
  const Row plain = desk.model("3121").copy();
  // Only the model record is added, not a book cell of that name, so a price above 0 has to come
  // from the cells of 3121.
  desk.changeReference(kxwin::table).append(plain).set(kxwin::fmodelno, "3121TRA");
  const Row shape = desk.line({"3121"}, {{fmodelno, "3121TRA"}});
  desk.model("3121TRA").set(kxwin::fclass, "SPECIAL");
  EXPECT_GT(desk.price(shape), 0);
  EXPECT_TRUE(desk.prompts.messages.empty());

  desk.model("3121TRA").set(kxwin::fclass, "Special");
  EXPECT_EQ(desk.price(shape), 0);
  EXPECT_EQ(desk.prompts.titles(), Texts{" Sorry!"});
}

TEST(BookLookup, AshmeadowsNoteNamesItsModelTrimmedAndTheNewOneAsTheFieldHoldsIt) {
  PricingDesk desk;
  desk.order.header().set(fdealerno, "ASHMEDOW");
  const Row line = desk.line({}, {{fmodelno, "2310"}, {fline, "TEVR2"}});
  pricing::PricingRun run(desk.order, line, {});
  pricing::WorkingUnit unit(run, line);
  // Called directly on a working unit, so the note is the last row of the breakdown and no pricing
  // steps follow it. The run comes first because the unit is built on it.
  pricing::checkformodelsubstitution(unit);
  // The old model stands trimmed, while the new one is padded to 15 characters, and the blank
  // before the bracket follows that padding.
  EXPECT_EQ(run.breakdown.rows().back().text,
            "Model Substitution ( 2310 for Ashmeadow will convert and price as model 2010            )");
  EXPECT_EQ(unit[fmodelno], "2010");
}

// The notes name both models as the 15-character field holds them.
TEST(BookLookup, UpgradedUnitsPriceAsThe4000Series) {
  PricingDesk desk;
  // 27.00 comes off the low-E and the solar unit. The R4 unit is ordered with foam and so keeps
  // its full price.
  const std::string noFoam = "No Foam Fill Price Reduction,1,-27.00";
  // Each unit starts from 405.00: low-E gives 405 + 30 - 27 = 408, and solar gives 405 - 27 +
  // 10.50 = 388.50, where 6.00 x .70 = 4.20 and 4.20 / 0.4000 = 10.50. The last two cases list no
  // substitution note and take just their glass adders, 405 + 30 = 435 and 405 + 40 = 445.
  expectPrices(
      desk, {{"low-E",
              {},
              {{flowe, "366N"}},
              {"Model Substitution ( 3121            with Low-e upgrade - will price as model 4121           "
               " ),0,0.00",
               "Low-E 366,1,30.00", noFoam},
              408},
             {"R4",
              {"3310"},
              {{fpackname, "R4"}, {ffoam, "M"}},
              {"Model Substitution ( 3310            with R4 package or Valtis glass will convert and price "
               "as model 4010            ),0,0.00"},
              405},
             {"solar",
              {},
              {{fpackname, "SS1"}, {fppackage, true}, {fscreen, "S"}},
              {"Model Substitution ( 3121            (SH or SL) with Solar package will convert and price "
               "as model 4722            ),0,0.00",
               noFoam, "Rudud Ivov Screen with Pull Rail ( ( 6.00 * .70 ) / 0.4000 ),1,10.50"},
              388.50},
             {"casements never", {"3411", 24, 36}, {{flowe, "366"}}, {"Low-E 366,1,30.00"}, 435},
             {"Valtis with 270 neither",
              {},
              {{fglassty1, "84"}},
              {"Valtis Glass - Fixed Only ( 80.00 / 2 ),1,40.00"},
              445}});
}

}  // namespace
}  // namespace rvde
