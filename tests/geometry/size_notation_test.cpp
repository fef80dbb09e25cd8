#include "geometry/size_notation.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(kes1j(-7, 2), -3);
}

TEST(SizeNotation, WritesFractions) {
  const std::pair<Decimal, const char*> cases[] = {
      {0, "0"},         {36, "36"},    {95.5, "95 1/2"}, {0.5, " 1/2"},     {4.15625, "4 5/32"},
      {35.3, "35.300"}, {0.3, ".300"}, {-0.5, "-1/2"},   {-1.25, "-1 1/4"}, {35.9996, "36.000"},
  };
  for (const auto& [inches, text] : cases) EXPECT_EQ(comtofraction(inches), text);
  EXPECT_EQ(comtofraction(35.3, OddFraction::NextLower), "35 9/32");
  EXPECT_EQ(comtofraction(35.01, OddFraction::NextLower), "35");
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
