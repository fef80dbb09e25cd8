#include "orders/order_habits.h"

#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The form remembers the options of the first framed line as the lines are stored, which after a move of
// lines need not be the one with the lowest item number.
TEST(RememberedOptions, ComeFromTheFirstFramedLineAsStored) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Row storedFirst = desk.addLine(order);
  Row storedSecond = desk.addLine(order);
  Row storedThird = desk.addLine(order);
  storedFirst.set(fline, "QARN");  // not framed: a line of QARN is not QARN1
  storedSecond.set(fline, "TEVR2");
  storedThird.set(fline, "QARN5");
  storedSecond.set(fitemno, 3);
  storedThird.set(fitemno, 2);
  storedSecond.set(fcolor, "AL");
  storedThird.set(fcolor, "AD");
  storedSecond.set(fglovride1, "TG");
  storedThird.set(fglovride1, "3S");

  setgcurrentvalues(order);
  EXPECT_EQ(order.lastChosen().text("color"), "AL");
  EXPECT_EQ(order.lastChosen().text("fglovride"), "TG");
}

}  // namespace
}  // namespace rvde
