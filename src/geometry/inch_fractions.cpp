/*
 * Keeps a table of inch fractions sorted by value and answers lookups by walking its rows.
 * roundedDown and largestBelow rely on that order, which the constructor sets up. The lookups
 * return pointers into the table's own rows, or null when nothing fits, so a caller must hold the
 * table for as long as it uses a row. The program's current table sits behind a mutex as a shared
 * pointer; useInchFractions swaps the pointer, and whoever still holds the old table can go on
 * reading it.
 */
#include "geometry/inch_fractions.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

bool isStep(const InchFraction& row, InchStep step) {
  return step == InchStep::ThirtySecond || row.isSixteenth;
}

struct InUse {
  std::mutex guard;
  std::shared_ptr<const InchFractions> fractions =
      std::make_shared<const InchFractions>(InchFractions::shipped());
};

InUse& inUse() {
  static InUse table;
  return table;
}

}  // namespace

InchFractions::InchFractions(std::vector<InchFraction> rows) : rows_(std::move(rows)) {
  std::ranges::stable_sort(rows_, {}, &InchFraction::value);
}

InchFractions InchFractions::shipped() {
  constexpr int kSteps = static_cast<int>(InchStep::ThirtySecond);
  std::vector<InchFraction> rows;
  for (int step = 0; step <= kSteps; ++step) {
    const int common = std::gcd(step, kSteps);
    // Dividing by the common divisor reduces the text: step 12 shares 4 with 32 and gives "3/8".
    // Steps 0 and 32 share the whole 32, which leaves their text empty.
    const std::string text = common < kSteps ? fmt::format("{}/{}", step / common, kSteps / common) : "";
    rows.push_back({Decimal(step) / kSteps, text, step % 2 == 0});
  }
  return InchFractions(std::move(rows));
}

const InchFraction* InchFractions::roundedDown(Decimal fraction, InchStep step) const {
  const InchFraction* before = nullptr;
  for (const InchFraction& row : rows_) {
    if (!isStep(row, step)) continue;
    // For 0.3 in sixteenths, the walk stops at 0.3125 and answers 0.25, the row kept in `before`.
    if (row.value >= fraction) return row.value == fraction || before == nullptr ? &row : before;
    before = &row;
  }
  return before;
}

const InchFraction* InchFractions::exactly(Decimal fraction) const {
  const auto found = std::ranges::find(rows_, fraction, &InchFraction::value);
  return found == rows_.end() ? nullptr : &*found;
}

const InchFraction* InchFractions::largestBelow(Decimal fraction) const {
  const InchFraction* below = nullptr;
  for (const InchFraction& row : rows_) {
    if (row.value < fraction) below = &row;
  }
  return below;
}

const InchFraction* InchFractions::beginningWith(std::string_view typed) const {
  const InchFraction* first = nullptr;
  for (const InchFraction& row : rows_) {
    // The order of texts is not that of values: "3" finds 3/16, although 3/32 is smaller.
    if (beginsWith(row.text, typed) && (first == nullptr || row.text < first->text)) first = &row;
  }
  return first;
}

std::shared_ptr<const InchFractions> inchFractions() {
  const std::scoped_lock lock(inUse().guard);
  return inUse().fractions;
}

void useInchFractions(InchFractions fractions) {
  auto table = std::make_shared<const InchFractions>(std::move(fractions));
  const std::scoped_lock lock(inUse().guard);
  inUse().fractions = std::move(table);
}

}  // namespace rvde
