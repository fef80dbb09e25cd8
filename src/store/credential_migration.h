#pragma once

namespace rvde {

class Session;

/// Converts the stored credentials once, when `kes.fconfig` asks for it: completes the protected logins, sets
/// every account's password requirement and writes the EDT settings. A "%" in `kes.fdatadir` spares the
/// logins, the requirement and the FTP account. A table that cannot be had is logged, and the conversion is
/// made at the next start.
void removecrypt(Session& session);

}  // namespace rvde
