// The dealer that is priced from its own book, as the book is now and as it was up to 1.5.149.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pricing/line_price.h"
#include "pricing/price_breakdown.h"
#include "pricing_desk.h"
#include "schema/kxdlr.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "session/current_line.h"
#include "session/dealer_rules.h"
#include "session/plant_switches.h"
#include "session/program_version.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// A quote of ASHMEDOW with the sample's own books, which take 40 off the window series and 35 off glass.
/// Its 2000 and 4400 windows are here only, as twins of the sample's 3310.
class OwnBookDesk : public Workstation {
 public:
  // The base class is complete before order is bound, so newOrder can be called here. With
  // fnopresv false, Preserve is charged unless a test sets it to true, which many do to keep its
  // amount out of the totals.
  OwnBookDesk() : order(newOrder(OrderKind::Quote, "ASHMEDOW")) {
    order.header().set(fnopresv, false);
    Table& models = changeReference(kxwin::table);
    // Only the first element names std::pair; the type of the list is deduced from it and the
    // other braces follow.
    for (const auto& [model, productLine] :
         {std::pair{"2030", "TEVR2"}, {"4410", "TEVR4"}, {"2310", "TEVR2"}}) {
      // Working on a copy leaves the 3310 itself unchanged. The twins differ from it in model and
      // product line alone.
      Row twin = models.find(kxwin::FMODELNO, "3310")->copy();
      twin.set(kxwin::fmodelno, model);
      twin.set(kxwin::fline, productLine);
      models.append(twin);
    }
  }

  // The edition follows the version stored on the order, so this has to be called before the line
  // is priced.
  void useEarlierBook() { order.header().set(fversion, gpricetablepriorversion); }

  /// White, with 270 low-E and no other option.
  Row line(const SampleWindow& window, const FieldValues& values = {}) {
    Row row = addLine(order, window);
    // Set before values, so that a test which names its own flowe replaces the 270.
    setFields(row, {{"flowe", "270"}});
    setFields(row, values);
    return row;
  }

  // Row acts as a handle on its record: the pricing writes through the const reference, and the
  // new list price is read back from the same row. With doNotPost that field keeps its old value,
  // so the test of that option calls comcalcprice itself and looks at what it returns.
  Decimal price(const Row& line, const PricingOptions& options = {}) {
    comcalcprice(order, line, options);
    return line[fretail];
  }

  // Leaves out the middle number of each memo row: "Preserve ( ... ),1,7.05" comes back as
  // "Preserve ( ... ) = 7.05".
  static Texts rows(const Row& line) {
    Texts texts;
    const PriceBreakdown breakdown = PriceBreakdown::fromMemo(line[fpricebd]);
    for (const BreakdownRow& row : breakdown.rows()) {
      texts.push_back(row.text + " = " + row.amount.text(2));
    }
    return texts;
  }

  OpenOrder& order;
};

TEST(OwnBook, APaintedWindowIsPricedFromTheDealersRowWithItsMinimumAndPreserve) {
  OwnBookDesk desk;
  // The 35 by 47 window is looked up as 36 by 48. Bronze is 102.00 x .60 = 61.20 net, under the 65
  // minimum, so 65 / .60 = 108.33 is charged. Preserve goes by the true size, 35 x 47 / 144 =
  // 11.42 SF. Together 300.00 + 108.33 + 7.05 = 415.38.
  const Row line = desk.line({"2030", 35, 47}, {{"faccy", "BZ"}, {"fdiscadj", 12}});
  EXPECT_EQ(comcalcprice(desk.order, line), 415.38);
  EXPECT_EQ(
      line[fpricebd],
      "Book List Price ( Used Width then Height ) ( 36.0000 by 48.0000 ),1,300.00\r"
      "Paint Exterior Bronze ( Book List Price 300.00 x .34 = 102.00 ) ( $65 net minimum applies ),1,108.33\r"
      "Preserve ( 11.42 SF x .37 = 4.23 / 0.6000 = 7.05 ),1,7.05\r");
  EXPECT_EQ(line[fretail], 415.38);
  EXPECT_EQ(line[fdiscadj], 40) << "the dealer's series discount, whatever was typed";
  EXPECT_EQ(line[fpresvcost], 4.23);
  // Pricing fills more than the line: the order's current line and its breakdown group receive the
  // same result.
  EXPECT_EQ(desk.order.currentLine().gretail, 415.38);
  EXPECT_EQ(desk.order.group<PriceBreakdown>().rows().size(), 3u);
}

