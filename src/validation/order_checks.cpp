#include "validation/order_checks.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

bool qa_check(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "checking an order before it is saved", Missing::BackgroundStep);
  return true;
}

}  // namespace rvde
