#pragma once

// What a costing run leaves for the screens and reports: a line's parts, and the stock it moves.

#include <array>
#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// A line's parts, once for one unit and once for the whole quantity. Each row is part number, description,
/// usage, usage unit and cost. From the recorded transactions the usage and cost are texts of 10 characters;
/// worked out from the bill of material they are numbers.
struct CostSheet {
  using Entry = std::array<Value, 5>;

  std::vector<Entry> perUnit;
  std::vector<Entry> total;

  /// One empty row in each.
  void clear();
};

/// Changes of the parts' committed and on-hand pieces that wait for the order's save. A revert drops them.
struct StockChanges {
  struct Change {
    RowNumber part = 0;
    Decimal committed;
    Decimal onHand;
  };
  std::vector<Change> list;
};

/// Pieces of a usage quantity: divided by the pick-to-use factor (1 when 0 or less), to 4 decimals.
Decimal piecesOf(Decimal usage, Decimal factor);

CostSheet& costSheetOf(const OpenOrder& order);
StockChanges& stockChangesOf(const OpenOrder& order);

}  // namespace rvde
