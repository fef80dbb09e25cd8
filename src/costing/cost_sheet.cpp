/*
 * Keeps the cost sheet and pending stock changes in the order's groups.
 */
#include "costing/cost_sheet.h"

#include "session/open_order.h"

namespace rvde {

void CostSheet::clear() {
  const Entry empty{Value(""), Value(""), Value(0), Value(""), Value(0)};
  perUnit = {empty};
  total = {empty};
}

// Usage 10 at factor 3 gives 3.3333; at factor 0 it stays 10.
Decimal piecesOf(Decimal usage, Decimal factor) {
  return round(usage / (factor <= 0 ? Decimal(1) : factor), 4);
}

CostSheet& costSheetOf(const OpenOrder& order) {
  CostSheet& sheet = order.group<CostSheet>();
  // Readers thus find at least one row.
  if (sheet.perUnit.empty()) sheet.clear();
  return sheet;
}

StockChanges& stockChangesOf(const OpenOrder& order) {
  return order.group<StockChanges>();
}

}  // namespace rvde
