#include "ratings/stock_substitute.h"

#include <gtest/gtest.h>

#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A line whose fixed lite is made from the stock unit IG77, which the parts master knows.
class StockCoating : public testing::Test {
 protected:
  void SetUp() override {
    line.set(fstkgl1, true);
    line.set(figusub1, "IG77");
    desk.session.table(kxitm::table).append().set(kxitm::faltcode, "IG77");
  }

  void addStockRow(std::string_view lowE, bool isSubstitute) {
    Row row = stock.append();
    row.set(ztstkglass::fpartno, "IG77");
    row.set(ztstkglass::fglassty, "CL");
    row.set(ztstkglass::fglstr, "22");
    row.set(ztstkglass::flowe, lowE);
    row.set(ztstkglass::figusub, isSubstitute);
  }

  Workstation desk;
  Row line = desk.addLine(desk.newOrder());
  Table& stock = desk.emptyTable(ztstkglass::table);
};

// The energy-rating lookup is handed the stock unit's coating padded with blanks to five characters, and five
// blanks where the unit's own rows give none.
TEST_F(StockCoating, IsPaddedToFiveCharacters) {
  addStockRow("LE2", false);
  EXPECT_EQ(comcheckigusub(desk.session, line, Lite::Fixed).lowE, "LE2  ");
}

TEST_F(StockCoating, IsFiveBlanksWhenEveryRowOfThePartIsASubstitute) {
  addStockRow("LE2", true);
  const StockGlazing glazing = comcheckigusub(desk.session, line, Lite::Fixed);
  EXPECT_EQ(glazing.glassType, "");
  EXPECT_EQ(glazing.strength, "");
  EXPECT_EQ(glazing.lowE, "     ");
}

}  // namespace
}  // namespace rvde
