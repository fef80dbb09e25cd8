/*
 * Pins down how a size moves between decimal inches, the packed form and written fractions. In the
 * packed form the two decimals count sixteenths, so 35.08 is 35 1/2; kes1b packs and kes1a
 * unpacks. Division and fraction texts go through a table of fractions, either the one in use or
 * one passed in, and what happens to a value without a row depends on that table and the options.
 */
#include "geometry/size_notation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace rvde {
namespace {

TEST(SizeNotation, EverySixteenthSurvivesPacking) {
  for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
    const Decimal inches = 35 + Decimal(sixteenths) / 16;
    const Decimal packed = 35 + Decimal(sixteenths) / 100;
    EXPECT_EQ(kes1b(inches), packed);
    EXPECT_EQ(kes1a(packed), inches);
  }
}

// Unpacking multiplies the decimals by 100/16 whatever they are: 35.5 reads as 50 sixteenths, 35 +
// 3.125 = 38.125. In the other direction 0.03125 counts as 0.0313, and 16/100 of that is 0.005008.
TEST(SizeNotation, PackingChecksNeitherDigitsNorGrid) {
  EXPECT_EQ(kes1a(35.16), 36);
  EXPECT_EQ(kes1a(35.5), 38.125);
  EXPECT_EQ(kes1b(35.15), 35.024);
  EXPECT_EQ(kes1b(35.03125), 35.005008);
}

TEST(SizeNotation, DivisionRoundsDownToTheStep) {
  EXPECT_EQ(kes1j(35, 3), 11.625);
  EXPECT_EQ(kes1j(35, 3, InchStep::ThirtySecond), 11.65625);
  EXPECT_EQ(kes1j(35.5, 2), 17.75);
  EXPECT_EQ(kes1j(35.99, 1), 35.9375);
  // A negative quotient loses its fraction toward zero: -3.5 gives -3.
  EXPECT_EQ(kes1j(-7, 2), -3);
}

TEST(SizeNotation, WritesFractions) {
  const std::pair<Decimal, const char*> cases[] = {
      {0, "0"},         {36, "36"},    {95.5, "95 1/2"}, {0.5, " 1/2"},     {4.15625, "4 5/32"},
      {35.3, "35.300"}, {0.3, ".300"}, {-0.5, "-1/2"},   {-1.25, "-1 1/4"}, {35.9996, "36.000"},
  };
  for (const auto& [inches, text] : cases) EXPECT_EQ(comtofraction(inches), text);
  EXPECT_EQ(comtofraction(35.3, OddFraction::NextLower), "35 9/32");
  // Below the first thirty-second the row of 0 is the next lower, and it ships without a text.
  EXPECT_EQ(comtofraction(35.01, OddFraction::NextLower), "35 ");
}

// A plant's fraction table in which a half is written "8/16", five thirty-seconds are missing and nine
// sixteenths are not marked as a sixteenth.
InchFractions plantFractions() {
  std::vector<InchFraction> rows;
  for (int step = 0; step <= 32; ++step) {
    if (step == 5) continue;
    const Decimal value = Decimal(step) / 32;
    const int common = std::gcd(step, 32);
    const std::string reduced = std::to_string(step / common) + "/" + std::to_string(32 / common);
    const std::string text = step == 16 ? "8/16" : reduced;
    // Even steps are the sixteenths, so 18/32 would be marked as one too if it were not excepted
    // here.
    rows.push_back({value, text, step % 2 == 0 && step != 18});
  }
  return InchFractions(std::move(rows));
}

TEST(SizeNotation, FractionsComeFromTheTable) {
  const InchFractions plant = plantFractions();
  EXPECT_EQ(comtofraction(plant, 35.5), "35 8/16");
  EXPECT_EQ(comtofraction(plant, 4.15625), "4.156");
  EXPECT_EQ(comtofraction(plant, 4.15625, OddFraction::NextLower), "4 1/8");
  EXPECT_EQ(comtofraction(plant, 4.1875), "4 3/16");

  EXPECT_EQ(kes1j(plant, 4.15625, 1, InchStep::ThirtySecond), 4.125);
  // 1.125 / 2 is 0.5625, the unmarked 9/16: the sixteenth step passes over it down to 0.5, the
  // thirty-second step finds it.
  EXPECT_EQ(kes1j(plant, 1.125, 2), 0.5);
  EXPECT_EQ(kes1j(plant, 1.125, 2, InchStep::ThirtySecond), 0.5625);
  EXPECT_EQ(kes1j(plant, 35, 3), 11.625);

  const InchFractions none({});
  EXPECT_EQ(comtofraction(none, 35.5), "35.500");
  EXPECT_EQ(kes1j(none, 35, 2), 17);
}

TEST(SizeNotation, ShowsSizesInTheUsersNotation) {
  EXPECT_EQ(shownSize(35.5, notationOf(10)), " 35.5000");
  EXPECT_EQ(shownSize(35.5, notationOf(16)), " 35.08");
  EXPECT_EQ(shownSize(35.5, notationOf(0)), "35 1/2");
  EXPECT_EQ(shownPackedSize(35.08, notationOf(10)), " 35.5000");
  EXPECT_EQ(shownPackedSize(35.16, notationOf(16)), " 35.16");
}

}  // namespace
}  // namespace rvde
