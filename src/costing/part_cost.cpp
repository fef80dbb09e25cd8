#include "costing/part_cost.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

std::optional<Decimal> comgetcostforonepart(const OpenOrder& order, const LineUnit&, std::string_view, int) {
  notBuilt(order.session().prompts(), "working out the cost of a part", Missing::BackgroundStep);
  return {};
}

}  // namespace rvde
