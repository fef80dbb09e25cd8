#include "orders/grid_lock_check.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "validation/divided_lites.h"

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

/// Answers whether the locks were changed.
bool mend(const Session& session, Row& unit) {
  if (unit[fgrid] != kDividedLites) replaceRetiredCode(unit);
  return mendDividedLites(session, unit) == DividedLites::KeptWithNewLocks;
}

/// Answers the item number once for each window or sub-unit whose locks were changed.
// Settles: the lines are walked as the order lookup holds them, under the line table's order tag, which that
// table's layout defines as the order number and the item number; so the list goes by item number, although
// that order is also spoken of as the order of the serial numbers.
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
  const OrderTables& tables = order.tables();
  const std::string items = join(mendAll(order), ", ");
  bool stored = static_cast<bool>(tables.lines().commit());
  stored &= static_cast<bool>(tables.units().commit());
  if (items.empty()) return stored;

  logLockChange(order, items);
  // Mends: a header stored with this log line while its lines could not be would record on the order a
  // change of locks that it does not hold; the line stays pending with the lines, for the save to store.
  if (stored) stored = static_cast<bool>(tables.headers().commit(order.header()));
  tellOfLockChange(order, items);
  return stored;
}

}  // namespace rvde
