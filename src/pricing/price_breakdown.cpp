#include "pricing/price_breakdown.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

/// Cuts the number after the last comma off the text. Row texts hold commas of their own.
Decimal takeLastNumber(std::string& text) {
  const size_t comma = text.rfind(',');
  if (comma == std::string::npos) return 0;
  const Decimal number = val(std::string_view(text).substr(comma + 1));
  text.erase(comma);
  return number;
}

/// Split at each carriage return, line feed, or the two together, and never wrapped however long.
std::vector<std::string> rowLines(std::string_view memo) {
  std::vector<std::string> lines;
  while (!memo.empty()) {
    const size_t end = std::min(memo.find_first_of("\r\n"), memo.size());
    lines.emplace_back(memo.substr(0, end));
    const size_t separator = memo.substr(end).starts_with("\r\n") ? 2 : 1;
    memo.remove_prefix(std::min(end + separator, memo.size()));
  }
  return lines;
}

}  // namespace

PriceBreakdown PriceBreakdown::fromMemo(std::string_view memo) {
  PriceBreakdown breakdown;
  for (std::string& text : rowLines(memo)) {
    const Decimal amount = takeLastNumber(text);
    const int quantity = takeLastNumber(text).toInt();
    breakdown.add({std::move(text), quantity, amount});
  }
  return breakdown;
}

std::string PriceBreakdown::memo() const {
  std::string memo;
  for (const BreakdownRow& row : rows_) {
    memo += row.text + ',' + std::to_string(row.quantity) + ',' + row.amount.text(2) + '\r';
  }
  return memo;
}

void PriceBreakdown::add(BreakdownRow row) {
  if (!started_) rows_.clear();
  started_ = true;
  rows_.push_back(std::move(row));
}

}  // namespace rvde
