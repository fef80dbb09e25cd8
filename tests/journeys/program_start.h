#pragma once

// The whole program started on a workstation's installation, with its login filled in as a user types it.

#include <string_view>

#include "app/program.h"
#include "platform/forms/keys.h"
#include "session/data_directory.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {

/// Starts the program on `desk`'s installation and logs in as `name`, with the user's name as the password.
/// A login that already shows its account (an installation of one account) is given only the user.
inline void startProgramAt(User& user, Clock& clock, Programs& programs, Workstation& desk,
                           std::string_view account, std::string_view name) {
  desk.session.data().closeAll();
  user.start([&user, &clock, &programs, &desk] {
    runRvde(user.application(), clock, programs, desk.files().folder(), {});
  });
  if (user.text("Account").empty()) {
    user.fill("Account", account);
    user.fill("User Name", name);
    user.type("Password", name);
  } else {
    user.type("User Name", name);
  }
  user.press(forms::Key::F4);
}

}  // namespace rvde
