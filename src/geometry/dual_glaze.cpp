#include "geometry/dual_glaze.h"

#include "platform/base/number_text.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr Decimal kLargestTripleTbarLite = 1440;  // Ten square feet.

using Cell = std::vector<Row>::const_iterator;

/// Goes on to the first width that takes `width`, and within that width to the first height that takes
/// `height`.
Cell advanceToFit(Cell cell, Cell end, Decimal width, Decimal height) {
  while (cell != end && width > (*cell)[pricebook::fwidth]) ++cell;
  if (cell == end) return end;
  const Decimal reached = (*cell)[pricebook::fwidth];
  while (cell != end && (*cell)[pricebook::fwidth] == reached && height > (*cell)[pricebook::fheight]) ++cell;
  return cell;
}

/// The grid's cell for a unit: upright, else turned a quarter, else by united inches.
std::optional<Row> cellFor(const Table& grid, const Row& unit) {
  const std::string model = unit.padded(fmodelno);
  const Decimal width = unit[fhormfsize];
  const Decimal height = unit[fvermfsize];
  const std::vector<Row> cells = grid.rowsBeginning(pricebook::PRICING, model).toVector();

  auto cell = advanceToFit(cells.begin(), cells.end(), width, height);
  if (cell != cells.end() && (*cell)[pricebook::fheight] >= height) return *cell;

  cell = advanceToFit(cell, cells.end(), height, width);
  if (cell != cells.end() && (*cell)[pricebook::fheight] >= width) return *cell;

  const std::optional<Row> near = grid.findNear(pricebook::UNITEDINCH, model + str(width + height, 4));
  return near && near->padded(pricebook::fmodelno) == model ? near : std::nullopt;
}

// The package grid, which alone marks the dual-only sizes. The option pages and the whole-order glazing
// update that ask this run outside any pricing, so no other book is open in its place.
bool windowRequiresDualGlaze(Session& session, const Row& unit) {
  const std::optional<Row> cell = cellFor(session.reference(pricebook::p1mprmcn), unit);
  return cell && (*cell)[pricebook::fdualonly];
}

}  // namespace

bool dualglazerequired(const OrderTables& tables, const Row& line) {
  if (line[fnumunits] <= 0) return windowRequiresDualGlaze(tables.session(), line);

  for (const Row& unit : tables.unitsOf(line)) {
    const bool tooLarge = line[ftbar] ? unit[fglsqinch1] > kLargestTripleTbarLite
                                      : windowRequiresDualGlaze(tables.session(), unit);
    if (tooLarge) return true;
  }
  return false;
}

}  // namespace rvde
