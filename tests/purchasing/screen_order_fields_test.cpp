/*
 * Checks the texts that describe a screen to its supplier: size, type, mesh, colour, spreader bar
 * and batch id. Most tests put field values into one row and compare the text that comes back.
 * That row is reused from case to case, so a field keeps its value until it is set again, and the
 * order of the steps matters.
 */
#include "purchasing/screen_order_fields.h"

#include <gtest/gtest.h>

#include "platform/tables/table.h"
#include "purchasing/supplier_file.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

// The row is appended to the table, so lines has to be declared before line.
struct Unit {
  Unit() { line.set(fmodelno, "3121"); }
  Table lines = Table::inMemory(kxwot::table);
  Row line = lines.append();
};

TEST(ScreenOrderFields, SizesLoseASixteenthWhereTheModelAsksAndKeepTheirPoint) {
  struct Case {
    const char* model;
    Decimal width;
    Decimal height;
    const char* widthText;
    const char* heightText;
  };
  // One sixteenth is 0.0625, so the slider's 36.0625 becomes 36, printed with its point but no
  // trailing zeros. The 3021 keeps 100.0625, as its width is not reduced.
  const Case cases[] = {
      {"3121", 36.0625, 24, "36.", "24."},       // only a slider's width
      {"4622", 35.25, 30.0625, "35.25", "30."},  // a 4000's height
      {"3221", 35.25, 30.0625, "35.25", "30."},  // a hung window's height
      {"3842", 36, 80, "36.", "80."},
      {"3021", 100.0625, 24.5, "100.0625", "24.5"},  // four decimals from a hundred on as well
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screenSizeText(vendorScreenWidth(c.model, c.width)), c.widthText) << c.model;
    EXPECT_EQ(screenSizeText(vendorScreenHeight(c.model, c.height)), c.heightText) << c.model;
  }
}

TEST(ScreenOrderFields, TypesColoursAndMeshes) {
  Unit unit;
  Row& line = unit.line;
  struct Case {
    const char* modelClass;
    const char* productLine;
    const char* screen;
    const char* finish;
    bool coastal;
    const char* type;
  };
  // Case does not matter in the finish: bkWH still gives PD1350. The coastal flag turns the same
  // door into PD1580SS, and a class without a screen type, such as GARDEN, gives an empty text.
  const Case cases[] = {
      {"SINGLEH", "TEVR2", "H", "WHWH", false, "SH5LIFT"}, {"SINGLEH", "QARN3", "X", "WHWH", false, "SH"},
      {"DOUBLEH", "QARN6", "S", "WHWH", false, "DH5LIFT"}, {"PDOOR", "QARN3", "H", "bkWH", false, "PD1350"},
      {"PDOOR", "QARN3", "H", "BKWH", true, "PD1580SS"},   {"PDOOR", "QARN3", "Q", "WHWH", false, "PD600"},
      {"PCASE", "QARN3", "H", "WHWH", false, "CSMT"},      {"GARDEN", "QARN3", "H", "WHWH", false, ""},
  };
  for (const Case& c : cases) {
    line.set(fline, c.productLine);
    line.set(fscreen, c.screen);
    line.set(faccy, c.finish);
    line.set(fcoastal, c.coastal);
    // The same row is passed twice here, serving for both row arguments.
    EXPECT_EQ(screenType(c.modelClass, line, line), c.type) << c.modelClass << " " << c.finish;
  }
  EXPECT_EQ(meshType("P"), "PET MESH");
  EXPECT_EQ(meshType(" "), "ULTRA VUE");
  EXPECT_EQ(meshType("Q"), "CHARCOAL FIBER");

  struct Colour {
    const char* model;
    const char* finish;
    const char* frame;
    const char* screen;
    const char* word;
  };
  // A screen colour of its own wins over finish and frame, in lower case too: al gives ALMOND
  // despite ZZZZ. With both finish and screen colour empty, the frame's WH gives WHITE.
  const Colour colours[] = {
      {"3121", "MWWH", "WH", "", "BRONZE"},  // outside MW is bronze
      {"3411", "MWBW", "WH", "", "WHITE"},   // a casement looks at the inside
      {"3121", "NOWH", "KS", "", "BLACK"},   // NO takes the frame colour
      {"3121", "ZZZZ", "WH", "al", "ALMOND"}, {"3121", "", "WH", "", "WHITE"},
  };
  for (const Colour& c : colours) {
    line.set(fmodelno, c.model);
    line.set(faccy, c.finish);
    line.set(fcolor, c.frame);
    line.set(fscreenclr, c.screen);
    EXPECT_EQ(screenColour(line), c.word) << c.model << " " << c.finish;
  }
}

TEST(ScreenOrderFields, SpreaderBarsAndBatchIds) {
  Unit unit;
  Row& line = unit.line;
  line.set(fmodelno, "4622");
  line.set(fscreen, "V");
  line.set(fopening, "2");
  line.set(forientn, "O");
  EXPECT_EQ(spreaderBar(line, line, 30, 30.125, 1), "15.0625") << "half the height, down to a sixteenth";
  line.set(fopening, "S");
  line.set(fspcsize, 12.25);
  // With opening S the bar follows fspcsize and not the height: 13.75 is 12.25 plus 1.5, where
  // half of 30 would be 15.
  EXPECT_EQ(spreaderBar(line, line, 30, 30, 1), "13.75");
  line.set(fmodelno, "3842");
  line.set(fscreen, "H");
  // For this door the text is a layout, not a length, and the last argument turns it round: 1
  // gives XO and 2 gives OX.
  EXPECT_EQ(spreaderBar(line, line, 36, 80, 1), "XO");
  EXPECT_EQ(spreaderBar(line, line, 36, 80, 2), "OX");
  line.set(foperate, 1);
  // Under this rule, with foperate at 1, the answer is XO even though the last argument is still
  // 2.
  EXPECT_EQ(spreaderBar(line, line, 36, 80, 2, SpreaderRule::AluminiumOrder), "XO");
  line.set(fmodelno, "3821");
  line.set(fventopn, "L");
  EXPECT_EQ(spreaderBar(line, line, 36, 80, 1), "XO");
  line.set(fscreen, "Q");
  EXPECT_EQ(spreaderBar(line, line, 36, 79.9375, 1), "") << "below 80 inches and no door screen";

  EXPECT_EQ(screenBatchId(Date(2026, 12, 18), 4, 27, "3121"), "12/18 - 4 - #27");
  // An empty date keeps its slash between blanks, and model 3132 adds .1 after the bin number.
  EXPECT_EQ(screenBatchId(Date(), 0, 0, "3132"), "  /   - 0 - #0.1");
  EXPECT_EQ(screenBatchId(Date(2026, 12, 18), 4, 1027, "3121"), "12/18 - 4 - #1027") << "whole";
}

}  // namespace
}  // namespace rvde
