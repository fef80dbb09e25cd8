#pragma once

// The checks of a login, without its form. They work on the session's `Login`.

#include <optional>
#include <string>
#include <string_view>

#include "session/credentials.h"
#include "session/login.h"

namespace rvde {

class Session;

/// What need not be typed, since the login table allows nothing else. Each is empty where there is a choice.
struct OnlyLogin {
  std::string account;
  std::string user;
};
OnlyLogin checkforsingleaccount(const Session& session);

/// Whether anyone logs in under that account. It then is `gaccountname`, and a plant takes its plant code.
/// Either way `gusepasswords` tells whether it needs a password.
bool validateaccountname(const Session& session, std::string_view name);

/// Whether `gaccountname` has that user, who then is `gusername`.
bool validateusername(const Session& session, std::string_view name);

/// Whether that user is let in with that password, which is kept as `gpassword`.
bool validatepassword(const Session& session, std::string_view password);

/// The row of `gaccountname` and `gusername` in `logins`.
std::optional<CredentialRow> currentLogin(const Session& session, const Table& logins);

MailSettings mailSettingsOf(const CredentialRow& user);

/// Makes the user's mail settings and view-all rights those of the run.
void takeMailAndRights(Login& login, const CredentialRow& user);

struct LoginAttempt {
  std::string account;
  std::string user;
  std::string password;
};

/// Checks all three, and prepares the run for that user. False, after a message, when they may be typed
/// again. Otherwise the login is over, and `gvalidlogin` tells how.
bool signIn(Session& session, const LoginAttempt& attempt);

}  // namespace rvde
