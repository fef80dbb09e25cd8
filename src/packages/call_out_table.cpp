#include "packages/call_out_table.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void ashmedow_callout(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "building a call-out table");
}

}  // namespace rvde