TEST(OwnBook, AnOrderOfTheEarlierTablesKeepsTheEarlierBookAndRates) {
  OwnBookDesk desk;
  desk.useEarlierBook();
  // Here the bronze is 89.60 x .60 = 53.76 net, again below 65, so the paint costs the same in
  // both editions. The difference lies in the book price and Preserve: 280.00 + 108.33 + 6.67 =
  // 395.00.
  const Row line = desk.line({"2030", 35, 47}, {{"faccy", "BZ"}});
  EXPECT_EQ(desk.price(line), 395.00);
  EXPECT_THAT(OwnBookDesk::rows(line),
              ElementsAre("Book List Price ( Used Width then Height ) ( 36.0000 by 48.0000 ) = 280.00",
                          "Paint Exterior Bronze ( Book List Price 280.00 x .32 = 89.60 ) ( $65 net minimum "
                          "applies ) = 108.33",
                          "Preserve ( 11.42 SF x .35 = 4.00 / 0.60 = 6.67 ) = 6.67"));
  EXPECT_EQ(line[fpresvcost], 4.00);
}

TEST(OwnBook, TheEarlierBookLeavesThe6000SeriesToTheMakersBooks) {
  OwnBookDesk desk;
  Row ownRow = desk.changeReference(pricebook::kxmprashmedow).append();
  // The 123 serves as a marker: when it shows in the first breakdown row, the price came from the
  // dealer's own table.
  setFields(ownRow, {{"fmodelno", "6010"}, {"fwidth", 36}, {"fheight", 48}, {"fprwh", 123}});

  const Row current = desk.line({"6010", 35, 47});
  desk.price(current);
  EXPECT_EQ(OwnBookDesk::rows(current).front(),
            "Book List Price ( Used Width then Height ) ( 36.0000 by 48.0000 ) = 123.00");

  desk.useEarlierBook();
  // An own-book price would write the dealer's discount over the typed 12, so its survival shows
  // that the book stepped aside entirely.
  const Row earlier = desk.line({"6010", 35, 47}, {{"fdiscadj", 12}});
  desk.price(earlier);
  EXPECT_EQ(earlier[fdiscadj], 12) << "the book changed nothing";
  EXPECT_THAT(OwnBookDesk::rows(earlier).front(), Not(HasSubstr("= 123.00")));
}

TEST(OwnBook, AGardenWindowPaysItsPaintOnAFrameColourOfTheListInEitherCase) {
  OwnBookDesk desk;
  Table& models = desk.changeReference(kxwin::table);
  Row garden = models.find(kxwin::FMODELNO, "3310")->copy();
  setFields(garden, {{"fmodelno", "2G30"}, {"fline", "GRDN"}});
  models.append(garden);
  Row ownRow = desk.changeReference(pricebook::kxmprashmedow).append();
  setFields(ownRow,
            {{"fmodelno", "2G30"}, {"fwidth", 36}, {"fheight", 48}, {"fprwh", 200}, {"fprpaint", 77}});

  // Filled decor by decor, so entries 0 and 1 are NONO and 2 and 3 are BZBZ, each pair in WH and
  // then wh.
  std::vector<Decimal> prices;
  for (const char* decor : {"NONO", "BZBZ"}) {
    for (const char* colour : {"WH", "wh"}) {
      const Row line = desk.line({"2G30", 35, 47}, {{"fline", "GRDN"}, {"faccy", decor}, {"fcolor", colour}});
      prices.push_back(desk.price(line));
    }
  }
  EXPECT_EQ(prices[0], prices[1]);
  EXPECT_EQ(prices[2], prices[3]) << "the paint is charged on \"wh\" as on \"WH\"";
  EXPECT_GT(prices[2], prices[0]);
}

