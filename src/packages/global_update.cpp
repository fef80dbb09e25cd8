#include "packages/global_update.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {

void comglobalupdate(const OpenOrder& order, const LineUnit&, std::string_view) {
  if (order.state().geditmode) notBuilt(order.session().prompts(), "applying an option to the whole order");
}

}  // namespace rvde
