#include "plant/rerouting.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void updateroutefromwom(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "re-routing an order", Missing::BackgroundStep);
}

void updateroutefromwds(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "re-routing an order's screens", Missing::BackgroundStep);
}

void compurgeshipdata(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "taking an order off its route", Missing::BackgroundStep);
}

}  // namespace rvde
