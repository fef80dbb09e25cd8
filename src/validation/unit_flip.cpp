/*
 * Swaps the contents of two neighbouring units by writing each one's fields over the other's, and
 * answers them in their old order.
 */
#include "validation/unit_flip.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

Row copyInPlaceOf(const Row& unit, const Row& place) {
  Row moved = unit.copy();
  moved.set(funitno, place[funitno]);
  moved.set(fserialno, place[fserialno]);
  moved.set(fserialno2, place[fserialno2]);
  return moved;
}

}  // namespace

std::vector<Row> flipUnits(const OpenOrder& order, const Row& line) {
  // Models beginning with 3421T or 3521T swap units 2 and 3, others 1 and 2.
  const int first = beginsWithOneOf(upper(line[fmodelno]), {"3421T", "3521T"}) ? 2 : 1;
  const auto isOfPair = [first](const Row& unit) { return between(unit[funitno], first, first + 1); };
  std::vector<Row> pair = order.unitsOf(line).where(isOfPair).toVector();
  if (pair.size() != 2) return {};

  // Taken before pair[0] is overwritten, or both units would end up with the second one's fields.
  const Row firstMoved = copyInPlaceOf(pair[0], pair[1]);
  pair[0].copyFieldsFrom(copyInPlaceOf(pair[1], pair[0]));
  pair[1].copyFieldsFrom(firstMoved);
  return pair;
}

}  // namespace rvde
