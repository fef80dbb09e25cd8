// The balances of a unit's sashes, and the patio-door series whose bills of material stand in for each other.

#include "costing/cost_run.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"

namespace rvde {

/// Glass alone uses the IGU bill; series 38 and 48 share theirs, by the order's flag.
std::string CostRun::modelSubstitution(const std::string& model) const {
  if (occursInAnyCase("IGU", model)) return "IGU";
  if (cUseModSub && beginsWith(model, "38")) return "48" + model.substr(2);
  if (!cUseModSub && beginsWith(model, "48")) return "38" + model.substr(2);
  return model;
}

std::string CostRun::balanceAltCode(std::string_view balancePart) const {
  const std::optional<Row> part = items_.find(kxitm::FPARTNO, padRight(trim(balancePart), 20));
  return part ? trim((*part)[kxitm::faltcode]) : std::string();
}

/// A usage per order unit of 0 counts the cost as that of one usage unit.
Decimal CostRun::balancerCost() {
  const std::optional<Row> part = items_.find(kxitm::FPARTNO, padRight(trim(cPartNo), 20));
  lDescriptMod = "Balancer " + trim(cPartNo);
  if (!part) return 0;
  const Decimal perOrderUnit = (*part)[kxitm::fusetoord];
  const Decimal cost = (*part)[kxitm::fcost];
  return round(perOrderUnit > 0 ? cost / perOrderUnit * cUsePer : cost * cUsePer, 4);
}

}  // namespace rvde
