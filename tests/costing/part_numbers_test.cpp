/*
 * Checks two steps of renumbering a part: whether the new number may be used, and how the bills of
 * material that name the old number are rewritten. Both work on in-memory tables, so the rows
 * written here are the whole data. A bill is one text of records ended by carriage returns, with
 * fixed columns for number, unit and routing and a formula after them, so a rename has to keep the
 * column widths.
 */
#include "costing/part_numbers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/tables/table.h"
#include "schema/kxitm.h"
#include "schema/materials.h"

namespace rvde {
namespace {

TEST(PartNumbers, ANumberIsFreeUnlessAnotherPartCarriesItExactly) {
  Table parts = Table::inMemory(kxitm::table);
  // One number is the beginning of the other, so a search that accepts a partial match would give
  // wrong answers below.
  for (const std::string_view number : {"CAMLOCK-WH", "CAMLOCK-WHX"})
    parts.append().set(kxitm::fpartno, number);
  const RowNumber own = parts.find(kxitm::FPARTNO, "CAMLOCK-WH")->number();
  const RowNumber other = parts.find(kxitm::FPARTNO, "CAMLOCK-WHX")->number();
  // Case and outer blanks are ignored, and the part's own row does not count as a clash.
  EXPECT_EQ(validatenewpartnumber(parts, " camlock-wh ", kxitm::FPARTNO, own), PartNumberCheck::Free);
  EXPECT_EQ(validatenewpartnumber(parts, "camlock-wh", kxitm::FPARTNO, other), PartNumberCheck::Taken);
  EXPECT_EQ(validatenewpartnumber(parts, "CAMLOCK", kxitm::FPARTNO, other), PartNumberCheck::Free);
  EXPECT_EQ(validatenewpartnumber(parts, "   ", kxitm::FPARTNO, own), PartNumberCheck::Blank);
}

TEST(PartNumbers, ARenamedPartKeepsItsUnitRoutingAndFormulaInEveryBill) {
  Table bills = Table::inMemory(kxbom::table);
  Row named = bills.append();
  named.set(kxbom::fmodelno, "3121");
  // The columns are 15, 10 and 3 characters wide. Small letters, blanks around the formula and a
  // line feed are put in to show what the rewrite tidies.
  named.set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}\r\n{:<15}{:<10}{:<3}{}\r", "a", "ea", "asm",
                                           " lhormfsize / 12 ", "FR100", "FT", "EXT", "2"));
  Row other = bills.append();
  other.set(kxbom::fmodelno, "3221");
  other.set(kxbom::fbillofmat, "FR100          FT        EXT2\r");
  // The arguments after the table are the new number, the part's other number and the current
  // number.
  EXPECT_EQ(updatebompartnumber(bills, "b", "", "A"), 1);
  // The first record gets its new number in capitals, padded to 15; the record of FR100 behind it
  // must survive with its unit, routing and formula.
  EXPECT_EQ(named[kxbom::fbillofmat],
            "B              EA        ASMlhormfsize / 12\rFR100          FT        EXT2\r");
  EXPECT_EQ(other[kxbom::fbillofmat], "FR100          FT        EXT2\r");
  EXPECT_EQ(updatebompartnumber(bills, "C", "", "   "), -1);
  // A blank new number gives the bills the part's other number.
  EXPECT_EQ(updatebompartnumber(bills, "", "FR200", "FR100"), 1);
  EXPECT_THAT(other[kxbom::fbillofmat], ::testing::StartsWith("FR200          FT"));
}

TEST(PartNumbers, TheBillRenameAnswersMinusOneWithoutACurrentNumberAndTrueOtherwise) {
  Table bills = Table::inMemory(kxbom::table);
  Row first = bills.append();
  first.set(kxbom::fmodelno, "3121");
  first.set(kxbom::fbillofmat, "FR100          FT        EXT2\r");
  Row second = bills.append();
  second.set(kxbom::fmodelno, "3221");
  second.set(kxbom::fbillofmat, "FR100          FT        EXT2\r");
  EXPECT_EQ(updatebompartnumber(bills, "C", "", "   "), -1);
  // The refused call has left the bill untouched.
  EXPECT_EQ(first[kxbom::fbillofmat], "FR100          FT        EXT2\r");
  // Two bills rewritten still answer true, not a count.
  EXPECT_EQ(updatebompartnumber(bills, "FR200", "", "FR100"), 1);
}

}  // namespace
}  // namespace rvde
