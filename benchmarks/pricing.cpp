#include <stdexcept>

#include "harness/figure.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// Every change of an option prices the line again, and a recalculation prices every line.
const bench::Figure kLine("pricing.line_us", 300, [] {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row slider = desk.addLine(quote, {"3121", 71.5, 47.5});
  slider.set(fgrid, "C");
  slider.set(fgridcode, "160");
  slider.set(fgridcount, 2);
  slider.set(flcktyp, "CM2");
  slider.set(flckclr, "CO");
  slider.set(fglstr, "30");
  slider.set(fglsqinch1, 1500);
  slider.set(fglsqinch2, 1400);
  if (comcalcprice(quote, slider) == 0) throw std::runtime_error("The sample cannot price a slider.");

  // Milliseconds for a thousand lines are microseconds for one. The quantity changes each breakdown.
  const auto priceAThousand = [&] {
    for (int count = 0; count < 1000; ++count) {
      slider.set(fqty, 1 + count % 2);
      bench::keep(comcalcprice(quote, slider));
    }
  };
  return bench::timeRuns(10, priceAThousand).median();
});

// The dealer with its own book: a mull of two bronze windows, each with its paint and its minimum.
const bench::Figure kDealerBook("pricing.dealer_book_us", 400, [] {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder(OrderKind::Quote, "ASHMEDOW");
  Row mull = desk.addLine(quote, {"NMULL", 60, 36});
  for (int unit = 0; unit < 2; ++unit) desk.addUnit(quote, mull, {"3010", 30, 36}).set(faccy, "BZ");
  if (comcalcprice(quote, mull) == 0) throw std::runtime_error("The sample's own book cannot price a mull.");

  const auto priceAThousand = [&] {
    for (int count = 0; count < 1000; ++count) {
      mull.set(fqty, 1 + count % 2);
      bench::keep(comcalcprice(quote, mull));
    }
  };
  return bench::timeRuns(10, priceAThousand).median();
});

}  // namespace
}  // namespace rvde
