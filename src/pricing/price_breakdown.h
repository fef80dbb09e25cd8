#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// One step of a line's pricing. Headings, notes and spacers have no quantity and no amount.
struct BreakdownRow {
  std::string text;
  int quantity = 0;

  /// At list, for one unit of the line. It may have more than two decimals.
  Decimal amount;

  friend bool operator==(const BreakdownRow&, const BreakdownRow&) = default;
};

/// How a line came by its price, step by step. The rows do not sum to the price: some amounts have no row,
/// and some rows only explain. `order.group<PriceBreakdown>()` holds those of the last pricing.
class PriceBreakdown {
 public:
  /// Reads a line's `fpricebd`. The parts that a line of it lacks are empty or 0.
  static PriceBreakdown fromMemo(std::string_view memo);

  /// For `fpricebd`: "text,quantity,amount" and a carriage return for each row.
  std::string memo() const;

  void add(BreakdownRow row);

  /// Never empty: before the first step there is one blank row.
  const std::vector<BreakdownRow>& rows() const { return rows_; }

 private:
  std::vector<BreakdownRow> rows_{1};
  bool started_ = false;
};

}  // namespace rvde
