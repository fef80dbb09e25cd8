/*
 * Builds the 39 fields of a glass order row for one lite of a window and compares them by their
 * column number in the file. The fixture supplies small in-memory code tables, a two-lite slider
 * and the context of the run; a test changes a few values of the unit or the context and calls
 * glassOrderRow for the fixed lite or the sash. In the unit's fields, 1 belongs to the fixed lite
 * and 2 to the sash.
 */
#include "purchasing/glass_order_row.h"

#include <gtest/gtest.h>

#include "schema/materials.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"

namespace rvde {
namespace {

/// The code tables of a small plant: one glass type, one grid and one pattern, and the bin codes 0 to 9.
class GlassRows : public ::testing::Test {
 protected:
  GlassRows() {
    Row glass = glassTypes_.append();
    glass.set(kxgla::fglasstype, "270");
    // Two codes for the same glass type: the fixed lite, not tempered, comes out as C27 and the
    // tempered sash as T27.
    glass.set(kxgla::fvcanld, "C27");
    glass.set(kxgla::fvctmpr, "T27");
    Row grid = grids_.append();
    grid.set(rvgrid::m_code, "CL1");
    grid.set(rvgrid::fcardcode, "W58");
    Row pattern = patterns_.append();
    pattern.set(rvgridpattn::fgridpattn, "CO");
    // The blanks around the code are there to be trimmed; the row holds plain "COL".
    pattern.set(rvgridpattn::fmfg_code, " COL ");
    // Turns numbers into two-character codes for the bar code: batch 7 becomes "07" and bin 4
    // becomes "04". No code is stored above 9, so a test with a larger batch or bin needs more
    // rows.
    for (int number = 0; number < 10; ++number) {
      Row code = digicode_.append();
      code.set(digicode::decval, number);
      code.set(digicode::codval, "0" + std::to_string(number));
    }
  }

  /// A two-lite slider, one sash, 555001 of work order 123456, gridded colonial in the fixed lite.
  Row slider() {
    Row unit = lines_.append();
    unit.set(fwkorderno, "123456");
    unit.set(fserialno, "555001");
    unit.set(fmodelno, "2020");
    unit.set(fglass, 2);
    unit.set(foperate, 1);
    unit.set(forientn, "S");
    unit.set(fglselecta, "30-270");
    unit.set(fglselect1, "30-270");
    unit.set(fglselectb, "T-30-270");
    unit.set(fglselect2, "30-270");
    unit.set(fgltmprd2, true);
    unit.set(fhorgl1, Decimal(24));
    // Has four decimals, one more than the file shows: the height column rounds it to 100.063.
    unit.set(fvergl1, Decimal(100.0625));
    // At 9 by 10 the sash is small enough for the diagonal column, which the larger fixed lite
    // leaves empty.
    unit.set(fhorgl2, Decimal(9));
    unit.set(fvergl2, Decimal(10));
    unit.set(fgloa1, Decimal(0.875));
    unit.set(fgloa2, Decimal(0.875));
    unit.set(fglspacer, "BK");
    unit.set(flowe, "LE");
    unit.set(fargon, true);
    // With "F" the grid fields are filled for the fixed lite and stay empty for the sash, although
    // the code, pattern and bar counts below are stored once for the whole unit.
    unit.set(fgrid, "F");
    unit.set(fgridcode, "CL1");
    unit.set(fgridpattn, "CO");
    unit.set(fvergrid1, 2);
    unit.set(fhorgrid1, 1);
    return unit;
  }

  GlassRowContext context() const {
    // The notches list position 2 before position 1, so a lookup by place in the list would give
    // the fixed lite the notches of the sash.
    return {.plantCode = "VLM",
            .itemText = "3",
            .quantityText = "4",
            .batchDate = Date(2027, 3, 2),
            .batch = 7,
            .bin = 4,
            .dealer = "D200",
            .glassCost = Decimal(12.5),
            .notches = {{2, "V=4.5", "H=5."}, {1, "V=8.;16.", "H=50."}},
            .sashLetter = "L"};
  }

  GlassOrderTables tables() const { return {glassTypes_, grids_, patterns_, digicode_}; }

