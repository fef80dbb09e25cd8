#include "orders/order_removal.h"

#include "deferred_screens/screen_tracking.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

/// Those filed under the order's number, and those that only hang on one of its lines.
std::vector<Row> allUnitsOf(const OpenOrder& order) {
  if (order.number().empty()) return {};
  std::vector<Row> units = order.tables().units().rowsWith(kxwow::FWKORDERNO, order.number()).toVector();
  for (const Row& line : order.lines()) {
    for (const Row& unit : order.unitsOf(line)) {
      if (unit[fwkorderno].empty()) units.push_back(unit);
    }
  }
  return units;
}

}  // namespace

OrderRemoval::~OrderRemoval() {
  // What cannot be put back on the disk now stays pending, for the order's next save.
  for (Removed& step : removed_) {
    try {
      for (Row& row : step.rows) row.recall();
      for (Row& row : step.rows) static_cast<void>(step.table->commit(row));
    } catch (const TableError& error) {
      order_.session().prompts().log(error.what());
    }
  }
}

bool OrderRemoval::removeDetails() {
  const OrderTables& tables = order_.tables();
  return remove(tables.units(), allUnitsOf(order_)) && remove(tables.lines(), order_.lines().toVector()) &&
         remove(tables.accessories(),
                tables.accessories().rowsWith(kxwac::FWKORDERNO, order_.number()).toVector());
}

bool OrderRemoval::removeScreens() {
  return remove(order_.tables().screens(), screenRowsOf(order_.tables(), order_.number()).toVector());
}

bool OrderRemoval::removeHeader() {
  return order_.header().isDeleted() || remove(order_.tables().headers(), {order_.header()});
}

bool OrderRemoval::remove(Table& table, std::vector<Row> rows) {
  if (rows.empty()) return true;
  removed_.push_back({&table, std::move(rows)});
  for (Row& row : removed_.back().rows) row.remove();
  return commit_(table);
}

}  // namespace rvde
