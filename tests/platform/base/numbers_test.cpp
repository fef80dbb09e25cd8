/*
 * Pins down the exact decimal arithmetic and the conversions between numbers and text. `Decimal`
 * holds 24 whole digits and 12 decimals, and the tests work at the edges of that range, where a
 * result must be rounded, or refused by an exception or an empty parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/format.h"
#include "platform/base/number_text.h"

namespace rvde {
namespace {

TEST(Decimal, LiteralsAndSumsAreExact) {
  EXPECT_EQ(Decimal(0.1) + 0.2, Decimal(0.3));
  EXPECT_EQ(Decimal(1234567.89).text(), "1234567.89");
  EXPECT_EQ(Decimal(-0.6875).text(), "-0.6875");
  EXPECT_EQ(Decimal(191.4999).text(), "191.4999");
  EXPECT_EQ(fmt::format("{}|{}", Decimal(2.5), Decimal(100)), "2.5|100");
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  EXPECT_EQ(roundToCents(2.675), 2.68);
  EXPECT_EQ(roundToCents(-2.675), -2.68);
  EXPECT_EQ(round(Decimal(1250), -2), 1300);
  EXPECT_EQ(Decimal(-2) / 3, -0.666666666667);
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(Decimal(-0.004).text(2), "0.00");
}

TEST(Decimal, WholePartsAndRemaindersOfNegativeNumbers) {
  const Decimal number = -35.5;
  EXPECT_EQ(truncate(number), -35);
  EXPECT_EQ(floor(number), -36);
  EXPECT_EQ(ceiling(number), -35);
  // The remainder takes the sign of the divisor: -35.5 lies 0.5 above -36, the next lower multiple
  // of 2.
  EXPECT_EQ(mod(number, 2), 0.5);
}

TEST(Decimal, LargeResultsAreExactOrThrow) {
  EXPECT_EQ((Decimal(99999999999.5) * 99999999999.5).text(), "9999999999900000000000.25");
  // The result would need 31 whole digits.
  EXPECT_THROW(power(10, 30), ArithmeticError);
  EXPECT_THROW(power(-8, 0.5), ArithmeticError);
  EXPECT_THROW(Decimal(1) / 0, ArithmeticError);
  EXPECT_THROW(Decimal(3'000'000'000).toInt(), ArithmeticError);
}

TEST(Decimal, RootsAndAngles) {
  EXPECT_EQ(squareRoot(6.25), 2.5);
  EXPECT_EQ(sine(30), 0.5);
  EXPECT_EQ(tangent(45), 1);
}

TEST(Decimal, ParsesOnlyWholeTexts) {
  EXPECT_EQ(Decimal::parse(" -.5 "), Decimal(-0.5));
  EXPECT_EQ(Decimal::parse("12."), Decimal(12));
  const std::string mostNines = std::string(24, '9') + "." + std::string(12, '9');
  // The thirteenth decimal is rounded: a 4 falls away, while a 5 in the list below would carry
  // through all the nines into a 25th whole digit, so that text is refused.
  EXPECT_EQ(Decimal::parse(mostNines + "4")->text(), mostNines);
  for (const std::string& text : std::initializer_list<std::string>{"", ".", "-", "1.2.3", "1 2", "1e3",
                                                                    "12a", "9999999999999999999999999",
                                                                    mostNines + "5", "-" + mostNines + "5"}) {
    EXPECT_FALSE(Decimal::parse(text)) << text;
  }
}

TEST(NumberText, GivesUpTheLeadingZeroThenDecimalsThenTheNumber) {
  EXPECT_EQ(str(0.54, 5, 2), " 0.54");
  EXPECT_EQ(str(0.54, 3, 2), ".54");
  // Five places leave room for one decimal.
  EXPECT_EQ(str(123.456, 5, 2), "123.5");
  // With one decimal this rounds to 1000.0, six characters, so the decimals go altogether.
  EXPECT_EQ(str(999.96, 5, 2), " 1000");
  EXPECT_EQ(str(1000, 3), "***");
}

TEST(NumberText, ReadsTheLeadingNumberAndGroupsThousands) {
  EXPECT_EQ(val("  35.5 in"), 35.5);
  // Reading stops at the first character that cannot continue the number, so the fraction is not
  // added.
  EXPECT_EQ(val("-3 1/2"), -3);
  EXPECT_EQ(val("A1"), 0);
  EXPECT_EQ(groupedNumber(-123456.789), "-123,456.79");
  EXPECT_EQ(groupedNumber(1234567, 0), "1,234,567");
}

}  // namespace
}  // namespace rvde
