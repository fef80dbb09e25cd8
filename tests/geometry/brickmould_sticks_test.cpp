/*
 * Checks how many sticks a window's brickmould takes, first for single sizes and then summed over
 * an order's lines.
 */
#include "geometry/brickmould_sticks.h"

#include "geometry/test_rows.h"

namespace rvde {
namespace {

TEST(BrickmouldSticks, FourPiecesAreFittedOnTwelveFootSticks) {
  using Case = std::tuple<Decimal, Decimal, int>;
  // At 36 by 60 the pieces total 192 inches, more than one 144-inch stick. The quantity of 5 does
  // not multiply the count.
  for (const auto& [width, height, sticks] :
       {Case{20, 20, 1}, {36, 60, 2}, {67, 67, 2}, {67.0625, 67.0625, 4}, {139, 10, 3}, {150, 10, 3}}) {
    const Row line = lineWith({{fvcb, "WH"}, {fqty, 5}, {fhormfsize, width}, {fvermfsize, height}});
    EXPECT_EQ(comvcladcalcs(line), sticks) << width << " by " << height;
  }
}

TEST(BrickmouldSticks, OnlyTheLineInHandIsAskedForItsColour) {
  Workstation desk;
  const OpenOrder& order = desk.newOrder();
  Row small = desk.addLine(order, {"3010", 20, 20});
  const Row large = desk.addLine(order, {"3010", 36, 60});
  small.set(fvcb, "WH");
  EXPECT_EQ(comvcladcalcs(order.tables(), small, large[fitemno]), 2);
  // Item 0 means all lines, here 1 + 2.
  EXPECT_EQ(comvcladcalcs(order.tables(), small, 0), 3);
  EXPECT_EQ(comvcladcalcs(order.tables(), small, 99), 0);
  small.set(fvcb, "--");
  EXPECT_EQ(comvcladcalcs(order.tables(), small, 0), 0);
}

}  // namespace
}  // namespace rvde
