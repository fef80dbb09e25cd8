/*
 * Divides a line's width and height among a transom and the two units below it, and sizes sashes,
 * glass and screens only after all the frame sizes are written. The units are told apart by their
 * place in the list alone: transom, left, right.
 */
#include "geometry/multi_direction_tbar.h"

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/split_axis.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

void setWidth(Row& unit, Decimal inches) {
  setNetAndEntered(unit, fhormfsize, fhorsize, inches);
}

void setHeight(Row& unit, Decimal inches) {
  setNetAndEntered(unit, fvermfsize, fversize, inches);
}

}  // namespace

bool splitAmongThreeUnits(const Row& line, std::span<Row> units) {
  if (units.size() < 3) return false;
  Row& transom = units[0];
  Row& leftUnit = units[1];
  Row& rightUnit = units[2];
  const Decimal width = line[fhormfsize];
  const Decimal height = line[fvermfsize];

  // The lower units take what the transom leaves, not a half of their own, so the two heights add
  // up to the line's even if the half was rounded.
  const Decimal transomHeight = hasCustomSize(transom) ? transom[fvermfsize] : kes1j(height, 2);
  setHeight(transom, transomHeight);
  setHeight(leftUnit, height - transomHeight);
  setHeight(rightUnit, height - transomHeight);

  setWidth(transom, width);
  if (hasCustomSize(rightUnit) && !hasCustomSize(leftUnit)) {
    setWidth(leftUnit, width - rightUnit[fhormfsize]);
  } else {
    if (!hasCustomSize(leftUnit)) setWidth(leftUnit, kes1j(width, 2));
    setWidth(rightUnit, width - leftUnit[fhormfsize]);
  }
  return true;
}

void comcalcmultidirtbar(const OrderTables& tables, const Row& line) {
  std::vector<Row> units = tables.unitsOf(line).toVector();
  if (!splitAmongThreeUnits(line, units)) return;
  for (const Row& unit : units) {
    comsashsizes(tables.session(), {line, unit});
    comglassizes(tables.session(), {line, unit});
    comcalcscreen(tables.session(), {line, unit});
  }
}

}  // namespace rvde
