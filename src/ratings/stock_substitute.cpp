#include "ratings/stock_substitute.h"

#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {

StockGlazing comcheckigusub(const Session& session, const Row& unit, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  const std::string part = trim(unit[fields.stockPart]);
  if (unit[fglass] < static_cast<int>(lite) || !unit[fields.isStock] || part.empty()) return {};
  if (!session.table(kxitm::table).findBeginning(kxitm::FALTCODE, part)) return {};

  const std::optional<Row> stock = session.reference(ztstkglass::table)
                                       .rowsWith(ztstkglass::INVENTORY, part)
                                       .where([](const Row& row) { return !row[ztstkglass::figusub]; })
                                       .first();
  // Only a unit's own rows count; its substitute entries give no glass, and the coating is then five blanks.
  if (!stock) return {.lowE = std::string(5, ' ')};

  // The ratings make no difference between 3.1 and 3.0 mm.
  const std::string strength = (*stock)[ztstkglass::fglstr];
  return {.glassType = (*stock)[ztstkglass::fglassty],
          .strength = strength == "31" ? "30" : strength,
          .lowE = padRight((*stock)[ztstkglass::flowe], 5)};
}

}  // namespace rvde
