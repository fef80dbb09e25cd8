#include "packages/dealer_order_rules.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

bool vorbysnopo(const OpenOrder& order) {
  return notBuilt(order.session().prompts(), "checking for a purchase-order number", Missing::BackgroundStep);
}

void northluxspecialpackageupdate(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "updating a dealer's special package", Missing::BackgroundStep);
}

}  // namespace rvde
