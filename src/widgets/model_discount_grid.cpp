#include "widgets/model_discount_grid.h"

#include "platform/base/prompts.h"

namespace rvde {

ModelDiscountOverrideGrid::ModelDiscountOverrideGrid(Prompts& prompts) : prompts_(prompts) {
  named("grdModelDiscounts");
  // Only the override is typed: Tab and Enter go from one row's override to the next.
  columns({{.heading = "Line", .field = discmod::line, .tabStop = false},
           {.heading = "Discount", .field = discmod::discount, .tabStop = false},
           {.heading = "Include", .field = discmod::include, .width = 20, .tabStop = false},
           {.heading = "Exclude", .field = discmod::exclude, .width = 20, .tabStop = false},
           {.heading = "Discount Override",
            .field = discmod::discoverd,
            .editable = true,
            .onLeave = [this](Row& row) { checkOverride(row); }}});
}

void ModelDiscountOverrideGrid::checkOverride(Row& row) {
  const Decimal override = row[discmod::discoverd];
  if (override < row[discmod::discount]) return;
  prompts_.tell(
      "Discount Override",
      "The Quote Model Level Discount Override must be less than the assigned Work Order Model Level "
      "Discount.\r\rThe Quote Model Level Discount Override value will be reset to zero.\r");
  row.set(discmod::discoverd, Decimal(0));
  refresh();
}

}  // namespace rvde
