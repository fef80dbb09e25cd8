#include <optional>
#include <stdexcept>

#include "edt/edt_text.h"
#include "edt/order_text_import.h"
#include "edt/received_order_posting.h"
#include "harness/figure.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/order_tables.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// 200 lines, the first 50 with two sub-units each, and 20 accessories.
EdtOrderRows largeOrder() {
  EdtOrderRows order{Row(kxwom::table.layout()), {}, {}};
  order.header.set(fwkorderno, "512");
  order.header.set(ftranlog, "Entered.\r\nPriced.\r\n");
  for (int line = 0; line < 200; ++line) {
    Row row(kxwot::table.layout());
    row.set(fwkorderno, "512");
    row.set(fserialno, std::to_string(1000 + line));
    row.set(fnumunits, line < 50 ? 2 : 0);
    std::vector<Row> units;
    for (int unit = 0; line < 50 && unit < 2; ++unit) {
      units.push_back(Row(kxwow::table.layout()));
      units.back().set(fserialno2, std::to_string(1000 + line));
    }
    order.lines.push_back({row, units});
  }
  for (int accessory = 0; accessory < 20; ++accessory) {
    order.accessories.push_back(Row(kxwac::table.layout()));
    order.accessories.back().set(fwkorderno, "512");
  }
  return order;
}

// Writes a large order as an EDT file and reads it back into tables of its own.
const bench::Figure kFile("edt.file_ms", 100, [] {
  Workstation desk;
  const EdtOrderRows order = largeOrder();
  const ScratchFolder folder;
  return bench::timeRuns(5,
                         [&] {
                           writeFile(folder / "512.txt", edtOrderText(order));
                           const OrderTables into = OrderTables::scratch(desk.session);
                           static_cast<void>(importOrderText(into, folder / "512.txt"));
                         })
      .median();
});

/// A dealer's work order of 50 windows, as its EDT send writes it.
std::filesystem::path sentOrder(const ScratchFolder& folder) {
  Workstation dealer;
  OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
  for (int line = 0; line < 50; ++line) dealer.addLine(order, {line % 2 == 0 ? "3121" : "4010", 36, 48});
  dealer.save(order);
  const std::filesystem::path file = folder / "DEMO-ADMIN-_BENCH0001.txt";
  writeFile(file, edtOrderText(edtOrderRows(order.tables(), order.header()),
                               {.subUnits = SubUnits::OfEveryLine, .status = "DEMO-ADMIN-_BENCH0001"}));
  return file;
}

// Posts a received order of 50 lines at a plant: new numbers, the plant's terms and prices, one store.
const bench::Figure kPosting("edt.post_ms", 400, [] {
  const ScratchFolder folder;
  const std::filesystem::path files[] = {sentOrder(folder)};
  Workstation plant(sample::Kind::Plant);
  std::optional<OrderTables> held;
  std::optional<OpenOrder> order;
  int sent = 0;
  const auto receive = [&] {
    const std::string number = sample::receiveEdtOrders(plant.session, files).at(0);
    order.reset();
    held.emplace(OrderTables::held(plant.session));
    // Each as another order of the dealer's, so that none is a duplicate.
    Row header = held->header(number).value();
    header.set(fedtstamp, "(" + std::to_string(++sent) + ")-BENCH");
    static_cast<void>(held->headers().commit());
    order.emplace(*held, header);
  };
  const auto post = [&] {
    if (!comtransedtreject(*order, false)) throw std::runtime_error("The received order was not posted.");
  };
  return bench::timeRuns(5, post, receive).median();
});

}  // namespace
}  // namespace rvde
