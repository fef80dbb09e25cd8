/*
 * Checks the price breakdown and the cost list of an order line as a user reads them, down to the
 * column in which an amount ends. The fixture builds a line from a breakdown text whose rows are
 * description, count and amount, each ended by a carriage return, and the text made from it is
 * split again and compared line by line.
 */
#include "price_books/breakdown_texts.h"

#include <gtest/gtest.h>

#include "costing/cost_sheet.h"
#include "schema/order_fields.h"
#include "session/pseudo_discounts.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// Each line, the empty ones too, without the carriage return that ends it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  // Only a carriage return completes a line, so text after the last one is dropped: "a\r\rb" gives
  // "a" and "".
  for (size_t start = 0, end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string pad(std::string_view description, std::string_view amount) {
  std::string line(description);
  // 130 columns of description and 12 of right-aligned amount make 142. The amount may have at
  // most 12 characters, as the subtraction is unsigned.
  line.resize(130, ' ');
  return line + std::string(12 - amount.size(), ' ') + std::string(amount);
}

class BreakdownText : public testing::Test {
 protected:
  Row line(std::string_view breakdown, std::string_view productLine = "QARN3") {
    Row row = desk.addLine(order, {"3121", 35.5, 47.25, 2});
    row.set(fline, productLine);
    row.set(fcolor, "BZ");
    row.set(fpricebd, breakdown);
    row.set(fretail, 345.5);
    return row;
  }

  std::string text(const Row& row, bool full = false) { return priceBreakdownText(desk.session, row, full); }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(BreakdownText, ListsEachRowWithItsAmountEndingAtColumn142AndTotalsThem) {
  const std::vector<std::string> lines =
      linesOf(text(line("Book List Price,2,300.00\rGlass upgrade,1,45.50\rA note,0,0.00\r")));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "3121   BZ   35.5000  x  47.2500   Qty 2");
  EXPECT_EQ(lines[3], pad("Glass upgrade", "45.50"));
  EXPECT_EQ(lines[3].size(), 142u);
  EXPECT_EQ(lines[4], pad("A note", "")) << "an amount of 0 is left blank";
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[5], "");
  // 300.00 + 45.50: the count of 2 does not multiply its row's amount.
  EXPECT_EQ(lines[6], pad("Total List Price", "345.50"));
}

TEST_F(BreakdownText, AGlassUnitsIndentedRowIsShownButNotCounted) {
  const std::vector<std::string> lines =
      linesOf(text(line("Glass unit,1,80.00\r   Tempered,1,20.00\r", "IGU")));
  EXPECT_EQ(lines[3], pad("   Tempered", "20.00")) << "its leading blanks stay";
  // The line's retail price is 345.50 here too, so the total must come from the rows that count.
  EXPECT_EQ(lines.back(), pad("Total List Price", "80.00"));
}

TEST_F(BreakdownText, AnEmptyBreakdownListsNothing) {
  const std::vector<std::string> lines = linesOf(text(line("")));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], pad("Total List Price", "0.00"));
}

TEST_F(BreakdownText, TheFullDetailsGoFromListToExtendedNet) {
  Row row = line("Book List Price,3,200.00\r");
  row.set(fretail, 200);
  EXPECT_EQ(text(row).find("List Add"), std::string::npos) << "no list add-on, no block";
  row.set(fdiscount, 10);
  row.set(fnetaddon, 32.34);
  const std::string full = text(row, true);
  for (const std::string& expected :
       {pad("List Add", "0.00"), pad("Adjusted List Price ( 200.00 + 0.00 List Add )", "200.00"),
        pad("Net Price ( 200.00 x 0.9000 )", "180.00"), pad("Net Add", "32.34"),
        pad("Adjusted Net Price ( 180.00 + 32.34 Net Add )", "212.34"),
        pad("Extended Net Price ( 212.34 x 3 )", "637.02")}) {
    EXPECT_NE(full.find(expected + "\r"), std::string::npos) << expected;
  }
}

TEST_F(BreakdownText, ALineWithoutADiscountTakesThePseudoDiscountOfItsSeries) {
  // No discount is set on the line, so 35 percent off leaves the factor 0.6500.
  desk.session.pseudoDiscounts().gpseudoqarn6dis = 35;
  Row row = line("Book List Price,1,100.00\r", "QARN68");
  row.set(fretail, 100);
  EXPECT_NE(text(row, true).find("Net Price ( 100.00 x 0.6500 )"), std::string::npos);
}

TEST(CostList, TakesTheSheetForTheQuantityChosenAndTotalsItsCosts) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Row line = desk.addLine(order, {"3121", 35.5, 47.25, 2});
  line.set(fcolor, "WH");
  CostSheet sheet;
  sheet.clear();
  // The two sheets hold different costs, 41.2 for both pieces and 20.6 for one, so reading the
  // wrong one shows.
  sheet.total.front() = CostSheet::Entry{"GLASS", "Insulated glass", "2.0000", "EA", "     41.2000"};
  sheet.perUnit.front() = CostSheet::Entry{"GLASS", "Insulated glass", Decimal(1), "EA", Decimal(20.6)};
  const std::vector<CostListRow> total = costListRows(line, sheet, true);
  ASSERT_EQ(total.size(), 3u);
  EXPECT_EQ(total[0].description, "3121 - WH - 35.5000 x 47.2500");
  EXPECT_EQ(total[2].cost, 41.2) << "the recorded texts read as numbers";
  EXPECT_EQ(totalCost(costListRows(line, sheet, false)), 20.6);
  EXPECT_EQ(costPriceLabel(500, 41.2), "Sales Price 500.00 - Material Costs 41.2000 = 458.8000 Gross Profit");
}

}  // namespace
}  // namespace rvde
