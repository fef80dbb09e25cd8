#include "header_form/header_form.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void rvdlrprof(OpenOrder& order, OpenedFrom /*origin*/) {
  notBuilt(order.session().prompts(), "showing an order's header");
}

}  // namespace rvde
