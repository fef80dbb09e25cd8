/*
 * Times the line form under a simulated user: moving between lines, picking an option, entering a
 * size and updating a whole order. The helpers build saved quotes in edit mode, the form is
 * started on them, and only the decisive key or click is timed. These figures answer the 95th
 * percentile, so that occasional slow responses count. The ratio figures at the end set three of
 * them against the time of building a plain page.
 */
#include <stdexcept>

#include "geometry/size_chain.h"
#include "harness/figure.h"
#include "line_form/line_form.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kLines = 200;

/// A saved quote of priced lines, in edit mode.
OpenOrder& longQuote(Workstation& desk) {
  const SampleWindow windows[] = {{"3121", 48, 36}, {"3221", 30, 60}, {"3010", 36, 48}, {"3411", 24, 48}};
  OpenOrder& order = desk.newOrder();
  for (int item = 0; item < kLines; ++item) {
    const Row line = desk.addLine(order, windows[item % std::size(windows)]);
    // The unit is sized before it is priced, here and in the other quotes below.
    sizeUnit(desk.session, order.header(), line);
    comcalcprice(order, line);
  }
  desk.save(order);
  order.state().geditmode = true;
  return order;
}

const bench::Figure kSwitch("line.switch_ms", 16, [] {
  Workstation desk;
  OpenOrder& order = longQuote(desk);
  User user;
  user.start([&] { runLineForm(order); });
  user.press(forms::Key::F10);
  // Between 200 lines there are 199 steps down, so the presses do not outnumber the lines.
  return bench::timeRuns(kLines - 1, [&] { user.press(forms::Key::Down); }).percentile95();
});

/// A saved quote of one mulled line of four pictures, in edit mode.
OpenOrder& quoteOfOneMull(Workstation& desk) {
  OpenOrder& order = desk.newOrder();
  Row mull = desk.addLine(order, {"NMULL", 120, 48});
  // Four units of 30 make up the mull's width of 120.
  for (int unit = 0; unit < 4; ++unit) desk.addUnit(order, mull, {"3010", 30, 48});
  sizeUnit(desk.session, order.header(), mull);
  comcalcprice(order, mull);
  desk.save(order);
  order.state().geditmode = true;
  return order;
}

/// The list is opened beforehand, so that only the pick is timed.
double slowPickMilliseconds(OpenOrder& order, std::string_view list, std::string_view startingRow,
                            const TextField& field) {
  User user;
  user.start([&] { runLineForm(order); });
  user.pick(list, startingRow);
  bool down = false;
  const auto openOnAnotherRow = [&] {
    // Down and up alternate, so each pick lands on the other of two neighbouring rows and always
    // has something to change. The first run moves down from the starting row.
    down = !down;
    user.control(list).focus();
    user.press(forms::Key::Space);
    user.press(down ? forms::Key::Down : forms::Key::Up);
  };
  const Row line = *order.lines().first();
  const auto pick = [&] {
    const std::string before = line[field];
    user.press(forms::Key::Enter);
    // Guards the figure: a pick that no longer reaches the field would otherwise pass as a very
    // fast one.
    if (line[field] == before) throw std::runtime_error("The pick changed nothing");
  };
  return bench::timeRuns(200, pick, openOnAnotherRow).percentile95();
}

double slowPickMilliseconds(std::string_view list, std::string_view startingRow, const TextField& field) {
  Workstation desk;
  return slowPickMilliseconds(longQuote(desk), list, startingRow, field);
}

const bench::Figure kChange("line.change_ms", 16, [] {
  // The slower of the two lists decides, and each is measured on a workstation and quote of its
  // own.
  return std::max(slowPickMilliseconds("optFlowe", "366N", flowe),
                  slowPickMilliseconds("optFgridPage1", "5/8\" Flat White", fgridcode));
});

const bench::Figure kChangeOfMull("line.change_mull_ms", 33, [] {
  Workstation desk;
  return slowPickMilliseconds(quoteOfOneMull(desk), "optFlowe", "366N", flowe);
});

const bench::Figure kSize("line.size_ms", 16, [] {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  desk.addLine(order, {"3121", 48, 36});
  order.state().geditmode = true;

  User user;
  user.start([&] { runLineForm(order); });
  std::vector<double> times;
  for (int run = 0; run < bench::runs(21); ++run) {
    user.fill("txtFhorsize", "8");
    user.type("txtFversize", "8");
    // Only the Tab that leaves the second size box is timed; typing both sizes is not.
    times.push_back(bench::millisecondsOf([&] { user.press(forms::Key::Tab); }));
    // Answers the form that asks for the dimensions and puts 48 by 36 back, so that the next run's
    // 8 by 8 is a change again.
    user.fill("Width", "48");
    user.fill("Height", "36");
    user.click("Accept");
  }
  return bench::Timings(times).percentile95();
});

/// A saved quote of 200 lines, 40 of them mulled of three units, in edit mode.
OpenOrder& mulledQuote(Workstation& desk) {
  OpenOrder& order = desk.newOrder();
  for (int item = 0; item < kLines; ++item) {
    // Items 4, 9 and so on up to 199 are mulled, 40 of the 200.
    if (item % 5 == 4) {
      Row mull = desk.addLine(order, {"N7MULL", 108, 48});
      for (int unit = 0; unit < 3; ++unit) desk.addUnit(order, mull, {"3121", 36, 48});
      continue;
    }
    const Row line = desk.addLine(order, {"3121", 48, 36});
    sizeUnit(desk.session, order.header(), line);
    comcalcprice(order, line);
  }
  desk.save(order);
  order.state().geditmode = true;
  return order;
}

/// From the double-click on the caption to the message that the order is done.
const bench::Figure kGlobalUpdate("packages.global_ms", 150, [] {
  Workstation desk;
  OpenOrder& order = mulledQuote(desk);
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { runLineForm(order); });
  std::vector<double> times;
  for (int run = 0; run < bench::runs(11); ++run) {
    // The two choices take turns, so every update has a new value to carry to the other lines.
    user.pick("optFfoam", run % 2 == 0 ? "Frame and Sash" : "Main Frame Sides & Head Only");
    times.push_back(bench::millisecondsOf([&] { user.clickLabel("Foam Filled: ", forms::Click::Double); }));
    // The message is answered outside the timing, but it has to be gone before the next pick.
    user.answer("Global Update Successful!");
  }
  return bench::Timings(times).percentile95();
});

double overPage(const std::string& figure) {
  // Five turns measure the figure five times and the page ten times, even if either was measured
  // before. The page is looked up by name, so renaming that figure makes these ratios throw.
  return bench::ratioInTurns(figure, "forms.page_ms");
}

// Each over the time in which the same stretch of the run builds a page of forty prompts.
const bench::Figure kChangeRatio("line.change_ratio", 2.0, [] { return overPage("line.change_ms"); });
const bench::Figure kSizeRatio("line.size_ratio", 2.0, [] { return overPage("line.size_ms"); });
const bench::Figure kSwitchRatio("line.switch_ratio", 2.0, [] { return overPage("line.switch_ms"); });

}  // namespace
}  // namespace rvde
