#include "dealers/ui/parts_search.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

std::string combrowmods(Session& session) {
  notBuilt(session.prompts(), "searching the parts");
  return "";
}

}  // namespace rvde
