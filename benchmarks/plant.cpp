/*
 * Times two tasks on a long work order that sits among many others: saving it with a new ship
 * date, and opening its status window. Both figures use one BusyPlant, built once by busyPlant()
 * and kept for the rest of the run. Its constructor fills the headers, saves the long order, and
 * then adds the unit rows and ship list files around it. The unit rows repeat the order's number
 * and line serials, so they can be written only after the lines exist.
 */
#include <stdexcept>

#include "harness/figure.h"
#include "harness/table_fill.h"
#include "orders/order_commit.h"
#include "plant/ship_files.h"
#include "plant/ui/work_order_status.h"
#include "platform/base/format.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/database.h"
#include "session/installation.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kLongLines = 50;
constexpr int kUnitsALine = 3;

/// A plant's busy data directory, with one long order on route SND that a SUPER saves.
class BusyPlant {
 public:
  BusyPlant() {
    // One header fewer than orders_, because the long order made below is the last.
    bench::fillTable(desk_.session, kxwom::table, orders_ - 1, [](Row& header, int index) {
      header.set(fwkorderno, std::to_string(200'000 + index));
      header.set(fdealerno, "DEMO");
    });
    order_ = &desk_.newOrder(OrderKind::WorkOrder);
    order_->header().set(fdistrib, "SND");
    order_->header().set(feshpdate, Date(2027, 3, 12));
    for (int item = 0; item < kLongLines; ++item) {
      Row line = desk_.addLine(*order_, {"3121", 30 + item % 20, 24 + item % 10, kUnitsALine});
      line.set(fmfgplant, desk_.session.database().gplantcode);
      serials_.push_back(line[fserialno]);
    }
    desk_.save(*order_);
    fillUnits();
    fillShipLists();
  }

  double millisecondsToReroute() {
    int run = 0;
    const auto moveDate = [&] {
      // The order starts on 12 March, so the first run moves it to the 16th, the next one back,
      // and so on. A save that found the same date again would have no move to make.
      order_->header().set(feshpdate, run++ % 2 == 0 ? Date(2027, 3, 16) : Date(2027, 3, 12));
    };
    const auto save = [&] {
      if (!postupdates(*order_)) throw std::runtime_error("The long order was not saved.");
    };
    return bench::timeRuns(9, save, moveDate).median();
  }

  double millisecondsToShowStatus() {
    User user;
    const auto open = [&] { user.start([&] { comwindetstat(*order_); }); };
    return bench::timeRuns(9, open, [&] { user.stop(); }).median();
  }

 private:
  void fillUnits() {
    const int ownUnits = kLongLines * kUnitsALine;
    const std::string number = order_->number();
    bench::fillTable(desk_.session, kxwowd::table, units_, [&](Row& unit, int index) {
      // The last 150 rows belong to the long order, three to a line in the order of serials_. With
      // 200,000 rows, index 199,850 has ownIndex 0 and takes the first serial, and index 199,999
      // has ownIndex 149 and takes the fiftieth. units_ must be at least 150 for the order to get
      // all its units.
      const bool own = index >= units_ - ownUnits;
      const int ownIndex = index - (units_ - ownUnits);
      unit.set(kxwowd::fwkorderno, own ? number : std::to_string(200'000 + index % (orders_ - 1)));
      unit.set(kxwowd::fserialno,
               own ? serials_.at(ownIndex / kUnitsALine) : std::to_string(900'000 + index));
      unit.set(kxwowd::fserialno2, unit[kxwowd::fserialno]);
      unit.set(kxwowd::fmodelno, "3121");
      unit.set(kxwowd::fbatchdate, Date(2027, 3, 2) + index / 999'000);
      // Bins run from 1 to 999 before the batch number moves on, so 200,000 rows share no pair of
      // batch and bin: index 2000 is batch 3, bin 3.
      unit.set(kxwowd::fbatchno, 1 + index / 999 % 999);
      unit.set(kxwowd::fbinno, 1 + index % 999);
    });
  }

  void fillShipLists() {
    const std::filesystem::path& folder = desk_.session.installation().gshipdir;
    for (int list = 0; list < shipLists_; ++list) {
      // The three numbers together repeat only after 2,100 lists, so 500 lists get 500 files. List
      // 30 is R050203S-001.DBF, and list 330 differs from it in the last pair alone:
      // R050223S-001.DBF.
      const std::string name =
          fmt::format("R{:02}{:02}{:02}S-001.DBF", list % 25, 1 + list / 25 % 12, 1 + list % 28);
      Table table = comshipfile(desk_.session, folder / name);
      table.append().set(shiplist::fdupwko, std::to_string(200'000 + list));
      if (!table.commit()) throw std::runtime_error("A ship list could not be stored.");
    }
  }

  const int orders_ = bench::fixtureOf(20'000);
  const int units_ = bench::fixtureOf(200'000);
  const int shipLists_ = bench::fixtureOf(500);
  Workstation desk_{sample::Kind::Plant};
  OpenOrder* order_ = nullptr;
  std::vector<std::string> serials_;
};

BusyPlant& busyPlant() {
  static BusyPlant plant;
  return plant;
}

const bench::Figure kReroute("plant.reroute_ms", 150, [] { return busyPlant().millisecondsToReroute(); });

const bench::Figure kStatus("plant.status_ms", 200, [] { return busyPlant().millisecondsToShowStatus(); });

}  // namespace
}  // namespace rvde
