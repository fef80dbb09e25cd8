// Enters a few work orders into a sample plant, through the program's own routines, and has the shop floor
// batch, complete and ship some of their units, so that a newcomer finds the plant's screens filled.

#include <stdexcept>

#include "platform/base/clock.h"
#include "sample_entry/unattended_entry.h"
#include "session/session.h"
#include "support/shop_floor.h"

namespace rvde {
namespace {

struct WorkOrder {
  sample::Job job;
  /// Whether the shop floor has batched it yet.
  bool batched;
};

std::vector<WorkOrder> sampleWorkOrders() {
  return {
      {{"Harbour Flats",
        "3 Quay Street",
        {{"3121", "2", "60", "48", "LIVING ROOM"}, {"3010", "1", "72", "48", "DINING ROOM"}}},
       true},
      {{"Birch Lane Addition", "77 Birch Lane", {{"3221", "3", "36", "60", "BEDROOMS"}}}, false},
  };
}

/// The first batch of the day: the first bin made and shipped, the second made.
void runShopFloor(const Session& session, const std::vector<std::string>& lineSerials) {
  ShopFloor floor(session);
  const DateTime now = session.clock().now();
  std::vector<Bin> bins;
  Bin next{.day = session.clock().today(), .batch = 1, .bin = 1};
  for (const std::string& serial : lineSerials) {
    for (const Bin& bin : floor.batch(serial, next)) {
      bins.push_back(bin);
      next.bin = bin.bin + 1;
    }
  }
  if (bins.size() < 2) throw std::runtime_error("The shop floor found too few units to batch.");
  floor.complete(bins[0], now);
  floor.ship(bins[0], now);
  floor.complete(bins[1], now);
}

void enterSampleProduction(Session& session) {
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  std::vector<std::string> batched;
  for (const WorkOrder& workOrder : sampleWorkOrders()) {
    const std::vector<std::string> serials = sample::enterOrder(tables, workOrder.job).lineSerials;
    if (workOrder.batched) batched.insert(batched.end(), serials.begin(), serials.end());
  }
  runShopFloor(session, batched);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  using namespace rvde;
  return sample::runSampleTool(argc, argv, "rvde-sample-production", "DIR/KTR", [](const auto& installation) {
    sample::runUnattended(
        installation,
        [](const Session&) { return LoginAttempt{.account = "PLANT", .user = "SUPER", .password = "SUPER"}; },
        enterSampleProduction);
  });
}
