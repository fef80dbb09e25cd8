#include "store/checks.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void checkforcorruption(Session& session) {
  notBuilt(session.prompts(), "checking the tables for damage");
}

std::optional<OrphanCounts> checkfororphans(Session& session) {
  notBuilt(session.prompts(), "removing orphan records");
  return std::nullopt;
}

}  // namespace rvde
