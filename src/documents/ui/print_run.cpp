#include "documents/ui/print_run.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void printOrder(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "printing an order");
}

}  // namespace rvde
