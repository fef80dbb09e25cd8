#pragma once

// The quote overrides of an account's model-level discount rules, the lines of "[PRICINGDISCOUNTS]":
// "qarn6=12.50~41*{4121}(10.00)" gives the 6000 series' models that begin with 41, but 4121, 12.50 percent
// on work orders and 10.00 on quotes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

struct DiscountOverride {
  /// Which line of the memo it came from, to be written back there.
  size_t memoLine = 0;
  std::string line;
  Decimal discount;
  std::string include;
  std::string exclude;
  Decimal quoteOverride;
};

/// Every rule of the memo's sections, in memo order; blank lines are none.
std::vector<DiscountOverride> discountOverrides(std::string_view memo);

/// The series as the dialog shows it: "6000", "IGU", or blank for an unknown code.
std::string shownProductLine(std::string_view code);
std::string shownInclusion(std::string_view stored);
std::string shownExclusion(std::string_view stored);

/// The memo with each rule's own line written as the dialog writes it, two decimals and no blanks, and every
/// line trimmed and ended by CR.
std::string withDiscountOverrides(std::string_view memo, const std::vector<DiscountOverride>& rules);

}  // namespace rvde
