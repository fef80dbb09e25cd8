#include "store/ui/picture_selections.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void homescreenlogo(Session& session) {
  notBuilt(session.prompts(), "choosing pictures and logos");
}

}  // namespace rvde
