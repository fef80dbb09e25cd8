/*
 * Runs the sizing steps of a row in order and chooses how a line is split among its units; a line
 * is split before its units are sized, since the split gives them the frame sizes that sizing
 * starts from.
 */
#include "geometry/size_chain.h"

#include "geometry/combination_split.h"
#include "geometry/door_split.h"
#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/model_adjustments.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {

void sizeUnit(Session& session, const Row& header, const LineUnit& rows) {
  comsashsizes(session, rows);
  comglassizes(session, rows);
  comglasstrength(session, header, rows);
  comcalcscreen(session, rows);
}

std::optional<SplitAllowances> splitLineByModel(const OrderTables& tables, Row& line) {
  // COMM is tested first, so such a model is split as a combination mull even when it ends in T.
  if (containsAnyCase(line[fmodelno], "COMM")) {
    comcalccommulls(tables, line);
  } else if (isDoorNumberEndingInT(line[fmodelno])) {
    comcalcmullsizespd(tables, line);
  } else {
    return comcalcmullsizes(tables, line);
  }
  return std::nullopt;
}

void updateaddmullitem(const OrderTables& tables, const Row& header, Row& line) {
  if (line[fnumunits] <= 0) return sizeUnit(tables.session(), header, line);

  comcalcmullsizes(tables, line);
  for (const Row& unit : tables.unitsOf(line)) sizeUnit(tables.session(), header, {line, unit});
}

}  // namespace rvde
