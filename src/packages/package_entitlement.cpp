#include "packages/package_entitlement.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void determinepackageentitlement(const OpenOrder& order, Row&) {
  notBuilt(order.session().prompts(), "choosing the default package", Missing::BackgroundStep);
}

}  // namespace rvde
