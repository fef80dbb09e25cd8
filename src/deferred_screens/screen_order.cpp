#include "deferred_screens/screen_order.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void postdeferredscreenorder(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "posting an order of deferred screens");
}

}  // namespace rvde
