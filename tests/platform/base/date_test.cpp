/*
 * Pins down calendar arithmetic, the blank date and the text forms of `Date` and `DateTime`.
 */
#include "platform/base/date.h"

#include <gtest/gtest.h>

namespace rvde {
namespace {

TEST(Date, CountsDaysAcrossALeapYear) {
  EXPECT_EQ(Date(2000, 1, 1).julianDay(), 2451545);
  EXPECT_EQ((Date(2024, 2, 28) + 2).text(), "03/01/2024");
  EXPECT_EQ(Date(2026, 12, 26).weekdayName(), "Saturday");
}

TEST(Date, BlankComesFirstAndStaysBlank) {
  // A day that does not exist makes a blank date instead of rolling over into March.
  EXPECT_TRUE(Date(2026, 2, 30).isBlank());
  EXPECT_LT(Date(), Date(1, 1, 1));
  EXPECT_TRUE((Date() + 5).isBlank());
  EXPECT_TRUE(DateTime(Date(), 8).isBlank());
}

TEST(Date, TellsAnEmptyEntryFromAWrongOne) {
  EXPECT_EQ(Date::parse("1/2/26"), Date(2026, 1, 2));
  // An entry mask left unfilled parses to a blank date, while a wrong date gives no value.
  EXPECT_EQ(Date::parse("  /  /    "), Date());
  EXPECT_EQ(Date::parse("13/01/2026"), std::nullopt);
}

TEST(DateTime, RunsOverMidnight) {
  const DateTime late(Date(2026, 12, 31), 23, 59, 30);
  // 45 seconds after 23:59:30 is 00:00:15 in the new year.
  EXPECT_EQ((late + 45).text(), "01/01/2027 12:00:15 AM");
  EXPECT_EQ((late + 45) - late, 45);
  EXPECT_EQ(late.digits(), "20261231235930");
  EXPECT_EQ(late.sortableText(), "2026-12-31 23:59:30");
}

}  // namespace
}  // namespace rvde
