/*
 * Times the whole way from a priced quote of 50 windows to its PDF. Pricing happens once
 * beforehand and throws if it fails, so the timed runs only draw, compose and write.
 */
#include <stdexcept>

#include "documents/ui/print_run.h"
#include "drawing/window_images.h"
#include "harness/figure.h"
#include "orders/recalculation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// From drawing the first window to the file on the disk.
const bench::Figure kPdf("document.pdf_ms", 1000, [] {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  constexpr const char* kModels[] = {"3121", "3221", "3010"};
  for (int line = 0; line < 50; ++line)
    desk.addLine(quote, {kModels[line % 3], 24 + line / 2, 36 + line % 20});
  if (!validatecalcs(quote).succeeded) throw std::runtime_error("The quote could not be priced.");

  const auto makePdf = [&] {
    // Made anew in each run, so no run starts with the images object of the one before.
    const WindowImages images(quote);
    const std::optional<DocumentResult> made = comprintorder(quote, PrintAction::Acknowledgement);
    if (!made || !makeDocumentPdf(quote.session(), *made)) throw std::runtime_error("No PDF was made.");
  };
  return bench::timeRuns(5, makePdf).median();
});

}  // namespace
}  // namespace rvde