TEST(OwnBook, AnAddedMullIsChargedByItsLengthAtTheLinesDiscount) {
  struct Case {
    bool earlier;
    Decimal length;
    Decimal price;
    std::string row;
  };
  // The charge is a net amount divided by what the line's 35 percent discount leaves: 19 / .65 =
  // 29.23 and 32 / .65 = 49.23. The step lies between 50.00 and 50.01, so a mull of exactly 50
  // inches still takes the lower charge in both editions.
  for (const Case& test :
       {Case{false, 50.00, 29.23, "Add Mull - Less then 50.01\" ( 19 x 0.6500 ) = 29.23"},
        Case{false, 50.01, 49.23, "Add Mull - Greater then 50\" ( 32 x 0.6500 ) = 49.23"},
        Case{true, 50.00, 27.69, "Add Mull - Less then 50.01\" ( 18 x 0.6500 ) = 27.69"},
        Case{true, 50.01, 46.15, "Add Mull - Greater then 50\" ( 30 x 0.6500 ) = 46.15"}}) {
    OwnBookDesk desk;
    if (test.earlier) desk.useEarlierBook();
    const Row line = desk.line({"ADDMULL", 0, 0}, {{"fspcsize", test.length}, {"fdiscount", 35}});
    EXPECT_EQ(desk.price(line), test.price) << test.row;
    EXPECT_THAT(OwnBookDesk::rows(line), ElementsAre(test.row));
  }
  // The book knows the add-on mull by the beginning of its model, in any case.
  OwnBookDesk desk;
  // The row is added as ADDMULL and renamed afterwards, since values are applied last. It must
  // cost the same 29.23 as the model written in full.
  const Row line =
      desk.line({"ADDMULL", 0, 0}, {{"fmodelno", "addmull2"}, {"fspcsize", 50}, {"fdiscount", 35}});
  EXPECT_EQ(desk.price(line), 29.23);
}

TEST(OwnBook, AMulledLineAddsItsMullsByTheFootOfItsWidth) {
  for (const bool earlier : {false, true}) {
    OwnBookDesk desk;
    if (earlier) desk.useEarlierBook();
    // The 37 inches are 3.08 feet and count as 4: 4 x 7.00 = 28.00 net, and 28.00 / .65 = 43.08.
    // The earlier edition reaches the same amount and only words the row differently.
    Row line = desk.line({"NMULL", 37, 36}, {{"fdiscount", 35}});
    for (int unit = 1; unit <= 2; ++unit) {
      // Units do not pass through line(), so the 270 is set on each of them here.
      setFields(desk.addUnit(desk.order, line, {"3010", 18.5, 36}), {{"flowe", "270"}});
    }
    desk.price(line);
    const Texts rows = OwnBookDesk::rows(line);
    // A unit's row is a heading at 0.00, so the first row is not a price; the charge for the mulls
    // closes the breakdown.
    EXPECT_EQ(rows.front(), "UNIT #1  3010  18.5000 x 36.0000 = 0.00");
    EXPECT_EQ(rows.back(), earlier
                               ? "Mull Charge ( 43.08 ) = 43.08"
                               : "Mull Charge ( OA Width 4.00 ft x $7.00 = 28.00 / 0.6500 = 43.08 ) = 43.08");
  }
}

TEST(OwnBook, LooseGlassIsPricedByTheSquareFootOfItsKey) {
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  // 300 square inches are 2.08 SF, charged as 3: 3 x 10.00 = 30.00, and 5 percent of that for the
  // black spacer makes 31.50. The 9 in fpresvcost is there to be cleared: a line without Preserve
  // must not keep an old cost.
  const Row line = desk.line({"IGU", 20, 15}, {{"flowe", ""},
                                               {"fglsqinch1", 300},
                                               {"fglstr", "30"},
                                               {"ftempered", true},
                                               {"fglspacer", "BK"},
                                               {"fpresvcost", 9}});
  EXPECT_EQ(desk.price(line), 31.50);
  EXPECT_EQ(line[fpricebd],
            "3.00 SF - TMPRD - CL - 3.0mm,1,0.00\r"
            "   ,0,0.00\r"
            "  Book List Price per SF,1,10.00\r"
            "  Adjusted List Price per SF ,1,10.00\r"
            "   ,0,0.00\r"
            "List Price ( 10.00 x 3 SF ),1,30.00\r"
            "   ,0,0.00\r"
            "Black Spacer ( IGU List Price: 30.00 x .05 = 1.50 ),1,1.50\r");
  EXPECT_EQ(line[fpresvcost], 0);
}

