#pragma once

// Two dialogs in which support staff read and correct stored credentials. They open after the Key Code, and
// only for a user who may maintain users: a code shared among support staff alone should not open every
// account's logins.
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
