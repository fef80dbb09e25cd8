#include "costing/stock_screens.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/business_constants.h"
#include "session/session.h"

namespace rvde {

bool comscreenisstock(const Session& session, const DoorScreen& screen) {
  // The code and colour go on as the caller passed them, so a shorter one finds every key that continues it.
  const std::string key =
      fmt::format("{:20}{:15}{}{}{}{}", gscreenvendor, trim(left(screen.model, 4)), str(screen.width, 8, 4),
                  str(screen.height, 8, 4), screen.screenCode, screen.colour);
  return session.reference(ztstkpds::table).findBeginning(ztstkpds::PRICING, key).has_value();
}

}  // namespace rvde

namespace rvde {
namespace {

std::string wholeModelKey(const StockScreenQuestion& screen) {
  return fmt::format("{:20}{:15}{}{}{:1}{:2}", gscreenvendor, screen.model, str(screen.width, 8, 4),
                     str(screen.height, 8, 4), screen.screenCode, screen.colour);
}

/// Lines and sub-units alone carry a unit's frame, its screen and its count of windows.
bool isLineOrSubUnit(const Row& row) {
  return row.has(fwindows) && row.has(fhormfsize) && row.has(fscreen);
}

}  // namespace

std::string screenisstock(const Session& session, const StockScreenQuestion& screen) {
  if (screen.windows != 0) return "";
  const std::optional<Row> stock =
      session.reference(ztstkpds::table).find(ztstkpds::PRICING, wholeModelKey(screen));
  return stock ? trim((*stock)[ztstkpds::faltcode]) : "";
}

bool screenisstock(const Session& session, const Row& unit) {
  if (!isLineOrSubUnit(unit)) return false;
  const std::string model = unit.padded(fmodelno);
  const std::string colour = unit.padded(fcolor);
  const std::string code = unit.padded(fscreen);
  const StockScreenQuestion screen{model, unit[fhormfsize], unit[fvermfsize], colour, unit[fwindows], code};
  if (screen.windows != 0) return false;
  return session.reference(ztstkpds::table).find(ztstkpds::PRICING, wholeModelKey(screen)).has_value();
}

}  // namespace rvde
