/*
 * Times opening a work order, searching for one, recalculating a quote and saving a quote. The
 * opening and search figures share one Plant, which busyPlant() builds on first use, before the
 * timed runs. The growth figure divides the opening time there by that in a much smaller plant,
 * while recalculation and saving each make a quote of their own. Throughout, timeRuns gets the
 * work to time and a step that readies the next run, and the median is what counts.
 */
#include <stdexcept>

#include "harness/figure.h"
#include "harness/table_fill.h"
#include "orders/edit_session.h"
#include "orders/recalculation.h"
#include "orders/ui/order_lookup.h"
#include "platform/base/format.h"
#include "schema/order_layouts.h"
#include "session/work_in_hand.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kFirstNumber = 100'000;
constexpr int kLinesAnOrder = 5;
constexpr int kLinesOfLongOrder = 50;

/// A plant with so many work orders. The one in the middle is long.
class Plant {
 public:
  explicit Plant(int orders) : longOrder_(std::to_string(kFirstNumber + orders / 2)) {
    bench::fillTable(desk_.session, kxwom::table, orders, [](Row& header, int index) {
      header.set(fwkorderno, std::to_string(kFirstNumber + index));
      header.set(fdealerno, "DEMO");
      // 7919 and 100,003 share no factor, so up to 100,003 orders get different names, scattered
      // against the order of their numbers: index 1 gives Job 7919 and index 13 gives Job 2944.
      header.set(fjobname, fmt::format("Job {}", index * 7919L % 100'003));
    });
    // The long order gets its first five lines like any other order, and the rows past shortLines
    // add the other 45. With 100 orders shortLines is 500: index 499 is item 5 of the last order,
    // index 500 is item 6 of the long one, and index 544 is its item 50.
    const int shortLines = orders * kLinesAnOrder;
    bench::fillTable(
        desk_.session, kxwot::table, shortLines + kLinesOfLongOrder - kLinesAnOrder,
        [&](Row& line, int index) {
          line.set(fwkorderno,
                   index < shortLines ? std::to_string(kFirstNumber + index / kLinesAnOrder) : longOrder_);
          line.set(fitemno,
                   1 + (index < shortLines ? index % kLinesAnOrder : index - shortLines + kLinesAnOrder));
          line.set(fserialno, std::to_string(index));
          line.set(fmodelno, "3121");
        });
    desk_.session.work().gdoctype = OrderKind::WorkOrder;
  }

  /// From nothing to the long order's lines in hand.
  double millisecondsToOpen() {
    User user;
    size_t lines = 0;
    const RunHeaderForm load = [&](OpenOrder& order, OpenedFrom) { lines = order.lines().toVector().size(); };
    const auto open = [&] {
      desk_.session.work().gconvertedworkordernumber = "GET" + longOrder_;
      user.start([&] { rvnewedit(desk_.session, load); });
    };
    const double milliseconds = bench::timeRuns(21, open, [&] { user.stop(); }).median();
    // The step between runs stops the user of the run before, which leaves the last run to be
    // stopped here.
    user.stop();
    // The count comes from the load callback, so an opening that never reached the lines cannot
    // pass as a fast one.
    if (lines != kLinesOfLongOrder) throw std::runtime_error("The long order did not open.");
    return milliseconds;
  }

  double millisecondsToSearch() {
    User user;
    const auto search = [&] {
      user.press(forms::Key::F2);
      user.clickHeading("orders", "Job Name");
    };

    // A lookup that has searched before knows more of the table, so each run starts a new one.
    const auto startLookup = [&] {
      user.stop();
      user.start([&] { rvnewedit(desk_.session, [](OpenOrder&, OpenedFrom) {}); });
    };
    return bench::timeRuns(9, search, startLookup).median();
  }

 private:
  Workstation desk_{sample::Kind::Plant};
  std::string longOrder_;
};

Plant& busyPlant() {
  static Plant plant(bench::fixtureOf(100'000));
  return plant;
}

const bench::Figure kOpen("orders.open_ms", 50, [] { return busyPlant().millisecondsToOpen(); });

// The long order has 50 lines in both plants, so the ratio shows what the size of the tables
// around it costs.
const bench::Figure kGrowth("orders.growth", 1.5, [] {
  return busyPlant().millisecondsToOpen() / Plant(bench::fixtureOf(100)).millisecondsToOpen();
});

const bench::Figure kSearch("orders.search_ms", 100, [] { return busyPlant().millisecondsToSearch(); });

const bench::Figure kRecalculation("orders.recalc_ms", 150, [] {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  for (int item = 0; item < 200; ++item) desk.addLine(quote, {"3121", 30 + item % 40, 24 + item % 30});
  desk.save(quote);

  // Each run finds every line out of date, and stores it.
  const auto spoil = [&] {
    for (Row& line : quote.lines()) line.set(fretail, 0);
    desk.save(quote);
  };
  return bench::timeRuns(
             9, [&] { bench::keep(validatecalcs(quote)); }, spoil)
      .median();
});

// 1.25 times the figure of a save that stored its tables one by one.
const bench::Figure kSave("orders.save_ms", 3.3, [] {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  for (int item = 0; item < kLinesOfLongOrder; ++item) desk.addLine(quote, {"3121", 30 + item % 40, 24});
  desk.save(quote);

  int round = 0;
  const auto changeEveryLine = [&] {
    if (beginEdit(quote, EditingForm::Header) != EditStart::Started)
      throw std::runtime_error("The quote could not be edited.");
    // A new number each round gives every line a text it did not have, so each timed save has
    // changes to store.
    ++round;
    for (Row& line : quote.lines()) line.set(flocation, fmt::format("Room {}", round));
  };
  const auto save = [&] {
    if (!saveOrder(quote, {})) throw std::runtime_error("The quote could not be saved.");
  };
  return bench::timeRuns(21, save, changeEveryLine).median();
});

}  // namespace
}  // namespace rvde