TEST(OwnBook, LooseGlassOfAShapeTakesTheAdderOfTheClassItsClassBeginsWith) {
  // 10.00 a square foot and 4.00 for a straight-line shape: 14.00 x 3 SF = 42.00, and 2.10 for black spacers.
  for (const char* shapeClass : {"SHAPE1", "SHAPE1R"}) {
    OwnBookDesk desk;
    desk.order.header().set(fnopresv, true);
    // The set goes to the catalogue's own row and not to a copy, so the class is changed for
    // everything priced at this desk. Each pass therefore builds its own desk.
    Row model = desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "IGU").value();
    model.set(kxwin::fssclass, shapeClass);
    const Row line = desk.line(
        {"IGU", 20, 15},
        {{"flowe", ""}, {"fglsqinch1", 300}, {"fglstr", "30"}, {"ftempered", true}, {"fglspacer", "BK"}});
    EXPECT_EQ(desk.price(line), 44.10) << shapeClass;
    EXPECT_THAT(OwnBookDesk::rows(line), Contains("  Straight Line Shape = 4.00")) << shapeClass;
  }
}

/// A window without Preserve at F = 0.60, in both editions. An empty row leaves the breakdown unchecked.
struct AdderCase {
  const char* name;
  SampleWindow window;
  FieldValues values;
  Decimal current;
  Decimal earlier;
  // Compared in the current edition only.
  std::string currentRow = {};
};

