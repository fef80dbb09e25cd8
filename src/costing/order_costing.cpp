#include "costing/order_costing.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

bool comcalccost(const OpenOrder& order, CostAction, std::string_view) {
  return notBuilt(order.session().prompts(), "costing an order", Missing::BackgroundStep);
}

void postCommittedQuantities(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "committing an order's parts", Missing::BackgroundStep);
}

}  // namespace rvde
