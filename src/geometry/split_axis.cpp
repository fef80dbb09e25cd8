#include "geometry/split_axis.h"

#include "schema/order_fields.h"

namespace rvde {

SplitAxis SplitAxis::of(const Row& line) {
  return line[forient] == "S" ? SplitAxis{fhorsize, fhormfsize, fversize, fvermfsize}
                              : SplitAxis{fversize, fvermfsize, fhorsize, fhormfsize};
}

void setNetAndEntered(Row& unit, const NumberField& net, const NumberField& entered, Decimal inches) {
  unit.set(net, inches);
  unit.set(entered, kes1b(inches));
}

std::vector<Decimal> equalShares(Decimal size, int units, InchStep step) {
  const Decimal second = kes1j(size, units, step);
  const Decimal other = kes1j(size - second, units - 1, step);
  std::vector<Decimal> shares(units, other);
  shares[1] = second + kes1j(fraction(size - second - other * (units - 1)), 1, step);
  return shares;
}

}  // namespace rvde
