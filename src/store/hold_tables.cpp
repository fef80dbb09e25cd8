#include "store/hold_tables.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void updateholdedt(Session& session) {
  notBuilt(session.prompts(), "making the EDT hold tables", Missing::BackgroundStep);
}

}  // namespace rvde
