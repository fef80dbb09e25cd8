#include "purchasing/order_marks.h"

#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

TEST(OrderMarks, AWorkOrderResetClearsSingleLinesAndTheSubUnitsOfMulledOnes) {
  Table lines = Table::inMemory(kxwot::table, {.buffered = true});
  Table units = Table::inMemory(kxwow::table, {.buffered = true});
  const auto addLine = [&](const char* order, const char* serial) {
    Row line = lines.append();
    line.set(fwkorderno, order);
    line.set(fserialno, serial);
    line.set(figu_po, true);
    line.set(fscrn_po, true);
  };
  addLine("123456", "1");
  addLine("123456", "2");
  addLine("999999", "3");
  Row unit = units.append();
  unit.set(fserialno, "21");
  unit.set(fserialno2, "2");
  unit.set(figu_po, true);
  (void)lines.commit();
  (void)units.commit();

  const MarksReset reset = resetWorkOrderMarks(lines, units, PurchaseKind::Glass, " 123456 ");

  EXPECT_TRUE(reset.found);
  EXPECT_TRUE(reset.stored);
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "1")->operator[](figu_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "1")->operator[](fscrn_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "2")->operator[](figu_po)) << "a mulled line keeps its own mark";
  EXPECT_FALSE(units.find(kxwow::FSERIALNO, "21")->operator[](figu_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "3")->operator[](figu_po));
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "1")->isPending());
  EXPECT_FALSE(resetWorkOrderMarks(lines, units, PurchaseKind::Glass, "555555").found);
}

}  // namespace
}  // namespace rvde
