#include "packages/package_posting.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void postspecialglasspackage(const OpenOrder& order, Row&, std::string_view) {
  notBuilt(order.session().prompts(), "applying a package", Missing::BackgroundStep);
}

}  // namespace rvde
