#include <gtest/gtest.h>

#include "orders/line_list.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class AddedMullNumbers : public testing::Test {
 protected:
  /// An added mull that joins the lines of the two items, each named by its number and its serial.
  Row joining(const OpenOrder& in, const Row& first, const Row& second) {
    Row mull = desk.addLine(in, {"ADDMULL", 0, 0});
    mull.set(fhorsash2, first[fitemno]);
    mull.set(fglselecb1, first[fserialno]);
    mull.set(fversash2, second[fitemno]);
    mull.set(fglselecb2, second[fserialno]);
    return mull;
  }

  std::pair<int, int> itemsOf(const Row& mull) const {
    return {mull[fhorsash2].toInt(), mull[fversash2].toInt()};
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(AddedMullNumbers, FollowTheirLinesWhenTheListIsReordered) {
  const Row one = desk.addLine(order);
  const Row two = desk.addLine(order);
  const Row three = desk.addLine(order);
  const Row four = desk.addLine(order);
  const Row mull = joining(order, three, four);

  // A number that a joined line had before, with the serial of another line, is not a reference to it.
  Row stray = joining(order, one, two);
  stray.set(fglselecb1, four[fserialno]);

  OpenOrder& other = desk.newOrder();
  const Row first = desk.addLine(other);
  const Row second = desk.addLine(other);
  const Row elsewhere = joining(other, first, second);

  std::vector<Row> lines = linesByItemNumber(order);
  std::swap(lines[2], lines[3]);
  std::swap(lines[0], lines[1]);
  refreshitemnumbers(order, lines);

  EXPECT_EQ(three[fitemno], 4);
  EXPECT_EQ(itemsOf(mull), std::pair(4, 3));
  EXPECT_EQ(itemsOf(stray), std::pair(1, 1));
  EXPECT_EQ(itemsOf(elsewhere), std::pair(1, 2));
}

TEST_F(AddedMullNumbers, KeepTheNumberOfADeletedLine) {
  const Row one = desk.addLine(order);
  const Row two = desk.addLine(order);
  const Row three = desk.addLine(order);
  const Row toThree = joining(order, one, three);
  const Row toTwo = joining(order, two, three);

  std::vector<Row> lines = linesByItemNumber(order);
  std::erase(lines, two);
  refreshitemnumbers(order, lines);

  EXPECT_EQ(itemsOf(toThree), std::pair(1, 2));
  EXPECT_EQ(itemsOf(toTwo), std::pair(2, 2));
  EXPECT_EQ(toTwo[fglselecb1], two[fserialno]);
}

}  // namespace
}  // namespace rvde
