#pragma once

namespace rvde {

class Session;
struct MailSettings;

/// Runs the dialog "Outgoing Email Settings". Cancel leaves `mail` as it is.
void comsetupemail(Session& session, MailSettings& mail);

}  // namespace rvde