TEST(OwnBook, EachOptionIsChargedAtTheRatesOfItsEdition) {
  // Each price is the book's plus the option. The flush fin runs 2 x (36 + 48) / 12 = 14 feet, so
  // 280 + 56 = 336. The code 366N is charged twice, for the 366 and for the N: 280 + 9.40 + 6.40 =
  // 295.80. The second lock is paid at a width of 35 but no longer at 36, hence that pair. Glass
  // code 81 adds 55.00 now and nothing in the earlier edition.
  const std::vector<AdderCase> cases = {
      {"plain", {"3010", 36, 48}, {}, 280.00, 260.00},
      {"flush fin",
       {"3010", 36, 48},
       {{"fsflange", "S"}},
       336.00,
       316.00,
       "Flush Fin ( 4.00 x 14 LF Main Frame ) = 56.00"},
      {"R4 upgrade",
       {"3010", 36, 48},
       {{"fpackname", "R4"}},
       384.00,
       358.80,
       "R4 Upgrade ( 36.0000 x 48.0000 / 144  x 5.20 = 62.40 Net / 0.6000 )  = 104.00"},
      {"366 and Neat",
       {"3010", 36, 48},
       {{"flowe", "366N"}},
       295.80,
       275.00,
       "366 LowE Glass ( 12.00 SF x .47 = 5.6400 Net / 0.6000 ) = 9.40"},
      {"no Neat in NO", {"3010", 36, 48}, {{"flowe", "NO"}}, 280.00, 260.00},
      {"no Neat in what begins with NO", {"3010", 36, 48}, {{"flowe", "NONE"}}, 280.00, 260.00},
      {"R4 by the beginning of the package",
       {"3010", 36, 48},
       {{"fpackname", "R4X"}},
       384.00,
       358.80,
       "R4 Upgrade ( 36.0000 x 48.0000 / 144  x 5.20 = 62.40 Net / 0.6000 )  = 104.00"},
      // A product line is one in any letter case: 12 SF x .47 = 5.64 / 0.60; earlier 12 x .45 = 5.40.
      {"366 on a product line in small letters",
       {"3010", 36, 48},
       {{"flowe", "366"}, {"fline", "qarn3"}},
       289.40,
       269.00,
       "366 LowE Glass ( 12.00 SF x .47 = 5.6400 Net / 0.6000 ) = 9.40"},
      {"foam",
       {"3010", 36, 48},
       {{"ffoam", "M"}},
       308.00,
       286.00,
       "Foam Fill ( White Book List Price: 280.00 x .10 = 28.00 (Rounded) ) = 28.00"},
      {"no foam in a 4400",
       {"4410", 36, 48},
       {{"ffoam", "M"}},
       299.00,
       281.00,
       "No Foam Fill Price Reduction = -21.00"},
      {"an F vent stop is none", {"3221", 36, 48}, {{"fvstop", "F"}}, 330.00, 310.00},
      {"vent stop", {"3221", 36, 48}, {{"fvstop", "T"}}, 338.00, 318.00},
      {"both sashes tempered",
       {"3221", 36, 48},
       {{"fgltmprd1", true}, {"fgltmprd2", true}, {"fsashtmprd", "LS"}},
       400.00,
       375.00,
       "Tempered Glass ( 70.00 x 1.00 ) = 70.00"},
      {"Valtis glass", {"3010", 36, 48}, {{"fglassty1", "81"}}, 335.00, 260.00, "Valtis Glass = 55.00"},
      {"ventilator",
       {"3010", 36, 48},
       {{"fvntl", true}},
       318.33,
       296.67,
       "Ventilator ( 23.00 / 0.6000 ) = 38.33"},
      {"contour grids",
       {"3010", 36, 48},
       {{"fgrid", "C"}, {"fgridcount", 2}},
       340.00,
       316.00,
       "Contour Grids ( 30.00 x 2.00 ) = 60.00"},
      {"second lock", {"3221", 35, 48}, {{"flcktyp", "CM2"}}, 336.67, 315.83},
      {"no second lock on a wide hung window", {"3221", 36, 48}, {{"flcktyp", "CM2"}}, 330.00, 310.00},
      {"lock colour", {"3221", 35, 48}, {{"flcktyp", "CM1"}, {"flckclr", "BZ"}}, 337.50, 316.67},
      {"custom paint on both sides",
       {"3010", 36, 48},
       {{"faccy", "CRCR"}},
       746.00,
       680.40,
       "Paint Setup Fee  =  158.00 = 158.00"},
      {"wood grain alone", {"3010", 36, 48}, {{"faccy", "--CH"}}, 388.00, 357.75},
      // A colour code is a colour in either case: 280.00 + 2 x round(280.00 x .55) + 158.00; earlier
      // 260.00 + 2 x round(260.00 x .52) + 150.00. Each side's net (92.40, 81.12) is above the 65.00.
      {"custom paint in small letters",
       {"3010", 36, 48},
       {{"faccy", "crcr"}},
       746.00,
       680.40,
       "Paint Setup Fee  =  158.00 = 158.00"},
  };
  for (const bool earlier : {false, true}) {
    for (const AdderCase& test : cases) {
      // A new desk for every case keeps the order, the edition and the settings of one case out of
      // the next.
      OwnBookDesk desk;
      // The R4 rate comes from this plant switch, so it is fixed here: 12 SF x 5.20 = 62.40 net,
      // and 62.40 / .60 = 104.00 on top of 280.00.
      desk.session.plantSwitches().gashmeadowr4pricepersf = 5.20;
      desk.order.header().set(fnopresv, true);
      if (earlier) desk.useEarlierBook();
      const Row line = desk.line(test.window, test.values);
      // Both editions are checked by price, and the message names the edition because the same
      // case runs twice.
      EXPECT_EQ(desk.price(line), earlier ? test.earlier : test.current)
          << test.name << (earlier ? " earlier" : "");
      if (!earlier && !test.currentRow.empty()) {
        EXPECT_THAT(OwnBookDesk::rows(line), Contains(test.currentRow)) << test.name;
      }
    }
  }
}

TEST(OwnBook, ACoatingOfNoInSmallLettersIsNeatGlass) {
  // Only "NO" as written is no coating; "no" holds the letter N: 12 SF x .32 = 3.84 / 0.60 = 6.40.
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  const Row line = desk.line({"3010", 36, 48}, {{"flowe", "no"}});
  EXPECT_EQ(desk.price(line), Decimal(286.40));
  EXPECT_THAT(OwnBookDesk::rows(line),
              Contains("Neat Glass ( 12.00 SF x .32 = 3.8400 Net / 0.6000 ) = 6.40"));
}

TEST(OwnBook, EveryVentStopChoiceButNoneIsCharged) {
  // The 3221's vent stop is 8.00 over its 330.00 for a plunge lock or a WOCD lock as for a stop; "F" is the
  // prompt's None.
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  for (const auto& [code, price] : {std::pair{"H", 338.00}, {"S", 338.00}, {"F", 330.00}}) {
    EXPECT_EQ(desk.price(desk.line({"3221", 36, 48}, {{"fvstop", code}})), Decimal(price)) << code;
  }
}

