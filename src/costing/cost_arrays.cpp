// The cost sheet of a line: from its recorded transactions, or as the walk works it out.

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/materials.h"

namespace rvde {
namespace {

/// Right-aligned in 10 characters with 4 decimals.
Value fixedWidth(Decimal number) {
  return Value(str(number, 10, 4));
}

}  // namespace

void CostRun::buildCostArray() {
  using namespace kxwtxn;
  matCost_ = 0;
  sheet_.clear();
  if (cPassedSerialNo.empty()) return;
  bool first = true;
  for (const Row& record : materials().rowsWith(WO_SERIAL2, cWkOrderNo + padRight(cPassedSerialNo, 10))) {
    if (record[fexpired] || isBlank(record[fvalidated])) continue;
    Decimal usePer = record[fuseper];
    Decimal costPer = record[fcostper];
    Decimal useTot = record[fusetot];
    Decimal costTot = record[fcosttot];
    if (choices_.ignoreWasteAdd) {
      // Mends: the part's cost is of one order unit, which holds `fusetoord` usage units, and the cost per
      // unit was priced so; taking the waste off at the whole order unit's cost would leave a 12-foot bar's
      // waste costed twelve times over, the cost per unit below nothing.
      const Decimal perUsage =
          record[fusetoord] > 0 ? record[kxwtxn::fcost] / record[fusetoord] : record[kxwtxn::fcost];
      const Decimal waste = record[fwastenet];
      usePer = round(usePer - waste, 4);
      costPer = round(costPer - waste * perUsage, 4);
      useTot = round(useTot - waste * record[fqty], 4);
      costTot = round(costTot - waste * record[fqty] * perUsage, 4);
    }
    const Value part(record[fpartno]);
    const Value description(record[fdescript]);
    const Value unit(upper(trim(record[fusageai])));
    const CostSheet::Entry perUnit{part, description, fixedWidth(usePer), unit, fixedWidth(costPer)};
    const CostSheet::Entry total{part, description, fixedWidth(useTot), unit, fixedWidth(costTot)};
    if (first) {
      sheet_.perUnit.front() = perUnit;
      sheet_.total.front() = total;
      first = false;
    } else {
      sheet_.perUnit.push_back(perUnit);
      sheet_.total.push_back(total);
    }
    matCost_ += round(record[fcosttot], 4);
  }
}

void CostRun::buildUnrecordedArray() {
  const CostSheet::Entry perUnit{Value(cPartNo), Value(cDescript), Value(cUsePer), Value(cUsageAi),
                                 Value(cCostPer)};
  const CostSheet::Entry total{Value(cPartNo), Value(cDescript), Value(cUseTot), Value(cUsageAi),
                               Value(cCostTot)};
  const bool firstIsEmpty =
      sheet_.perUnit.front()[0].type() == Value::Type::Text && sheet_.perUnit.front()[0].text().empty();
  if (firstIsEmpty) {
    sheet_.perUnit.front() = perUnit;
    sheet_.total.front() = total;
  } else {
    sheet_.perUnit.push_back(perUnit);
    sheet_.total.push_back(total);
  }
  matCost_ += round(cCostTot, 4);
}

}  // namespace rvde
