#include "dealers/ui/order_formulas.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void comwoformulas(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "editing markup formulas");
}

}  // namespace rvde
