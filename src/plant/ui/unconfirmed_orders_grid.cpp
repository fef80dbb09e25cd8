#include "plant/ui/unconfirmed_orders_grid.h"

#include "schema/order_fields.h"

namespace rvde {

void showUnconfirmedOrders(forms::DataGrid& grid) {
  grid.columns({
      {.heading = "Edt", .field = fedt},
      {.heading = "Work Order #", .field = fwkorderno},
      {.heading = "Dealer #", .field = fdealerno},
      {.heading = "Pri", .field = fpriority},
      {.heading = "PO #", .field = fpono},
      {.heading = "Job Name", .field = fjobname},
      {.heading = "Ordered", .field = forddate},
      {.heading = "Missing", .field = fmissing},
  });
}

}  // namespace rvde
