// Enters a few work orders into a sample plant, through the program's own routines, and has the shop floor
// batch, complete and ship some of their units, so that a newcomer finds the plant's screens filled.

#include <fmt/core.h>

#include <cstdio>

#include "app/login/sign_in.h"
#include "app/start_up/start_up.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"
#include "sample/unattended.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/session.h"
#include "support/shop_floor.h"

namespace rvde {
namespace {

struct Window {
  std::string_view model, quantity, width, height, location;
};

struct WorkOrder {
  std::string_view job, address;
  std::vector<Window> windows;
  /// Whether the shop floor has batched it yet.
  bool batched;
};

std::vector<WorkOrder> sampleWorkOrders() {
  return {
      {"Harbour Flats",
       "3 Quay Street",
       {{"3121", "2", "60", "48", "LIVING ROOM"}, {"3010", "1", "72", "48", "DINING ROOM"}},
       true},
      {"Birch Lane Addition", "77 Birch Lane", {{"3221", "3", "36", "60", "BEDROOMS"}}, false},
  };
}

void enter(Prompt* prompt, std::string_view value) {
  if (prompt != nullptr) {
    prompt->focus();
    prompt->setValue(value);
  }
  if (prompt == nullptr || !prompt->change()) throw std::runtime_error(fmt::format("{} was refused.", value));
  if (!prompt->isRemoved()) prompt->leave();
}

void enterWindow(LineEditor& editor, const Window& window) {
  editor.dropLine();
  enter(&editor.field(entry::kModel), window.model);
  enter(&editor.field(entry::kQuantity), window.quantity);
  enter(&editor.field(entry::kWidth), window.width);
  enter(&editor.field(entry::kHeight), window.height);
  leaveWidthHeight(editor);
  enter(&editor.field(entry::kLocation), window.location);
}

/// The serials of the order's lines, once it is saved.
std::vector<std::string> enterWorkOrder(const OrderTables& tables, const WorkOrder& workOrder) {
  OpenOrder order = startNewOrder(tables);
  openOrder(order);
  fillinwom(order, tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value());
  order.header().set(fjobname, workOrder.job);
  order.header().set(fjobaddr1, workOrder.address);

  LineEditor editor(order);
  editor.open();
  for (const Window& window : workOrder.windows) enterWindow(editor, window);
  editOrSave(editor);
  if (order.state().geditmode) throw std::runtime_error(fmt::format("{} was not saved.", workOrder.job));
  std::vector<std::string> serials;
  for (const Row& line : order.lines()) serials.push_back(trim(line[fserialno]));
  closeOrder(order);
  return serials;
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

/// Stands in for the screens of one run of the program.
class Clerk final : public StartUpScreens {
 public:
  explicit Clerk(Session& session) : session_(session) {}

  std::optional<WhichDatabase> databaseselection() override { return {}; }

  void logIn() override {
    if (!signIn(session_, {.account = "PLANT", .user = "SUPER", .password = "SUPER"}))
      throw std::runtime_error("SUPER cannot log in to the plant.");
  }

  void runHomeScreen() override {
    const OrderTables tables = OrderTables::open(session_, OrderKind::WorkOrder);
    std::vector<std::string> batched;
    for (const WorkOrder& workOrder : sampleWorkOrders()) {
      const std::vector<std::string> serials = enterWorkOrder(tables, workOrder);
      if (workOrder.batched) batched.insert(batched.end(), serials.begin(), serials.end());
    }
    runShopFloor(session_, batched);
  }

 private:
  Session& session_;
};

void enterSampleProduction(const std::filesystem::path& installation) {
  sample::Unattended prompts;
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  Clerk clerk(session);
  runProgram(session, absolute(installation), clerk);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: rvde-sample-production DIR/KTR\n");
    return 2;
  }
  try {
    rvde::enterSampleProduction(argv[1]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample-production: {}\n", fault.what());
    return 1;
  }
  return 0;
}
