#include "costing/part_cost.h"

#include "costing/cost_run.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/open_order.h"

namespace rvde {

/// Costs the rows as given, which may be a changed copy, records nothing and moves no stock.
std::optional<Decimal> comgetcostforonepart(const OpenOrder& order, const LineUnit& unit,
                                            std::string_view part, int quantity) {
  CostChoices choices;
  choices.singlePart = upper(trim(part));
  if (unit.isSubUnit()) choices.singlePartUnit = upper(trim(unit.unit[fserialno]));
  choices.quantityOverride = quantity;
  choices.records = false;
  order.currentLine().gmat_cost = 0;
  CostRun run(order, choices);
  run.useRows(unit);
  return run.run(order.number() + "." + trim(unit.line[fserialno]), "UNRECORDED_COST_ARRAY");
}

}  // namespace rvde
