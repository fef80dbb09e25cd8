#include "plant/ui/work_order_status.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void comwindetstat(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "showing the status of a work order");
}

}  // namespace rvde
