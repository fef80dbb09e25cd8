#pragma once

// Two dialogs in which support staff read and correct stored credentials. Only the Key Code opens them: any
// logged-in user who knows it may.
//
// Mends: a stored password is never shown in them: shown in clear, a secret is one given away to whoever
// stands by the screen.

namespace rvde {

class Session;

/// Every login of every account, and whether the logged-in account needs passwords. Each move is stored.
void passcrypt(Session& session);

/// How EDT orders reach the plant's FTP server. Nothing is stored before "Save and Exit".
void ftpcrypt(Session& session);

}  // namespace rvde
