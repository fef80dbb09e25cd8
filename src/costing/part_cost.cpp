/*
 * Prices one part of a unit through a costing run that is told to record nothing. The choices
 * narrow the run to that part, the run is handed the caller's rows, and the current line's
 * material cost is zeroed before and after, so that no figure stays behind there.
 */
#include "costing/part_cost.h"

#include "costing/cost_run.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// Vent glass is costed for each operating sash, but for these models it is one lite.
bool sharesVentGlass(std::string_view part, const Row& unit) {
  const std::string model = trim(unit[fmodelno]);
  const std::string series = charsAt(unit.padded(fmodelno), 2, 3);
  return sameText(part, "GLASS2") && unit[foperate] > 1 && !occursInAnyCase(model, "4622,4722") &&
         !occursInAnyCase(series, "842,132");
}

}  // namespace

std::optional<Decimal> comgetcostforonepart(const OpenOrder& order, const LineUnit& unit,
                                            std::string_view part, int quantity, std::string_view xoxSash) {
  const Session& session = order.session();
  if (!session.hasTable(kxbom::table) || !session.hasTable(kxitm::table)) return {};
  CostChoices choices;
  choices.singlePart = upper(trim(part));
  // A sub-unit is named by its own serial number, while the run below is still started for its
  // line.
  if (unit.isSubUnit()) choices.singlePartUnit = upper(trim(unit.unit[fserialno]));
  choices.quantityOverride = quantity;
  choices.xoxSash = xoxSash;
  choices.records = false;
  Decimal& matCost = order.currentLine().gmat_cost;
  matCost = 0;
  CostRun run(order, choices);
  run.useRows(unit);
  Decimal cost = run.run(order.number() + "." + trim(unit.line[fserialno]), "UNRECORDED_COST_ARRAY");
  // The test lets through only counts above 1, so this cannot divide by zero: 30 for three sashes
  // becomes 10.
  if (sharesVentGlass(choices.singlePart, unit.unit)) cost = cost / unit.unit[foperate];
  matCost = 0;
  return cost;
}

}  // namespace rvde
