#include "store/ui/database_copying.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void commovecreatedatabase(Session& session) {
  notBuilt(session.prompts(), "moving or creating a database");
}

void comhelpscreen(Session& session) {
  notBuilt(session.prompts(), "showing the help on databases");
}

}  // namespace rvde
