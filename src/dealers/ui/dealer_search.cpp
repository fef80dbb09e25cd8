#include "dealers/ui/dealer_search.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

std::optional<Row> combrowdlr2(Session& session, std::string_view /*near*/, const Rows::Filter& /*offered*/) {
  notBuilt(session.prompts(), "searching for a dealer");
  return std::nullopt;
}

}  // namespace rvde
