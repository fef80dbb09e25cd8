/*
 * Holds a discount for each series in the array slot given by the series' place in `allSeries()`,
 * filled from a dealer's row or an order header. `productLineDiscount` matches a line's code
 * against a fixed table, and the first entry that fits names the series whose slot is read. The
 * patio door is the one case where the model changes that series.
 */
#include "edt/dealer_pairs.h"

#include <algorithm>

#include "platform/base/text.h"
#include "pricing/series.h"

namespace rvde {
namespace {

struct LineCode {
  std::string_view code;
  std::string_view series;
  bool wholeOnly = false;
};

constexpr LineCode kLineCodes[] = {
    {"TEVR4", "4000"}, {"GRDN", "4000", true}, {"TEVR2", "2000"}, {"QARN1", "1000"},
    {"QARN6", "6000"}, {"QARN3", "3000"},      {"QARN5", "5000"}, {"IGU", "IGU"},
};

// Needs a reference to an element of `allSeries()` itself: the index comes from its address, so a
// copy would give a meaningless one.
size_t indexOf(const Series& series) {
  // Beyond the table, `at` throws.
  return static_cast<size_t>(&series - allSeries().data());
}

bool matches(const LineCode& entry, std::string_view line, ProductLineMatch match) {
  if (match == ProductLineMatch::Whole) return sameTextAnyCase(line, entry.code);
  // By its beginning "tevr4x" takes the 4000 series' value; held whole it matches nothing.
  return !entry.wholeOnly && beginsWithAnyCase(line, entry.code);
}

}  // namespace

DealerPairs DealerPairs::ofDealer(const Row& dealer) {
  DealerPairs pairs;
  for (const Series& series : allSeries()) pairs.values_.at(indexOf(series)) = series.dealerValue(dealer);
  return pairs;
}

DealerPairs DealerPairs::ofHeader(const Row& header) {
  DealerPairs pairs;
  for (const Series& series : allSeries()) pairs.values_.at(indexOf(series)) = header[series.discount];
  return pairs;
}

void DealerPairs::setInto(Row& header) const {
  for (const Series& series : allSeries()) header.set(series.discount, (*this)[series]);
}

Decimal DealerPairs::operator[](const Series& series) const {
  return values_.at(indexOf(series));
}

std::optional<Decimal> productLineDiscount(const DealerPairs& pairs, std::string_view line,
                                           std::string_view model, ProductLineMatch match) {
  const std::string_view code = trimmedView(line);
  const auto found =
      std::ranges::find_if(kLineCodes, [&](const LineCode& entry) { return matches(entry, code, match); });
  if (found == std::end(kLineCodes)) return std::nullopt;
  const bool patioDoor = found->series == "6000" && beginsWith(trimmedView(model), "68");
  return pairs[seriesLabelled(patioDoor ? "6800" : found->series)];
}

}  // namespace rvde
