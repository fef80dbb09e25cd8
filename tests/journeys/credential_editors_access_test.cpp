#include <gmock/gmock.h>

#include "app/settings/credential_maintenance.h"
#include "session/login.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

struct CredentialEditorsAccess : testing::Test {
  CredentialEditorsAccess() { desk.prompts.screen = &user.prompts(); }

  Workstation desk;
  User user;
};

// The Key Code is what guards the logins' and the transfer settings' editors: whoever was given it opens
// them, whatever authority the login carries.
TEST_F(CredentialEditorsAccess, TheKeyCodeAloneOpensTheCredentialEditorsForAnyAuthority) {
  for (const char* authority : {"DEALER", "VIEW"}) {
    desk.session.login().gauthority = authority;
    user.start([&] { passcrypt(desk.session); });
    EXPECT_EQ(user.frontForm(), desk.session.caption("Password Encryption")) << authority;
    if (!user.hasEnded()) user.click("Ignore and Exit");

    user.start([&] { ftpcrypt(desk.session); });
    EXPECT_EQ(user.frontForm(), desk.session.caption("FTP Encyption")) << authority;
    if (!user.hasEnded()) user.click("Ignore and Exit");
  }
}

}  // namespace
}  // namespace rvde
