#include "store/backup.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

bool backup(Session& session) {
  return notBuilt(session.prompts(), "backing up the database");
}

}  // namespace rvde
