#include "costing/stock_screens.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/materials.h"
#include "session/business_constants.h"
#include "session/session.h"

namespace rvde {

bool comscreenisstock(const Session& session, const DoorScreen& screen) {
  return stockScreenPart(session, screen).has_value();
}

std::optional<std::string> stockScreenPart(const Session& session, const DoorScreen& screen) {
  const std::string key =
      fmt::format("{:20}{:15}{}{}{}{}", gscreenvendor, trim(left(screen.model, 4)), str(screen.width, 8, 4),
                  str(screen.height, 8, 4), screen.screenCode, screen.colour);
  const std::optional<Row> found = session.reference(ztstkpds::table).findBeginning(ztstkpds::PRICING, key);
  if (!found) return std::nullopt;
  return trim((*found)[ztstkpds::faltcode]);
}

}  // namespace rvde
