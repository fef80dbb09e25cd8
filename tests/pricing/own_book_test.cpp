// The dealer that is priced from its own book, as the book is now and as it was up to 1.5.149.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pricing/line_price.h"
#include "pricing/price_breakdown.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "session/current_line.h"
#include "session/plant_switches.h"
#include "session/program_version.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// A quote of ASHMEDOW with the sample's own books, which take 40 off the window series and 35 off glass.
/// Its 2000 and 4400 windows are here only, as twins of the sample's 3310.
class OwnBookDesk : public Workstation {
 public:
  OwnBookDesk() : order(newOrder(OrderKind::Quote, "ASHMEDOW")) {
    order.header().set(fnopresv, false);
    Table& models = changeReference(kxwin::table);
    for (const auto& [model, productLine] :
         {std::pair{"2030", "TEVR2"}, {"4410", "TEVR4"}, {"2310", "TEVR2"}}) {
      Row twin = models.find(kxwin::FMODELNO, "3310")->copy();
      twin.set(kxwin::fmodelno, model);
      twin.set(kxwin::fline, productLine);
      models.append(twin);
    }
  }

  void useEarlierBook() { order.header().set(fversion, gpricetablepriorversion); }

  /// White, with 270 low-E and no other option.
  Row line(const SampleWindow& window, const FieldValues& values = {}) {
    Row row = addLine(order, window);
    setFields(row, {{"flowe", "270"}});
    setFields(row, values);
    return row;
  }

  Decimal price(const Row& line, const PricingOptions& options = {}) {
    comcalcprice(order, line, options);
    return line[fretail];
  }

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
  EXPECT_EQ(desk.order.currentLine().gretail, 415.38);
  EXPECT_EQ(desk.order.group<PriceBreakdown>().rows().size(), 3u);
}

TEST(OwnBook, AnOrderOfTheEarlierTablesKeepsTheEarlierBookAndRates) {
  OwnBookDesk desk;
  desk.useEarlierBook();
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
  setFields(ownRow, {{"fmodelno", "6010"}, {"fwidth", 36}, {"fheight", 48}, {"fprwh", 123}});

  const Row current = desk.line({"6010", 35, 47});
  desk.price(current);
  EXPECT_EQ(OwnBookDesk::rows(current).front(),
            "Book List Price ( Used Width then Height ) ( 36.0000 by 48.0000 ) = 123.00");

  desk.useEarlierBook();
  const Row earlier = desk.line({"6010", 35, 47}, {{"fdiscadj", 12}});
  desk.price(earlier);
  EXPECT_EQ(earlier[fdiscadj], 12) << "the book changed nothing";
  EXPECT_THAT(OwnBookDesk::rows(earlier).front(), Not(HasSubstr("= 123.00")));
}

TEST(OwnBook, AnAddedMullIsChargedByItsLengthAtTheLinesDiscount) {
  struct Case {
    bool earlier;
    Decimal length;
    Decimal price;
    std::string row;
  };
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
}

TEST(OwnBook, AMulledLineAddsItsMullsByTheFootOfItsWidth) {
  for (const bool earlier : {false, true}) {
    OwnBookDesk desk;
    if (earlier) desk.useEarlierBook();
    Row line = desk.line({"NMULL", 37, 36}, {{"fdiscount", 35}});
    for (int unit = 1; unit <= 2; ++unit) {
      setFields(desk.addUnit(desk.order, line, {"3010", 18.5, 36}), {{"flowe", "270"}});
    }
    desk.price(line);
    const Texts rows = OwnBookDesk::rows(line);
    EXPECT_EQ(rows.front(), "UNIT #1  3010  18.5000 x 36.0000 = 0.00");
    EXPECT_EQ(rows.back(), earlier
                               ? "Mull Charge ( 43.08 ) = 43.08"
                               : "Mull Charge ( OA Width 4.00 ft x $7.00 = 28.00 / 0.6500 = 43.08 ) = 43.08");
  }
}

TEST(OwnBook, LooseGlassIsPricedByTheSquareFootOfItsKey) {
  OwnBookDesk desk;
  desk.order.header().set(fnopresv, true);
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

}  // namespace
}  // namespace rvde
