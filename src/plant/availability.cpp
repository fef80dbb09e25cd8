#include "plant/availability.h"

#include <algorithm>

#include "platform/tables/row.h"
#include "schema/order_fields.h"

namespace rvde {

Availability fullAvailability(const Row& line) {
  const int quantity = line[fqty];
  const int units = quantity * std::max(line[fnumunits], 1);
  // A T-bar line's units are batched one by one, and it goes on from there as one frame.
  const int frames = line[ftbar] ? quantity : units;
  return {.toBatch = quantity,
          .unitsToBatch = units,
          .toSchedule = frames,
          .toComplete = frames,
          .toShip = frames,
          .toInvoice = quantity};
}

void makeFullyAvailable(Row& line) {
  const Availability full = fullAvailability(line);
  const std::pair<IntegerField, int> counters[] = {
      {favailbat, full.toBatch},     {favailbat2, full.unitsToBatch}, {favailschd, full.toSchedule},
      {favailcomp, full.toComplete}, {favailship, full.toShip},       {favailinv, full.toInvoice}};
  for (const auto& [counter, count] : counters) {
    if (line[counter] != count) line.set(counter, count);
  }
}

}  // namespace rvde
