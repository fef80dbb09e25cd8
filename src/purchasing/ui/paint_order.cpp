#include "purchasing/ui/paint_order.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void comcomputeprintpaintpo(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "ordering paint");
}

}  // namespace rvde
