/*
 * Fixes the texts and codes that fill a glass order, from the header and file name to rack,
 * thickness, film and notches. The functions are called with plain values, without tables or
 * files, and the tests share no state. Many expectations settle which case wins or which rounding
 * comes first, so changing the order of steps inside a function shows up here.
 */
#include "purchasing/glass_order_fields.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"

namespace rvde {
namespace {

TEST(GlassOrderFields, TheHeaderHas44ColumnsWithOneBlankBeforeGrBoxH) {
  const std::string header = glassOrderHeader();
  // 43 commas separate 44 fields; a column name with a comma of its own would upset this count.
  EXPECT_EQ(occurrencesOf(",", header), 43);
  EXPECT_TRUE(contains(header, "GrCode,GrBoxW, GrBoxH,Draw#"));
  EXPECT_TRUE(beginsWith(header, "CustNum,PO#,PODate,DateNeeded,PoLine,JobName,Part#,Qty,Loc,Glass 1 thk"));
  EXPECT_TRUE(header.ends_with("Cost,BarCode,Model,Batch,PTR"));
}

TEST(GlassOrderFields, TheFirstFileOfTheDayCarriesMinusOneAndTheNextItsSuffix) {
  const Date friday(2027, 3, 12);
  // The last argument counts from 0 and the suffix is one more: 1 gives -2 and 998 gives -999. At
  // 0 the order number carries -1, but the file name has no suffix at all.
  EXPECT_EQ(glassOrderName("VLM", friday, 0).name, "VLM20270312.csv");
  EXPECT_EQ(glassOrderName("VLM", friday, 0).number, "VLM20270312-1");
  EXPECT_EQ(glassOrderName("VLM", friday, 1).name, "VLM20270312-2.csv");
  EXPECT_EQ(glassOrderName("VLM", friday, 1).number, "VLM20270312-2");
  EXPECT_EQ(glassOrderName("VLM", friday, 998).number, "VLM20270312-999");
  // The next suffix would be -1000, so the name comes back empty, and a caller has to check for
  // that before using it.
  EXPECT_TRUE(glassOrderName("VLM", friday, 999).name.empty()) << "the suffix has three digits at most";
  EXPECT_EQ(glassStartText("12345", "VLM20270312-1", friday), "12345,VLM20270312-1,03/12/2027,03/17/2027");
}

TEST(GlassOrderFields, PaneSpecsSplitIntoStrengthAndType) {
  // Outer blanks and the leading "T-" are dropped before the split, so "T-30-270N" gives 30 and
  // 270N. A spec without a hyphen is all strength.
  EXPECT_EQ(splitPaneSpec(" T-30-270N ").strength, "30");
  EXPECT_EQ(splitPaneSpec(" T-30-270N ").type, "270N");
  EXPECT_EQ(splitPaneSpec("22- CR").type, "CR");
  EXPECT_EQ(splitPaneSpec("31").strength, "31");
  EXPECT_EQ(splitPaneSpec("").type, "");
}

TEST(GlassOrderFields, RackCodesTakeTheFirstCaseThatApplies) {
  struct Case {
    RackQuestion unit;
    std::string rack;
  };
  // Some cases differ in a single field. The 6020 gets 6KV with sashRow and 6KX without it, and a
  // 2410 of one lite with nothing operating fits no case and gets an empty code.
  const Case cases[] = {
      {{.model = "4010"}, "4K Rack Alone"},
      {{.model = "6020", .sashRow = true, .lites = 2, .operating = 1}, "6KV Rack Alone"},
      {{.model = "6020", .lites = 2, .operating = 1}, "6KX Rack Alone"},
      {{.model = "6120"}, "6K Rack Alone"},
      {{.model = "6810"}, "PD"},
      {{.model = "3420"}, "C Rack Alone"},
      {{.model = "3310T"}, "X"},
      {{.model = "1810"}, "PD"},
      {{.model = "2010", .sashRow = true, .lites = 2, .operating = 1}, "V"},
      {{.model = "2410", .lites = 2, .operating = 1}, "V"},
      {{.model = "2410", .lites = 1}, ""},
      {{.model = "IGU1"}, "IGU ONLY"},
      {{.model = "9000", .modelClass = "SPECIAL"}, "**SPEC SHAPE**"},
  };
  for (const Case& c : cases) EXPECT_EQ(rackCode(c.unit), c.rack) << c.unit.model;
}

TEST(GlassOrderFields, OverallThicknessRoundsToATenthThenToWholeMillimetres) {
  // 0.875 inch is 22.225 mm, which goes to 22.2 and then to 22.
  EXPECT_EQ(overallThickness("2010", 0, "30", false, false, Decimal(0.875)), "22");
  // 0.7268 inch is 18.46 mm: a tenth first gives 18.5, and that rounds up; at once it would stay 18.
  EXPECT_EQ(overallThickness("2010", 0, "30", false, false, Decimal(0.7268)), "19");
  // With three lites the result is not a conversion of the given inch, which would be 25.4 mm. It
  // depends on model, strength and the two flags, and keeps one decimal.
  EXPECT_EQ(overallThickness("6020", 3, "31", true, false, Decimal(1)), "29.6");
  EXPECT_EQ(overallThickness("6020", 3, "30", false, true, Decimal(1)), "29.7");
  EXPECT_EQ(overallThickness("6020", 3, "30", false, false, Decimal(1)), "29.5");
  EXPECT_EQ(overallThickness("6320", 3, "22", false, false, Decimal(1)), "31.0");
}

TEST(GlassOrderFields, SpacerAndGasCodes) {
  EXPECT_EQ(spacerCode("BK"), "BL");
  EXPECT_EQ(spacerCode("DZ"), "DB");
  EXPECT_EQ(spacerCode("LZ"), "LB");
  EXPECT_EQ(spacerCode("GR"), "G");
  EXPECT_EQ(spacerCode("SS"), "F");
  // This call meets all the conditions for "A"; each of the next three changes one of them, the
  // last flag, the low-e code or the middle flag, and loses the gas code.
  EXPECT_EQ(gasCode("LE", false, true), "A");
  EXPECT_EQ(gasCode("LE", false, false), "");
  EXPECT_EQ(gasCode("N", false, true), "");
  EXPECT_EQ(gasCode("LE", true, true), "");
}

TEST(GlassOrderFields, TheBatchTextNamesDayBatchBinSerialAndTag) {
  // The spacing is part of the text: two blanks before "#" and four before the bracket, with the
  // serial trimmed. An empty date gives 0/0.
  EXPECT_EQ(batchText(Date(2027, 3, 2), 7, 4, " 555001 ", ""), "3/2 - 7  #4    ( 555001 )");
  EXPECT_EQ(batchText(Date(), 0, 0, "555001", "SS"), "0/0 - 0  #0    ( 555001 )SS");
  const DealerTags tags{.accounts = {"D100", "D101"}, .tag = "HB", .word = "LOWES"};
  // A listed account comes before the SS1 glass, trailing blanks aside. The word in the dealer's
  // code gives the word itself, and SS1 counts when neither applies.
  EXPECT_EQ(dealerTag(tags, "D101  ", "SS1"), "HB");
  EXPECT_EQ(dealerTag(tags, "LOWES12", "SS1"), "LOWES");
  EXPECT_EQ(dealerTag(tags, "D200", "SS1 "), "SS");
  EXPECT_EQ(dealerTag(tags, "D200", "LE"), "");
  EXPECT_EQ(dealerTag({}, "", "LE"), "");
}

TEST(GlassOrderFields, PreserveFilmFollowsTheAccessoryCodeUnlessThePaneRefusesIt) {
  // A blank accessory or NO gives P020, other codes give P048. The last flag turns P048 back into
  // P020, and the pane types 270RN and 42 get no film.
  EXPECT_EQ(preserveCode("30-270", true, "  ", false), "P020");
  EXPECT_EQ(preserveCode("30-270", true, "NO", false), "P020");
  EXPECT_EQ(preserveCode("30-270", true, "XY", false), "P048");
  EXPECT_EQ(preserveCode("30-270", true, "NE", false), "P048");
  EXPECT_EQ(preserveCode("30-270", true, "NE", true), "P020");
  EXPECT_EQ(preserveCode("30-270RN", true, "  ", false), "");
  EXPECT_EQ(preserveCode("30-42", true, "  ", true), "");
  EXPECT_EQ(preserveCode("30-270", false, "  ", false), "");
}

TEST(GlassOrderFields, ASmallTemperedLiteGetsItsDiagonal) {
  // The square root of 81 + 100 is 13.4536. At 10 by 10 the field stays empty even for a tempered
  // lite.
  EXPECT_EQ(temperedDiagonal(true, Decimal(9), Decimal(10)), "13.4536");
  EXPECT_EQ(temperedDiagonal(false, Decimal(9), Decimal(10)), "");
  EXPECT_EQ(temperedDiagonal(true, Decimal(10), Decimal(10)), "");
}

TEST(GlassOrderFields, NotchRowsGoByGlassPositionNotByPass) {
  // A sash larger than the fixed lite comes first in the table.
  const std::vector<GridNotches> table = {{2, "V=9.5", "H=20."}, {1, "V=7.75", "H=13.5"}, {1, "V=6.", "H="}};
  EXPECT_EQ(notchesOfRow(table, 1, 1).vertical, "V=7.75");
  EXPECT_EQ(notchesOfRow(table, 1, 2).vertical, "V=6.");
  EXPECT_EQ(notchesOfRow(table, 2, 1).horizontal, "H=20.");
  // Position 2 has a single row in the table, so the second pass falls back to it. With no row at
  // all, the position comes back with empty texts.
  EXPECT_EQ(notchesOfRow(table, 2, 2).vertical, "V=9.5");
  EXPECT_EQ(notchesOfRow({}, 2, 1), (GridNotches{2, "", ""}));
}

}  // namespace
}  // namespace rvde
