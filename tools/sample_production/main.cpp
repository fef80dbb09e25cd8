// Fills a sample plant through the program's own routines, so that a newcomer finds its screens filled: the
// plant enters a few work orders and has the shop floor batch, complete and ship some of their units, and a
// dealer sends a few orders by EDT, of which the plant posts, schedules, costs and routes all but the last,
// which waits in its EDT review.

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "edt/received_order_posting.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "orders/edit_session.h"
#include "orders/order_opening.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "sample/received_orders.h"
#include "sample_entry/unattended_entry.h"
#include "schema/order_fields.h"
#include "sent_orders.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "session/session.h"
#include "session/work_in_hand.h"
#include "support/shop_floor.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Entered at the plant; the first is batched by the shop floor.
std::vector<sample::Job> plantWorkOrders() {
  return {
      {"Harbour Flats",
       "3 Quay Street",
       {{"3121", "2", "60", "48", "LIVING ROOM"}, {"3010", "1", "72", "48", "DINING ROOM"}}},
      {"Birch Lane Addition", "77 Birch Lane", {{"3221", "3", "36", "60", "BEDROOMS"}}},
  };
}

/// Sent by the dealer. The plant posts all but the last.
std::vector<sample::Job> dealerWorkOrders() {
  return {
      {"Cedar Row Townhomes",
       "12 Cedar Row",
       {{"3821", "4", "48", "36", "KITCHENS"}, {"3121", "2", "36", "48", "STAIRS"}}},
      {"Osprey Point Cabin",
       "5 Osprey Point Road",
       {{"3010", "2", "60", "60", "GREAT ROOM"}, {"3221", "1", "30", "48", "LOFT"}}},
      {"Fernhill School", "240 Fernhill Avenue", {{"3010", "6", "48", "24", "CLASSROOMS"}}},
      {"Pier Street Studio", "9 Pier Street", {{"3221", "2", "30", "54", "STUDIO"}}},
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

std::set<std::string> workOrderNumbers(const OrderTables& workOrders) {
  std::set<std::string> numbers;
  for (const Row& header : workOrders.headers().rows()) numbers.insert(trim(header[fwkorderno]));
  return numbers;
}

/// As the EDT review does: the held order is taken in hand, its lines are audited and saved, and it is
/// posted. Answers the new work order's number.
std::string post(Session& session, const std::string& holdNumber) {
  const OrderTables held = OrderTables::held(session);
  const OrderTables workOrders = OrderTables::open(session, OrderKind::WorkOrder);
  const std::set<std::string> before = workOrderNumbers(workOrders);
  bool& reviewing = session.work().gviewedt;
  reviewing = true;
  OpenOrder order(held, held.header(holdNumber).value());
  openOrder(order);
  // A dealer's order comes without the plant's tax code, which the reviewer gives it.
  sample::takeDealersTaxLocation(session, order.header());
  LineEditor editor(order);
  editor.open();
  editOrSave(editor);
  editOrSave(editor);
  reviewing = false;
  if (order.state().gnotaudited || !comtransedtreject(order, false))
    throw std::runtime_error(fmt::format("EDT order {} was not posted.", holdNumber));
  for (const std::string& number : workOrderNumbers(workOrders)) {
    if (!before.contains(number)) return number;
  }
  throw std::runtime_error(fmt::format("EDT order {} was posted under no number.", holdNumber));
}

/// As SUPER does on the header form: gives the order its completion and delivery dates and its route, and
/// saves it, which schedules it, costs its material and files it on the route's ship list.
void scheduleCostAndRoute(Session& session, const std::string& number, int daysOut) {
  const OrderTables workOrders = OrderTables::open(session, OrderKind::WorkOrder);
  OpenOrder order(workOrders, workOrders.header(number).value());
  openOrder(order);
  if (beginEdit(order, EditingForm::Header) != EditStart::Started)
    throw std::runtime_error(fmt::format("Work order {} could not be edited.", number));
  const Date today = session.clock().today();
  order.header().set(fcompldate, today + daysOut);
  order.header().set(feshpdate, today + daysOut + 2);
  order.header().set(fdistrib, "SND");
  if (!saveOrder(order, {.form = EditingForm::Header}))
    throw std::runtime_error(fmt::format("Work order {} was not saved.", number));
  closeOrder(order);
}

void receiveFromDealer(Session& session, const fs::path& scratch) {
  const std::vector<fs::path> files = sendFromDealer(scratch, dealerWorkOrders());
  const std::vector<std::string> held = sample::receiveEdtOrders(session, files);
  // This plant costs its orders as they are entered and saved.
  session.plantSwitches().gdocostinginorderentry = true;
  int daysOut = 5;
  for (std::size_t index = 0; index + 1 < held.size(); ++index) {
    scheduleCostAndRoute(session, post(session, held[index]), daysOut);
    daysOut += 3;
  }
}

void enterSampleProduction(Session& session, const fs::path& scratch) {
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  const std::vector<sample::Job> orders = plantWorkOrders();
  const std::vector<std::string> batched = sample::enterOrder(tables, orders[0]).lineSerials;
  sample::enterOrder(tables, orders[1]);
  runShopFloor(session, batched);
  receiveFromDealer(session, scratch);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  using namespace rvde;
  return sample::runSampleTool(
      argc, argv, "rvde-sample-production", "DIR/KTR", [](const fs::path& installation) {
        // The dealer's installation is made beside the plant's, and goes once its files are received.
        const fs::path scratch = absolute(installation).parent_path() / "dealer-sending.tmp";
        fs::remove_all(scratch);
        sample::runUnattended(
            installation,
            [](const Session&) {
              return LoginAttempt{.account = "PLANT", .user = "SUPER", .password = "SUPER"};
            },
            [&](Session& session) { enterSampleProduction(session, scratch); });
        fs::remove_all(scratch);
      });
}
