/*
 * Checks that resetting purchase marks clears the right rows, once by work order number and once
 * by batch key. The tests fill buffered tables in memory, commit them, run a reset and then look
 * rows up again by serial number. A sub-unit points to its line through fserialno2, and that link
 * decides whether the mark on the line or the one on the unit is cleared.
 */
#include "purchasing/order_marks.h"

#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"

namespace rvde {
namespace {

TEST(OrderMarks, AWorkOrderResetClearsSingleLinesAndTheSubUnitsOfMulledOnes) {
  Table lines = Table::inMemory(kxwot::table, {.buffered = true});
  Table units = Table::inMemory(kxwow::table, {.buffered = true});
  // Both marks start set, so a glass reset can be seen to clear figu_po and leave fscrn_po alone.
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

  // The blanks around the number are deliberate: the reset still has to match order 123456.
  const MarksReset reset = resetWorkOrderMarks(lines, units, PurchaseKind::Glass, " 123456 ");

  EXPECT_TRUE(reset.found);
  EXPECT_TRUE(reset.stored);
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "1")->operator[](figu_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "1")->operator[](fscrn_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "2")->operator[](figu_po)) << "a mulled line keeps its own mark";
  EXPECT_FALSE(units.find(kxwow::FSERIALNO, "21")->operator[](figu_po));
  EXPECT_TRUE(lines.find(kxwot::FSERIALNO, "3")->operator[](figu_po));
  // The lines are buffered, so a row no longer pending shows that the reset committed its own
  // change.
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "1")->isPending());
  EXPECT_FALSE(resetWorkOrderMarks(lines, units, PurchaseKind::Glass, "555555").found);
}

TEST(OrderMarks, ABinResetClearsTheUnitsOfTheRowsThatHoldTheBin) {
  Table headers = Table::inMemory(kxwom::table, {.buffered = true});
  Table lines = Table::inMemory(kxwot::table, {.buffered = true});
  Table units = Table::inMemory(kxwow::table, {.buffered = true});
  Table batches = Table::inMemory(kxbat::table);
  for (const char* serial : {"1", "2"}) {
    Row line = lines.append();
    line.set(fserialno, serial);
    line.set(figu_po, true);
  }
  Row unit = units.append();
  unit.set(fserialno, "21");
  unit.set(fserialno2, "2");
  unit.set(figu_po, true);
  (void)lines.commit();
  (void)units.commit();
  // Line 1 in bins 4 to 7, and the sub-unit 21 of line 2 in bin 8.
  const auto batch = [&](const char* serial, const char* line, int bin, int pieces) {
    // A row covers as many bins as it has pieces, counted from fbinno: bin 4 with 4 pieces reaches
    // bin 7.
    Row row = batches.append();
    row.set(kxbat::fbatchdate, Date(2027, 3, 2));
    row.set(kxbat::fbatchno, 7);
    row.set(kxbat::fbinno, bin);
    row.set(kxbat::fbatched, pieces);
    row.set(kxbat::fserialno, serial);
    row.set(kxbat::fserialno2, line);
  };
  batch("1", "1", 4, 4);
  batch("21", "2", 8, 1);
  const MarkedTables tables{headers, lines, units, batches};

  // Bin 9 lies past the last one in use, 8, so nothing is found and the marks stay set for the
  // next call.
  EXPECT_FALSE(resetBatchMarks(tables, PurchaseKind::Glass, "20270302  7  9").found);
  const MarksReset reset = resetBatchMarks(tables, PurchaseKind::Glass, "20270302  7  6");
  EXPECT_TRUE(reset.found);
  EXPECT_TRUE(reset.stored);
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "1")->operator[](figu_po));
  EXPECT_TRUE(units.find(kxwow::FSERIALNO, "21")->operator[](figu_po));

  // Without a bin the key covers the whole batch, which now reaches unit 21 as well.
  EXPECT_TRUE(resetBatchMarks(tables, PurchaseKind::Glass, "20270302  7").found);
  EXPECT_FALSE(units.find(kxwow::FSERIALNO, "21")->operator[](figu_po));
  // Unlike in the work order reset above, the mulled line's own mark is cleared here too.
  EXPECT_FALSE(lines.find(kxwot::FSERIALNO, "2")->operator[](figu_po));
  // Seven digits cannot form the eight-digit date that a key starts with, so nothing is found.
  EXPECT_FALSE(resetBatchMarks(tables, PurchaseKind::Glass, "2027030").found);
}

}  // namespace
}  // namespace rvde
