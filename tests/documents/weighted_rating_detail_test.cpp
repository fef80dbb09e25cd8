#include "documents/weighted_rating_detail.h"

#include <gtest/gtest.h>

#include "ratings/rated_units.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(WeightedRatingDetail, HasARowForEachRatedUnitAndNoReportWithout) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  weightednfrcdetail(quote, DetailOutput::PreviewOnly);
  EXPECT_TRUE(desk.prompts.messages.empty());

  quote.group<RatedUnits>().gweightednfrc = {{.itemNumber = 2, .share = 0.25, .uValue = 0.3}};
  const Table rows = weightedDetailRows(quote);
  const Row row = rows.rows().first().value();
  EXPECT_EQ(row[fwkorderno], "1000");
  EXPECT_EQ(row[fitemno], 2);
  EXPECT_EQ(row[weighted_nfrc_detail::fwauval], 0.075);
}

}  // namespace
}  // namespace rvde
