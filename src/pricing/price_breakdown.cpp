#include "pricing/price_breakdown.h"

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

}  // namespace

PriceBreakdown PriceBreakdown::fromMemo(std::string_view memo) {
  PriceBreakdown breakdown;
  // Read as every memo is: a line past 1024 characters would wrap, which no step's text comes near.
  for (std::string& text : memoLines(memo)) {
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