TEST(OwnBook, ADealerAdjustmentWonByAnAmountRuleKeepsThePercentageOfAnEarlierRule) {
  // Both rules of the tempering apply and the last one wins: 4.00 as an amount, under the percentage note
  // that the first one wrote.
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  // The order of the rules matters. The window is 330.00 and its tempering 70.00, and the last
  // rule adds a flat 4.00 to make 404.00, where 10 percent of the tempering would have added 7.00.
  desk.order.group<DealerRules>().gpricingadjustments = {{"fgltmprd1", 10, "P"}, {"fgltmprd1", 4, "N"}};
  const Row line =
      desk.line({"3221", 36, 48}, {{"fgltmprd1", true}, {"fgltmprd2", true}, {"fsashtmprd", "LS"}});
  EXPECT_EQ(desk.price(line), 404.00);
  EXPECT_THAT(OwnBookDesk::rows(line), Contains("Dealer Adjustment ( 70.00 x 10.00 ) = 4.00"));
}

TEST(OwnBook, TheEarlierEditionShowsItsOwnFactorsAndNoBreatherRow) {
  OwnBookDesk desk;
  desk.useEarlierBook();
  // The three rows below add up to 303.67. The remaining 3.33 is the breather, which is in the
  // price although no row tells of it.
  const Row line = desk.line({"3010", 36, 48}, {{"fvntl", true}, {"fbreather", true}});
  EXPECT_EQ(desk.price(line), 307.00) << "260.00, 7.00, 36.6667 and 3.33";
  EXPECT_THAT(OwnBookDesk::rows(line),
              ElementsAre("Book List Price ( Used Width then Height ) ( 36.0000 by 48.0000 ) = 260.00",
                          "Preserve ( 12.00 SF x .35 = 4.20 / 0.60 = 7.00 ) = 7.00",
                          "Ventilator ( 22.00 / .60 ) = 36.67"));
  EXPECT_EQ(line[fpresvcost], 4.20);
}

TEST(OwnBook, ATbarLineOfAListedModelAddsItsBarsByTheHalfFoot) {
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  Row line = desk.line({"1020", 60, 40}, {{"ftbar", true}});
  // Three panels of 20 fill the width of 60. The size is turned round for the lookup: 60 wide by
  // 40 high is priced as 48 by 60.
  for (int unit = 1; unit <= 3; ++unit) desk.addUnit(desk.order, line, {"1010", 20, 40});
  EXPECT_EQ(desk.price(line), 270.00 + 42.00);
  EXPECT_THAT(OwnBookDesk::rows(line),
              ElementsAre("Book List Price ( Used Width then Height ) ( 48.0000 by 60.0000 ) = 270.00",
                          "T-Bar Add On ( 42.00 Bars ) = 42.00"));
}

TEST(OwnBook, ATbarLineWithoutAUnitCountSharesItsTemperingAmongItsPanels) {
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  Row line = desk.line({"1020", 60, 40}, {{"ftbar", true}});
  for (int unit = 1; unit <= 2; ++unit) {
    // Only the first of the panel's two glasses is marked as tempered, which makes the half.
    Row panel = desk.addUnit(desk.order, line, {"1010", 30, 40});
    setFields(panel, {{"fgltmprd1", true}, {"fglass", 2}});
  }
  // Set after the units are added, so that the count is zero when the line is priced. The divisor
  // then has to come from the panels themselves: (.50 + .50) / 2 = .50, and 70.00 x .50 = 35.00.
  line.set(fnumunits, 0);
  desk.price(line);
  // Half of each panel is tempered, shared between its two panels.
  EXPECT_THAT(OwnBookDesk::rows(line), Contains("Tempered Glass ( 70.00 x 0.50 ) = 35.00"));
}

TEST(OwnBook, ASingleUnitOfAListedModelShowsItsTbarRowAtNoCharge) {
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
  // A single unit has no neighbour to be joined to, so no bars are counted, yet the row still
  // appears at 0.00.
  Row line = desk.line({"1020", 24, 40}, {{"fnumunits", 1}, {"fwindows", 0}});
  desk.price(line);
  EXPECT_THAT(OwnBookDesk::rows(line), Contains("T-Bar Add On ( 0.00 Bars ) = 0.00"));
}

