#include "orders/fixed_units.h"

#include "schema/order_fields.h"
#include "session/order_tables.h"

namespace rvde {

// An operating count is never below 0, so one unit that opens makes the sum of the counts positive.
bool tbarmullnonoperate(const OrderTables& tables, const Row& line) {
  return line[fnumunits] <= 0 ||
         tables.unitsOf(line).where([](const Row& unit) { return unit[foperate] > 0; }).empty();
}

}  // namespace rvde
