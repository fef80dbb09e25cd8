/*
 * Lays the four pieces around a unit, two across and two upright, onto sticks and counts the
 * sticks opened. The two public functions return that count for a single line, or search the lines
 * of its order for one item number or a total.
 */
#include "geometry/brickmould_sticks.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

constexpr Decimal kStickFeet = 12;
constexpr Decimal kWasteAtEachEnd = 2.5;

bool hasBrickmould(const Row& line) {
  return !isBlank(line[fvcb]) && !beginsWith(line[fvcb], "--");
}

// Waste is added at both ends before inches become feet: a 31 inch side gives (31 + 5) / 12 = 3
// feet.
Decimal pieceFeet(Decimal sideInches) {
  return round((sideInches + 2 * kWasteAtEachEnd) / 12, 2);
}

/// Each piece goes on the first stick that has room. One that is longer than a stick takes a stick to itself.
int calcOneLineItem(const Row& line) {
  const Decimal across = pieceFeet(line[fhormfsize]);
  const Decimal upright = pieceFeet(line[fvermfsize]);

  std::vector<Decimal> sticks;
  // The list holds each length twice, whichever is longer, and starts with a longest piece. Pieces
  // of 8, 8, 4 and 4 feet fill two sticks of exactly 12.
  for (const Decimal piece : {max(across, upright), across, min(across, upright), upright}) {
    const auto stick = std::ranges::find_if(sticks, [&](Decimal used) { return used + piece <= kStickFeet; });
    if (stick == sticks.end()) {
      sticks.push_back(piece);
    } else {
      *stick += piece;
    }
  }
  return static_cast<int>(sticks.size());
}

}  // namespace

int comvcladcalcs(const Row& line) {
  return hasBrickmould(line) ? calcOneLineItem(line) : 0;
}

int comvcladcalcs(const OrderTables& tables, const Row& line, int itemNumber) {
  if (!hasBrickmould(line)) return 0;
  int sticks = 0;
  for (const Row& other : tables.lines().rowsWith(kxwot::FWKORDERNO, line[fwkorderno])) {
    if (itemNumber == 0) {
      sticks += calcOneLineItem(other);
    } else if (other[fitemno] == itemNumber) {
      return calcOneLineItem(other);
    }
  }
  // An item number that the order does not have ends here with 0.
  return sticks;
}

}  // namespace rvde
