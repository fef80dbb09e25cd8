/*
 * Gives a grid its columns for unconfirmed orders, taking the last one either from a stored field
 * or from a function the caller passes; the rows are set by the caller.
 */
#include "plant/ui/unconfirmed_orders_grid.h"

#include "schema/order_fields.h"

namespace rvde {

void showUnconfirmedOrders(forms::DataGrid& grid, std::function<Value(const Row&)> missing) {
  forms::DataColumn missingColumn{.heading = "Missing", .width = 7};
  if (missing) {
    // A passed function replaces the field, so such a list needs no fmissing.
    missingColumn.value = std::move(missing);
  } else {
    missingColumn.field = fmissing;
  }
  grid.columns({
      {.heading = "Edt", .field = fedt},
      {.heading = "Work Order #", .field = fwkorderno},
      {.heading = "Dealer #", .field = fdealerno},
      {.heading = "Pri", .field = fpriority},
      {.heading = "PO #", .field = fpono},
      {.heading = "Job Name", .field = fjobname},
      {.heading = "Ordered", .field = forddate},
      missingColumn,
  });
}

}  // namespace rvde
