/*
 * Checks which discount code setedtdiscount answers for a dealer on a given day. The fixture
 * writes a start date, two period terms and a code for each period into the DEMO row, and the
 * tests then ask through the same session, day by day around the edges. "----0.00" is the answer
 * for no discount.
 */
#include "dealers/edt_discount.h"

#include <gtest/gtest.h>

#include "schema/kxdlr.h"
#include "support/workstation.h"

namespace rvde {
namespace {

struct EdtDiscountTest : ::testing::Test {
  Workstation plant{sample::Kind::Plant};

  // Overwrites all five fields, so nothing of an earlier case carries over into the next one in
  // the same test.
  void terms(Date start, std::string_view first, std::string_view second, std::string_view before,
             std::string_view after) {
    Row dealer = *plant.session.table(kxdlr::table).find(kxdlr::FDEALERNO, std::string("DEMO"));
    dealer.set(kxdlr::fedbeg, start);
    dealer.set(kxdlr::fedterm, first);
    dealer.set(kxdlr::fedend, second);
    dealer.set(kxdlr::feddvbt, before);
    dealer.set(kxdlr::feddvat, after);
  }

  std::string on(Date day) { return setedtdiscount(plant.session, day, "DEMO"); }
};

TEST_F(EdtDiscountTest, TwoPeriodsOfDaysFollowTheStart) {
  terms(Date(2012, 3, 1), "days90", "DAYS90", "NPER3.0", "LFIX20.00");
  // The start day counts as the first: 90 days from 1 March end on 29 May, and the second 90 run
  // from 30 May to 27 August.
  const std::pair<Date, std::string> cases[] = {
      {Date(2012, 2, 29), "----0.00"},  {Date(2012, 3, 1), "NPER3.0"},    {Date(2012, 5, 29), "NPER3.0"},
      {Date(2012, 5, 30), "LFIX20.00"}, {Date(2012, 8, 27), "LFIX20.00"}, {Date(2012, 8, 28), "----0.00"},
  };
  for (const auto& [day, code] : cases) EXPECT_EQ(on(day), code) << day;
}

TEST_F(EdtDiscountTest, OpenEndedOddAndLowerCaseTerms) {
  terms(Date(2012, 3, 1), "", "", "NPER3.0", "");
  EXPECT_EQ(on(Date(2030, 1, 1)), "NPER3.0");
  // Letter case matters in the code, though not in the terms, where "days90" works like "DAYS90".
  terms(Date(2012, 3, 1), "", "", "nper3.0", "");
  EXPECT_EQ(on(Date(2030, 1, 1)), "----0.00");
  // A first period of no form ends in 1954, so a dated second one runs from then.
  terms(Date(2012, 3, 1), "WEEKS2", "DATE20120101", "NPER3.0", "NFIX5");
  EXPECT_EQ(on(Date(1990, 6, 1)), "NFIX5");
  EXPECT_EQ(on(Date(2012, 3, 1)), "----0.00");
  // A first period of no days hands over on the start day itself, so the ten days of the second
  // are 1 to 10 March.
  terms(Date(2012, 3, 1), "DAYS0", "DAYS10", "NPER3.0", "NFIX5");
  EXPECT_EQ(on(Date(2012, 3, 1)), "NFIX5");
  EXPECT_EQ(on(Date(2012, 3, 10)), "NFIX5");
  EXPECT_EQ(on(Date(2012, 3, 11)), "----0.00");
}

TEST(EdtDiscountAtADealer, IsAlwaysNone) {
  Workstation desk;
  EXPECT_EQ(setedtdiscount(desk.session, Date(2026, 3, 10), "DEMO"), "----0.00");
}

}  // namespace
}  // namespace rvde
