#include "dealers/ui/warranty_claim.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void comwarranty(const OpenOrder& order, const Row&) {
  notBuilt(order.session().prompts(), "entering a warranty claim");
}

}  // namespace rvde
