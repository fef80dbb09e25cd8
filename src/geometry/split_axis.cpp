/*
 * Chooses the width or height fields that a split runs along, and divides a size among the units.
 * The line's orientation decides the axis, except for the typed size of a unit in a
 * multi-direction T-bar, which goes by its unit number.
 */
#include "geometry/split_axis.h"

#include "geometry/model_adjustments.h"
#include "schema/order_fields.h"

namespace rvde {

SplitAxis SplitAxis::of(const Row& line) {
  return line[forient] == "S" ? SplitAxis{fhorsize, fhormfsize, fversize, fvermfsize}
                              : SplitAxis{fversize, fvermfsize, fhorsize, fhormfsize};
}

SplitAxis SplitAxis::ofCustomSize(const Row& line, const Row& unit) {
  if (!isMultiDirectionTbar(line[fmodelno])) return of(line);
  return unit[funitno] == 1 ? SplitAxis{fversize, fvermfsize, fhorsize, fhormfsize}
                            : SplitAxis{fhorsize, fhormfsize, fversize, fvermfsize};
}

bool hasCustomSize(const Row& unit) {
  return unit[fbasecal] == "C";
}

Decimal customSizeOf(const Row& line, const Row& unit) {
  return hasCustomSize(unit) ? kes1a(unit[SplitAxis::ofCustomSize(line, unit).entered]) : Decimal();
}

void setNetAndEntered(Row& unit, const NumberField& net, const NumberField& entered, Decimal inches) {
  unit.set(net, inches);
  unit.set(entered, kes1b(inches));
}

// Needs at least two units, since the second share is written and units - 1 is a divisor. 100
// among three in sixteenths gives 33.3125 each; the 0.0625 left over makes the second 33.375, and
// the sum is 100 again.
std::vector<Decimal> equalShares(Decimal size, int units, InchStep step) {
  const Decimal second = kes1j(size, units, step);
  const Decimal other = kes1j(size - second, units - 1, step);
  std::vector<Decimal> shares(units, other);
  shares[1] = second + kes1j(fraction(size - second - other * (units - 1)), 1, step);
  return shares;
}

}  // namespace rvde
