#include "orders/fixed_units.h"

#include "schema/order_fields.h"
#include "session/order_tables.h"

namespace rvde {

// Fixed when no unit opens: the same as the units' operating counts summing to 0, since none is below 0.
bool tbarmullnonoperate(const OrderTables& tables, const Row& line) {
  return line[fnumunits] <= 0 ||
         tables.unitsOf(line).where([](const Row& unit) { return unit[foperate] > 0; }).empty();
}

}  // namespace rvde
