#include "deferred_screens/ui/screen_tracking_form.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void processdeferredscreens(Session& session, const ScreenTrackingStart&) {
  notBuilt(session.prompts(), "tracking deferred screens");
}

}  // namespace rvde
