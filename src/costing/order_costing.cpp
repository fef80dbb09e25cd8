#include "costing/order_costing.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

/// Costing refuses only what it has recorded, and without it nothing was recorded: a deleted line has no
/// material to give back, so nothing is refused.
bool comcalccost(const OpenOrder& order, CostAction, std::string_view) {
  static_cast<void>(notBuilt(order.session().prompts(), "costing an order", Missing::BackgroundStep));
  return true;
}

void postCommittedQuantities(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "committing an order's parts", Missing::BackgroundStep);
}

}  // namespace rvde
