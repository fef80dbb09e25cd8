#pragma once

// The editor of the logged-in user's default e-mail body, a page of HTML beside the program.

namespace rvde {

class Session;
struct MailSettings;

/// Writes the body file when the user accepts. A picture is chosen with advice for the mail client in force.
void edithtml(Session& session, const MailSettings& inForce);

}  // namespace rvde
