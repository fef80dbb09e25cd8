#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "harness/figure.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The size checks try thousands of widths for one entry.
const bench::Figure kUnit("geometry.unit_us", 20, [] {
  Workstation desk;
  Row slider = desk.addLine(desk.newOrder(), {"3121", 48, 36}).copy();
  slider.set(fscreen, "F");

  // Milliseconds for a thousand units are microseconds for one.
  const auto sizeAThousand = [&] {
    for (int sixteenths = 0; sixteenths < 1000; ++sixteenths) {
      slider.set(fhormfsize, 24 + Decimal(sixteenths) / 16);
      comsashsizes(desk.session, slider);
      comglassizes(desk.session, slider);
      comcalcscreen(desk.session, slider);
    }
  };
  return bench::timeRuns(30, sizeAThousand).median();
});

}  // namespace
}  // namespace rvde
