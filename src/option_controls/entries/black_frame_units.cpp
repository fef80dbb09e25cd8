/*
 * Turns down frame colour BC once any unit's model number begins with 3310; other colours, and
 * lines without units, pass.
 */
#include "option_controls/entry_controls.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {

bool validatesubmodelbccolors(const OpenOrder& order, const Row& line, std::string_view colour) {
  const auto isNotMadeInBlack = [](const Row& unit) { return beginsWith(unit[fmodelno], "3310"); };
  return !sameText(colour, "BC") || order.unitsOf(line).where(isNotMadeInBlack).empty();
}

}  // namespace rvde
