#pragma once

namespace rvde {

class Session;

/// Logs a user in, and leaves the result in `gvalidlogin`. The form is not shown where nothing needs typing:
/// to an installation's only user when no password is required, and when another program names the user.
void runLogin(Session& session);

}  // namespace rvde
