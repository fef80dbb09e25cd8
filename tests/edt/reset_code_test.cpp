/*
 * Pins the reset code as three sums joined by hyphens, one for each of two texts and one for the
 * date, using 36 weights read from a setting.
 */
#include "edt/reset_code.h"

#include <gtest/gtest.h>

#include "support/workstation.h"

namespace rvde {
namespace {

/// A is 1 to Z 26, then 0 is 27 to 9 36.
std::string countingWeights() {
  std::string text;
  for (int weight = 1; weight <= 36; ++weight) text += std::to_string(weight) + " ";
  return text;
}

TEST(EdtResetCode, SumsTheWeightsOfCapitalsAndDigits) {
  const ResetWeights weights = *readResetWeights(countingWeights());
  // DEMO is 4+5+13+15 = 37 and 512 is 32+28+29 = 89. The date counts as the digits 20260310, which
  // sum to 230.
  EXPECT_EQ(generateedtresetcode(weights, "DEMO", "512", Date(2026, 3, 10)), "37-89-230");
  // Spaces and hyphens add nothing, and 215 sums like 512 because order plays no part.
  EXPECT_EQ(generateedtresetcode(weights, " DE-MO ", "215", Date(2026, 3, 10)), "37-89-230");
  EXPECT_EQ(generateedtresetcode(weights, "demo", "", Date()), "0-0-0");
}

TEST(EdtResetCode, WeightsMustBeThirtySixWholeNumbersFromOneTo999) {
  EXPECT_TRUE(readResetWeights(countingWeights()));
  // In the last three lists substr(2) drops the leading "1 ", so they still hold 36 entries and
  // fail on the first value alone.
  const std::string bad[] = {"",
                             "1 2 3",
                             countingWeights() + "5",
                             "0 " + countingWeights().substr(2),
                             "1000 " + countingWeights().substr(2),
                             "1.5 " + countingWeights().substr(2)};
  for (const std::string& setting : bad) EXPECT_FALSE(readResetWeights(setting)) << setting;
}

TEST(EdtResetCode, OnlyTheExactCodeOfTheDayMatches) {
  Workstation desk;
  desk.session.settings().set(gedtresetweights.key, countingWeights());
  const Date day(2026, 3, 10);
  EXPECT_TRUE(isEdtResetCode(desk.session, "37-89-230", "DEMO", "512", day));
  // The code is compared as text, so a leading zero is enough to fail.
  EXPECT_FALSE(isEdtResetCode(desk.session, "037-89-230", "DEMO", "512", day));
  // The next day ends in 1 instead of 0, which makes its sum 231.
  EXPECT_FALSE(isEdtResetCode(desk.session, "37-89-230", "DEMO", "512", day + 1));
  EXPECT_FALSE(isEdtResetCode(desk.session, "--", "", "", Date()));
  desk.session.settings().set(gedtresetweights.key, "");
  EXPECT_FALSE(isEdtResetCode(desk.session, "0-0-0", "", "", Date())) << "without weights nothing matches";
}

}  // namespace
}  // namespace rvde
