#pragma once

// Two dialogs in which support staff read and correct stored credentials. Only the Key Code opens them: any
// logged-in user who knows it may. No stored password is ever shown in them, since a password on a screen is
// one given away.

namespace rvde {

class Session;

/// Every login of every account, and whether the logged-in account needs passwords. Each move is stored.
void passcrypt(Session& session);

/// How EDT orders reach the plant's FTP server. Nothing is stored before "Save and Exit".
void ftpcrypt(Session& session);

}  // namespace rvde
