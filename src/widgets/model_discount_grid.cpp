#include "widgets/model_discount_grid.h"

#include "platform/base/prompts.h"

namespace rvde {

ModelDiscountOverrideGrid::ModelDiscountOverrideGrid(Prompts& prompts) : prompts_(prompts) {
  named("grdModelDiscounts");
  // Only the override is typed: Tab and Enter go from one row's override to the next.
  columns({{.heading = "Line", .field = discmodrows::line, .tabStop = false},
           {.heading = "Discount", .field = discmodrows::discount, .tabStop = false},
           {.heading = "Include", .field = discmodrows::include, .width = 20, .tabStop = false},
           {.heading = "Exclude", .field = discmodrows::exclude, .width = 20, .tabStop = false},
           {.heading = "Discount Override",
            .field = discmodrows::discoverd,
            .editable = true,
            .onLeave = [this](Row& row) { checkOverride(row); }}});
  scrollBars(forms::ScrollBars::DownOnly);
}

void ModelDiscountOverrideGrid::checkOverride(Row& row) {
  const Decimal override = row[discmodrows::discoverd];
  if (override < row[discmodrows::discount]) return;
  // Settles: the grid's own check words this message, with its closing line end; the override screen that
  // places the grid only repeats its sentences.
  prompts_.tell(
      "Discount Override",
      "The Quote Model Level Discount Override must be less than the assigned Work Order Model Level "
      "Discount.\r\rThe Quote Model Level Discount Override value will be reset to zero.\r");
  row.set(discmodrows::discoverd, Decimal(0));
  refresh();
}

}  // namespace rvde
