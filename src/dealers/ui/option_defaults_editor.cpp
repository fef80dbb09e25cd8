#include "dealers/ui/option_defaults_editor.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void comwindowdefaultoptions(Session& session) {
  notBuilt(session.prompts(), "editing the window option defaults");
}

}  // namespace rvde
