/*
 * Feeds hand-made rated units through weightedDetailRows and weightedDetailReport, then checks the
 * result in two ways: as text read back from a saved PDF, and as the marks placed on the report's
 * first page. The units are put straight into the quote's RatedUnits group, so no rating is
 * calculated beforehand.
 */
#include "documents/weighted_rating_detail.h"

#include <gmock/gmock.h>

#include "ratings/rated_units.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(WeightedRatingDetail, HasARowForEachRatedUnitAndTheirAverages) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  // The shares follow the areas: 1000 of 4000 is 0.25. The first row's last column is 0.25 × 0.3 =
  // 0.075, and with 0.75 × 0.26 = 0.195 the average is 0.270.
  quote.group<RatedUnits>().gweightednfrc = {
      {.itemNumber = 2, .model = "3121", .area = 1000, .share = 0.25, .uValue = 0.3},
      {.itemNumber = 3, .model = "3010", .area = 3000, .share = 0.75, .uValue = 0.26}};

  const ScratchFolder folder;
  reports::savePdf(weightedDetailReport(weightedDetailRows(quote)), folder / "detail.pdf");
  const std::string text = pdfText(folder / "detail.pdf");
  EXPECT_THAT(text, testing::HasSubstr("2 3121 1,000.00 25.00% 0.30 0.00 0.00 0.0750"));
  EXPECT_THAT(text, testing::HasSubstr("Weighted Average 4,000.00 100.00% 0.270"));
}

TEST(WeightedRatingDetail, ALongLocationWrapsInItsColumnAtTheRowsOwnSize) {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  quote.group<RatedUnits>().gweightednfrc = {{.itemNumber = 2,
                                              .model = "3121",
                                              .location = "NORTH BEDROOM BY STAIRS",
                                              .area = 1000,
                                              .share = 1,
                                              .uValue = 0.3}};

  const reports::Report report = weightedDetailReport(weightedDetailRows(quote));
  std::string location;
  for (const reports::Mark& mark : report.pages.at(0).marks()) {
    const auto* words = std::get_if<reports::Mark::Words>(&mark.content);
    // Picks the location column by its left edge, 168, so moving the column means changing this
    // number. The heading stands at the same edge and is therefore collected too.
    if (!words || mark.span.left != 168) continue;
    // Pieces are joined with a blank, which leaves the test independent of where the lines break.
    location += (location.empty() ? "" : " ") + words->text;
    EXPECT_EQ(words->type.size, 8) << words->text;
  }
  EXPECT_EQ(location, "Location NORTH BEDROOM BY STAIRS");
}

}  // namespace
}  // namespace rvde
