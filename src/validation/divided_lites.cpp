/*
 * Keeps the divided lites of a row in step with the known grid codes and with the row's locks, and
 * reports the locks that had to change. mendDividedLites changes the row but neither logs nor
 * prompts; the items it answers KeptWithNewLocks for are gathered by the caller and handed as one
 * text to the two reporting functions.
 */
#include "validation/divided_lites.h"

#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/transaction_log.h"

namespace rvde {

DividedLites mendDividedLites(const Session& session, Row& unit) {
  if (unit[fgrid] != "L") return DividedLites::None;
  // The key is the grid type and code joined, so type L with code 25 is looked up as L25.
  if (!session.reference(rvgrid::table).find(rvgrid::GRID_MCODE, unit[fgrid] + unit[fgridcode])) {
    unit.set(fgrid, "N");
    for (const TextField& code : {fgridcode, fgridclr}) unit.set(code, "");
    clearGridLayout(unit);
    return DividedLites::None;
  }
  if (!beginsWith(unit[flcktyp], "A") && !beginsWith(unit[flcktyp1], "A")) return DividedLites::Kept;

  // One lock that begins with A is enough to change both. Only the first two characters are
  // replaced, and a blank second lock stays blank.
  unit.set(flcktyp, "CM" + restFrom(unit[flcktyp], 3));
  if (!unit[flcktyp1].empty()) unit.set(flcktyp1, "CM" + restFrom(unit[flcktyp1], 3));
  return DividedLites::KeptWithNewLocks;
}

void clearGridLayout(Row& unit) {
  for (const TextField& code : {fgridpattn, fsashgrid}) unit.set(code, "");
  for (const IntegerField& bars : {fhorgrid1, fvergrid1, fhorgrid2, fvergrid2}) unit.set(bars, 0);
  unit.set(fgridcount, 0);
}

void logLockChange(const OpenOrder& order, const std::string& items) {
  postwomtranlog(order.header(),
                 {order.session().clock().now(), systemUserName(), logReference(order.header()),
                  "SysGen-auto to cam locks-SDL Grids-" + items});
}

void tellOfLockChange(const OpenOrder& order, const std::string& items) {
  order.session().prompts().tell("SDL Lock Type Check",
                                 "AUTO LOCKS with SDL GRIDS were selected on the following line items. "
                                 "These items have been changed to Cam Locks.\r\r" +
                                     items);
}

}  // namespace rvde
