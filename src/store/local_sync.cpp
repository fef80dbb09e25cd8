#include "store/local_sync.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void synclocaltoprimary(Session& session) {
  notBuilt(session.prompts(), "bringing the local database up to date", Missing::BackgroundStep);
}

}  // namespace rvde
