/*
 * Answers the request by calling `notBuilt` with the session's prompts; it writes no setting
 * itself.
 */
#include "edt/region.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void setedtregion(Session& session) {
  notBuilt(session.prompts(), "setting the regional EDT account", Missing::BackgroundStep);
}

}  // namespace rvde
