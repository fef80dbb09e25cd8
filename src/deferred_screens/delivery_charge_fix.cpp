/*
 * Reports through the session's prompts that clearing a deferred-screen delivery charge is not
 * built, and changes no charge.
 */
#include "deferred_screens/delivery_charge_fix.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void updatedeferredscreendeliverycharges(Session& session) {
  notBuilt(session.prompts(), "clearing a deferred-screen delivery charge", Missing::BackgroundStep);
}

}  // namespace rvde
