#include "line_form/stock_door_sizes.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

std::optional<StockDoorSize> comstockdoorsizes(const OpenOrder& order, const Row&) {
  notBuilt(order.session().prompts(), "listing the stock sizes");
  return std::nullopt;
}

}  // namespace rvde
