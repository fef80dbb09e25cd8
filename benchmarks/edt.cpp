#include "edt/edt_text.h"
#include "edt/order_text_import.h"
#include "harness/figure.h"
#include "platform/os/files.h"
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

}  // namespace
}  // namespace rvde
