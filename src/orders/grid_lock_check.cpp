#include "orders/grid_lock_check.h"

#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

constexpr std::string_view kDividedLites = "L";

constexpr std::pair<std::string_view, std::string_view> kSuccessorCodes[] = {
    {"1728", "1728,1729"}, {"601", "196"}, {"136", "1460"}, {"857", "111"}, {"1787", "80"}, {"422", "195"}};

void replaceRetiredCode(Row& unit) {
  const std::string code = trim(unit[fgridcode]);
  for (const auto& [retired, successor] : kSuccessorCodes) {
    if (code == retired) unit.set(fgridcode, successor);
  }
}

void removeGrid(Row& unit) {
  unit.set(fgrid, "N");
  for (const TextField& code : {fgridpattn, fsashgrid, fgridcode, fgridclr}) unit.set(code, "");
  for (const IntegerField& bars : {fhorgrid1, fvergrid1, fhorgrid2, fvergrid2}) unit.set(bars, 0);
  unit.set(fgridcount, 0);
}

/// An auto lock would strike the bars. Answers whether there was one.
bool replaceAutoLocks(Row& unit) {
  if (!beginsWith(unit[flcktyp], "A") && !beginsWith(unit[flcktyp1], "A")) return false;
  unit.set(flcktyp, "CM" + restFrom(unit[flcktyp], 3));
  if (!unit[flcktyp1].empty()) unit.set(flcktyp1, "CM" + restFrom(unit[flcktyp1], 3));
  return true;
}

/// Answers whether the locks were changed.
bool mend(const Session& session, Row& unit) {
  if (unit[fgrid] != kDividedLites) {
    replaceRetiredCode(unit);
    return false;
  }
  if (!session.reference(rvgrid::table).find(rvgrid::GRID_MCODE, unit[fgrid] + unit[fgridcode])) {
    removeGrid(unit);
    return false;
  }
  return replaceAutoLocks(unit);
}

/// Answers the item number once for each window or sub-unit whose locks were changed.
std::vector<std::string> mendAll(const OpenOrder& order) {
  std::vector<std::string> items;
  for (const Row& line : order.lines()) {
    for (Row& unit : line[fnumunits] > 0 ? order.unitsOf(line).toVector() : std::vector{line}) {
      if (mend(order.session(), unit)) items.push_back(std::to_string(line[fitemno]));
    }
  }
  return items;
}

}  // namespace

bool comsdllockcheck(const OpenOrder& order) {
  const Session& session = order.session();
  const OrderTables& tables = order.tables();
  const std::string items = join(mendAll(order), ", ");
  bool stored = static_cast<bool>(tables.lines().commit());
  stored &= static_cast<bool>(tables.units().commit());
  if (items.empty()) return stored;

  postwomtranlog(order.header(), {session.clock().now(), systemUserName(), logReference(order.header()),
                                  "SysGen-auto to cam locks-SDL Grids-" + items});
  if (!stored || !tables.headers().commit(order.header())) return false;
  session.prompts().tell("SDL Lock Type Check",
                         "AUTO LOCKS with SDL GRIDS were selected on the following line items. "
                         "These items have been changed to Cam Locks.\r\r" +
                             items);
  return true;
}

}  // namespace rvde
