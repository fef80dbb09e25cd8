#include "documents/ui/confirmation_template.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

bool dealerconfirmationtemplate(Session& session, Table&, Row&) {
  return notBuilt(session.prompts(), "editing a dealer's confirmation template");
}

}  // namespace rvde
