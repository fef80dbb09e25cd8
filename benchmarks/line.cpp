#include "geometry/size_chain.h"
#include "harness/figure.h"
#include "line_form/line_form.h"
#include "pricing/line_price.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kLines = 200;

const bench::Figure kSwitch("line.switch_ms", 33, [] {
  const SampleWindow windows[] = {{"3121", 48, 36}, {"3221", 30, 60}, {"3010", 36, 48}, {"3411", 24, 48}};
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  for (int item = 0; item < kLines; ++item) {
    const Row line = desk.addLine(order, windows[item % std::size(windows)]);
    sizeUnit(desk.session, order.header(), line);
    comcalcprice(order, line);
  }
  desk.save(order);
  order.state().geditmode = true;

  User user;
  user.start([&] { runLineForm(order); });
  user.press(forms::Key::F10);
  return bench::timeRuns(kLines - 1, [&] { user.press(forms::Key::Down); }).percentile95();
});

}  // namespace
}  // namespace rvde
