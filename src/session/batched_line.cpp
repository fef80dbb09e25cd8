#include "session/batched_line.h"

#include "platform/base/text.h"
#include "platform/tables/row.h"
#include "schema/order_fields.h"

namespace rvde {

bool isAddMull(const Row& unit) {
  return occursInAnyCase(firstChars(unit[fmodelno], 4), "ADDMULL");
}

bool isAddMullInCapitals(const Row& unit) {
  return occursIn(firstChars(unit[fmodelno], 4), "ADDMULL");
}

bool isBatched(const Row& unit, const BatchTest& test) {
  const bool isPassedOver = test.addMullsInCapitalsOnly ? isAddMullInCapitals(unit) : isAddMull(unit);
  if (!test.countsAddMulls && isPassedOver) return false;

  const bool isLine = unit.has(fnumunits);
  if (isLine && test.needsBatchDate && unit[fbdate].isBlank()) return false;

  // Settles: a line with units is batched by its units to batch alone, as the lock-down guard, the header,
  // the plant's lists and the size limits each test it; its quantity to batch is not asked as well.
  const bool goesByUnits = isLine && unit[fnumunits] > 0 && !(test.tbarAsOneFrame && unit[ftbar]);
  if (goesByUnits) return unit[favailbat2] != unit[fqty] * unit[fnumunits];
  return unit[favailbat] != unit[fqty];
}

}  // namespace rvde
