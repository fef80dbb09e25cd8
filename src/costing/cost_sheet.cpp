#include "costing/cost_sheet.h"

#include "session/open_order.h"

namespace rvde {

void CostSheet::clear() {
  const Entry empty{Value(""), Value(""), Value(0), Value(""), Value(0)};
  perUnit = {empty};
  total = {empty};
}

CostSheet& costSheetOf(const OpenOrder& order) {
  CostSheet& sheet = order.group<CostSheet>();
  if (sheet.perUnit.empty()) sheet.clear();
  return sheet;
}

StockChanges& stockChangesOf(const OpenOrder& order) {
  return order.group<StockChanges>();
}

}  // namespace rvde