  Table glassTypes_ = Table::inMemory(kxgla::table);
  Table grids_ = Table::inMemory(rvgrid::table);
  Table patterns_ = Table::inMemory(rvgridpattn::table);
  Table digicode_ = Table::inMemory(digicode::table);
  Table lines_ = Table::inMemory(kxwot::table);
};

/// The field of a row by its column number in the file (6 is "JobName").
std::string column(const GlassOrderRow& row, int number) {
  // The row starts at column 6, so column 44 is index 38, the last of 39. A number outside 6 to 44
  // makes at() throw.
  return row.at(number - 6);
}

TEST_F(GlassRows, AFixedLiteWithGridsTakesItsCodesSizesNotchesAndBatch) {
  const GlassOrderRow row = glassOrderRow(context(), tables(), slider(), LiteKind::Fixed, 1);
  ASSERT_EQ(row.size(), 39u);
  EXPECT_EQ(column(row, 6), "123456");
  EXPECT_EQ(column(row, 7), "123456 - 3");
  EXPECT_EQ(column(row, 8), "4");
  // Strength and glass code take turns, pane by pane. The blank after C27 belongs to the field.
  EXPECT_EQ(column(row, 10) + "|" + column(row, 11) + "|" + column(row, 12) + "|" + column(row, 13),
            "30|C27 |30|C27 ");
  EXPECT_EQ(column(row, 14) + column(row, 15), "");
  EXPECT_EQ(column(row, 16), "22");
  EXPECT_EQ(column(row, 17), "24.");
  EXPECT_EQ(column(row, 18), "100.063");
  EXPECT_EQ(column(row, 24), "N");
  EXPECT_EQ(column(row, 25), "W58");
  // The columns count openings and not bars: two vertical bars make 3, one horizontal bar makes 2.
  EXPECT_EQ(column(row, 26) + "|" + column(row, 27) + "|" + column(row, 29), "3|2|COL");
  EXPECT_EQ(column(row, 30) + "|" + column(row, 31), "BL|A");
  EXPECT_EQ(column(row, 32), "3/2 - 7  #4    ( 555001 )");
  EXPECT_EQ(column(row, 34) + "|" + column(row, 35), "V=8.;16.|H=50.");
  EXPECT_EQ(column(row, 40), "12.5000");
  // Made of G, the year 2027, month 3 and day 2 without leading zeros, then the table codes 07 for
  // the batch and 04 for the bin.
  EXPECT_EQ(column(row, 41), "G2027320704");
  EXPECT_EQ(column(row, 42), "2020");
  EXPECT_EQ(column(row, 43), "7");
  EXPECT_EQ(column(row, 44), "");
}

TEST_F(GlassRows, ATemperedSmallSashWithoutGridsGetsItsDiagonalAndNoGridFields) {
  GlassRowContext unbatched = context();
  unbatched.batchDate = Date();
  unbatched.batch = 0;
  unbatched.bin = 0;
  unbatched.glassCost = Decimal(0);
  const GlassOrderRow row = glassOrderRow(unbatched, tables(), slider(), LiteKind::Sash, 1);
  EXPECT_EQ(column(row, 9), "V");
  // The tempered spec T-30-270 is ordered with strength 31, not 30, and with the tempered code
  // T27.
  EXPECT_EQ(column(row, 10) + "|" + column(row, 11), "31|T27 ");
  EXPECT_EQ(column(row, 25) + column(row, 26) + column(row, 27) + column(row, 29), "");
  EXPECT_EQ(column(row, 34) + column(row, 35), "");
  EXPECT_EQ(column(row, 32), "0/0 - 0  #0    ( 555001 )");
  // A cost of zero is written with two decimals, where 12.5 gets four.
  EXPECT_EQ(column(row, 40), "0.00");
  EXPECT_EQ(column(row, 43), "0");
  EXPECT_EQ(column(row, 44), "13.4536");
}

TEST_F(GlassRows, SimulatedDividedLitesWithStainlessSpacerAreScreenedAnd256) {
  Row unit = slider();
  unit.set(fgrid, "L");
  unit.set(fglspacer, "SS");
  unit.set(fpreserve, true);
  const GlassOrderRow row = glassOrderRow(context(), tables(), unit, LiteKind::Fixed, 1);
  // Here 256 replaces W58, the card code that the grid table gives for the same grid code.
  EXPECT_EQ(column(row, 25), "256");
  EXPECT_EQ(column(row, 30), "F");
  EXPECT_EQ(column(row, 38) + "|" + column(row, 39), "32|32");
  EXPECT_EQ(column(row, 36) + "|" + column(row, 37), "P020|P020");
}

TEST_F(GlassRows, OnlyATripleUnitOrdersAMiddlePane) {
  Row unit = slider();
  unit.set(fglseleca1, "22-270");
  // Captures the unit by reference, so the second call sees the lite count set in between.
  const auto panes = [&] {
    const GlassOrderRow row = glassOrderRow(context(), tables(), unit, LiteKind::Fixed, 1);
    return column(row, 12) + "|" + column(row, 13) + "|" + column(row, 14) + "|" + column(row, 15);
  };
  EXPECT_EQ(panes(), "30|C27 ||") << "a double unit keeps a middle spec left from an earlier choice";
  unit.set(fig_lites, 3);
  // The middle pane takes columns 12 and 13 and moves the inner pane on to 14 and 15.
  EXPECT_EQ(panes(), "22|C27 |30|C27 ");
}

TEST_F(GlassRows, BestPackageTurnsTheFrostedLiteRoundWithoutItsMiddlePane) {
  Row unit = slider();
  unit.set(ffrost, "A");
  unit.set(fglselecta, "22-270");
  unit.set(fglseleca1, "30-270");
  unit.set(fglselect1, "30-999");
  GlassRowContext best = context();
  best.package = "BEST";
  const GlassOrderRow row = glassOrderRow(best, tables(), unit, LiteKind::Fixed, 1);
  // The panes change places: 30-999 is written first and 22-270 second, and the middle spec 30-270
  // does not appear. Type 999 is missing from the glass table, which gives "****".
  EXPECT_EQ(column(row, 10) + "|" + column(row, 11) + "|" + column(row, 12) + "|" + column(row, 13) + "|" +
                column(row, 14),
            "30|****|22|C27 |");
}

}  // namespace
}  // namespace rvde
