/*
 * Checks the ten-character text that commakebarcode builds from a date and two numbers looked up
 * in a code table, also for an empty date and a number the table lacks.
 */
#include "plant/batch_barcode.h"

#include <gtest/gtest.h>

#include "schema/production.h"

namespace rvde {
namespace {

TEST(BatchBarcode, NamesTheDayInSixCharactersAndTheBinByItsCodes) {
  Table codes = Table::inMemory(digicode::table);
  for (const auto& [number, code] : {std::pair{0, "00"}, {3, " 03 "}, {12, "0C"}}) {
    Row row = codes.append();
    row.set(digicode::decval, number);
    row.set(digicode::codval, code);
  }
  EXPECT_EQ(commakebarcode(codes, Date(2027, 3, 5), 12, 3), "2027350C03");
  // From ten on, letters follow the digits: month 12 gives C and day 31 gives V.
  EXPECT_EQ(commakebarcode(codes, Date(2027, 12, 31), 3, 12), "2027CV030C");
  EXPECT_EQ(commakebarcode(codes, Date(2027, 10, 10), 3, 3), "2027AA0303");
  EXPECT_EQ(commakebarcode(codes, Date(), 0, 0), "    000000");
  // 99 has no row in the table, so two spaces hold its place.
  EXPECT_EQ(commakebarcode(codes, Date(2027, 3, 5), 99, 3), "202735  03");
}

}  // namespace
}  // namespace rvde
