#include "store/credential_migration.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void removecrypt(Session& session) {
  notBuilt(session.prompts(), "converting the stored credentials", Missing::BackgroundStep);
}

}  // namespace rvde
