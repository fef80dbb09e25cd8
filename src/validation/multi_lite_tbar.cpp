#include "validation/multi_lite_tbar.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void validate6010tbar(const OpenOrder& order, Row&) {
  notBuilt(order.session().prompts(), "dividing a multi-lite model by T-bars", Missing::BackgroundStep);
}

}  // namespace rvde
