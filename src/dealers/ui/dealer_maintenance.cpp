#include "dealers/ui/dealer_maintenance.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void combrowdlr2(Session& session) {
  notBuilt(session.prompts(), "maintaining dealers");
}

void comwindowdefaultoptions(Session& session) {
  notBuilt(session.prompts(), "editing the window option defaults");
}

}  // namespace rvde
