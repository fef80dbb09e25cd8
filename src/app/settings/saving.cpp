#include "app/settings/saving.h"

#include "session/session.h"

namespace rvde {

bool saveOrTell(const Session& session, Table& table) {
  const CommitResult stored = table.commit();
  if (stored) return true;
  const std::string problem = stored.failures.front().error.what();
  session.prompts().tell("Not Saved", "Your changes could not be saved.\r\r" + problem, Icon::Warning);
  return false;
}

}  // namespace rvde
