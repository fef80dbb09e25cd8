#include "documents/ui/confirmation_runs.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void processpendingconfirmations(Session& session) {
  notBuilt(session.prompts(), "processing acknowledgements");
}

void comsendconfirmations(Session& session) {
  notBuilt(session.prompts(), "sending confirmations");
}

}  // namespace rvde