TEST(OwnBook, ALineThatTheBookCannotPriceGoesToTheMakersBooksWithTheDealersDiscount) {
  OwnBookDesk desk;
  // This size is beyond what the own book can price. The dealer's 40 must nevertheless replace the
  // typed 5, because the discount is written even when the price comes from elsewhere.
  const Row tooLarge = desk.line({"3010", 60, 80}, {{"fdiscadj", 5}});
  desk.price(tooLarge);
  EXPECT_EQ(tooLarge[fdiscadj], 40);
  EXPECT_GT(tooLarge[fretail], 0);
  // The .37 is the own book's Preserve rate, so a row with it would mean that part of an own-book
  // pricing was left in the memo.
  EXPECT_THAT(tooLarge[fpricebd], Not(HasSubstr(" SF x .37 = ")));

  Row mulled = desk.line({"NMULL", 80, 36});
  desk.addUnit(desk.order, mulled, {"3010", 20, 36});
  // The first unit fits the own book and this one does not. One such unit is enough to send the
  // whole line to the other books, so the own book's mull row must be missing too.
  desk.addUnit(desk.order, mulled, {"3010", 60, 80});
  desk.price(mulled);
  EXPECT_THAT(mulled[fpricebd], HasSubstr("UNIT #2  3010  60.0000 x 80.0000,0,0.00\r"));
  EXPECT_THAT(mulled[fpricebd], Not(HasSubstr("Mull Charge ( OA")));
}

TEST(OwnBook, AWindowBelowTheNetMinimumIsRaisedToItBeforeItsPaint) {
  // The product line counts in any letter case.
  for (const char* productLine : {"QARN1", "qarn1"}) {
    OwnBookDesk desk;
    desk.order.header().set(fnopresv, true);
    // At 90 percent off, 160.00 leaves 16.00 net, 9.00 short of 25, and 9.00 / .10 = 90.00 is
    // added. The paint is 54.40 x .10 = 5.44 net, raised to 65 and so 650.00 at list. Were the
    // paint counted first, the net would already be above 25 and no adjustment would follow.
    desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "ASHMEDOW")->set(kxdlr::fqarn1dis, 90);
    // Without a search by size, the model's first row prices every size.
    const Row line = desk.line({"1010", 20, 30}, {{"faccy", "BZ"}, {"fline", productLine}});
    EXPECT_EQ(desk.price(line), 160.00 + 90.00 + 650.00) << productLine;
    EXPECT_THAT(
        OwnBookDesk::rows(line),
        ElementsAre("Book List Price = 160.00",
                    "Paint Exterior Bronze ( Book List Price 160.00 x .34 = 54.40 ) ( $65 net minimum "
                    "applies ) = 650.00",
                    "List Adjustment ( Net will be < $25 minimum) ( $25 - 16.00 = 9.00 / 0.10 = 90.00 )  = "
                    "90.00"))
        << productLine;
  }
}

TEST(OwnBook, AWarrantyOrderOnlyTakesTheDiscountAndAQuietPricingChangesNothing) {
  OwnBookDesk desk;
  const Row line =
      desk.line({"2030", 35, 47}, {{"faccy", "BZ"}, {"fretail", 77}, {"fpricebd", "old,1,77.00\r"}});
  // The price is returned, but the line keeps its list price, its memo and its empty discount. The
  // values 77 and "old" are put there to make a change visible.
  EXPECT_EQ(comcalcprice(desk.order, line, {.doNotPost = true}), 415.38);
  EXPECT_EQ(line[fretail], 77);
  EXPECT_EQ(line[fpricebd], "old,1,77.00\r");
  EXPECT_EQ(line[fdiscadj], 0);

  // With this priority the call returns 0 and posts the discount alone. The 77 still found in
  // fretail is the one set when the line was made, not this number.
  desk.order.header().set(fpriority, 77);
  EXPECT_EQ(comcalcprice(desk.order, line), 0);
  EXPECT_EQ(line[fdiscadj], 40);
  EXPECT_EQ(line[fretail], 77);
}

}  // namespace
}  // namespace rvde
