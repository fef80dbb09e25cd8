#include "documents/mail_transport.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

bool mailssl(const Session& session, const MailMessage&) {
  return notBuilt(session.prompts(), "sending e-mail");
}

void openoutlook(const Session& session, std::string_view, const std::filesystem::path&) {
  notBuilt(session.prompts(), "handing a document to Outlook");
}

void openthunder(const Session& session, std::string_view, const std::filesystem::path&) {
  notBuilt(session.prompts(), "handing a document to Thunderbird");
}

void acknowledgementsinglesend(const OpenOrder& order, const std::filesystem::path&) {
  notBuilt(order.session().prompts(), "sending an acknowledgement");
}

}  // namespace rvde
