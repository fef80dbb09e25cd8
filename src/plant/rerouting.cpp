#include "plant/rerouting.h"

#include "plant/route_assignment.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

bool routeKeyMatches(std::string_view key, std::string_view route, Date date) {
  const std::string tidyKey = upper(trim(key));
  const int month = date.isBlank() ? 0 : date.month();
  const int day = date.isBlank() ? 0 : date.day();
  if (val(charsAt(tidyKey, 4, 2)).toInt() != month || val(charsAt(tidyKey, 6, 2)).toInt() != day)
    return false;
  return beginsWith(firstChars(tidyKey, 3), upper(trim(route)));
}

int checkmanufacturingassignment(const OpenOrder& order) {
  const std::string& plant = order.session().database().gplantcode;
  // A line with no plant is made nowhere yet, even where this plant's own code is blank.
  const auto madeHere = [&](const Row& row) {
    return !isBlank(row[fmfgplant]) && sameText(row[fmfgplant], plant);
  };
  int count = 0;
  for (const Row& line : order.lines()) count += madeHere(line) ? 1 : 0;
  for (const Row& accessory : order.accessories()) count += madeHere(accessory) ? 1 : 0;
  return count;
}

void updateroutefromwom(const OpenOrder& order) {
  Row& header = order.header();
  const int madeHere = checkmanufacturingassignment(order);
  if (!header[fclaimno].empty() && madeHere > 0) {
    if (routeKeyMatches(header[fclaimno], header[fdistrib], header[feshpdate])) return;
    // Mends: an order that could not leave its old ship file would be filed on a second one too, and stand
    // on two routes; it stays where it is, and the next save tries again.
    if (!compurgeshipdata(order)) return;
    header.set(fclaimno, "");
  } else if (isBlank(header[fdistrib]) || header[feshpdate].isBlank() || madeHere == 0) {
    return;
  }
  comassigntoroute(order, header[feshpdate]);
}

void updateroutefromwds(const OpenOrder& order) {
  const Row& header = order.header();
  const std::optional<Row> screen =
      order.tables().screens().rowsWith(kxwds::FWKORDERNO, order.number()).first();
  if (!screen) return;
  if (!isBlank((*screen)[kxwds::fshipfname])) {
    const bool stillFits =
        routeKeyMatches((*screen)[kxwds::fshipfname], header[fdistrib], header[feshpdate]) &&
        !(*screen)[kxwds::fsccompl].isBlank() && !(*screen)[kxwds::fsceshp].isBlank();
    if (stillFits) return;
    // Mends: as for the order, screens still on their old ship file would otherwise stand on two routes.
    if (!compurgeshipdata_kxwds(order, *screen)) return;
  } else if (isBlank(header[fdistrib]) || header[feshpdate].isBlank()) {
    return;
  }
  comassigntoroute_kxwds(order, header[feshpdate]);
}

}  // namespace rvde
