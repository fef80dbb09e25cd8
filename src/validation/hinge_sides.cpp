/*
 * Works out the default hinge side of a casement unit from the line's model and the unit's number;
 * whatever isHingedRight does not accept is hinged left.
 */
#include "validation/hinge_sides.h"

#include "platform/base/text.h"
#include "platform/tables/row.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

bool isHingedRight(const Row& line, const Row& unit) {
  const int number = unit[funitno];
  if (!sameTextAnyCase(trim(line[forientn]), "S") || isBlank(unit[fmodelno]) || number <= 0) return false;

  const std::string model = upper(line[fmodelno]);
  // The T models must be tested first, since 3421T also begins with 3421.
  if (beginsWithOneOf(model, {"3421T", "3422T"})) return trim(unit[fmodelno]) == "3411" && number != 2;
  if (beginsWithOneOf(model, {"3421", "3422"})) return number > 1;
  return beginsWithOneOf(model, {"3432", "3433", "3532", "3533"}) && number > 2;
}

}  // namespace

std::string_view comsetmulticasementhingeside(const Row& line, const Row& unit) {
  return isHingedRight(line, unit) ? "R" : "L";
}

}  // namespace rvde
