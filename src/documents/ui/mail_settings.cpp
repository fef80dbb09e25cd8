#include "documents/ui/mail_settings.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void comsetupemail(Session& session, MailSettings&) {
  notBuilt(session.prompts(), "setting up outgoing e-mail");
}

}  // namespace rvde
