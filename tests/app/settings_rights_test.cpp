/*
 * Puts eleven logins through mayMaintainUsers and compares the answers with a table of expected
 * rights. The cases share one workstation, so each of them sets all four inputs anew.
 */
#include <gtest/gtest.h>

#include "app/settings/user_maintenance.h"
#include "session/database.h"
#include "session/login.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The @USERS restriction counts away from the plant: ADMIN with it is refused there but allowed at
// the plant. A quotes-only login is refused even as SUPER.
TEST(SettingsRights, OneRuleDecidesWhoMayMaintainUsersAndSoReadTheLogins) {
  const struct {
    const char* authority;
    bool atPlant;
    const char* restrictions;
    bool quotesOnly;
    bool may;
  } cases[] = {
      {"SUPER", true, "@USERS", false, true}, {"ADMIN", true, "@USERS", false, true},
      {"ADMIN", false, "", false, true},      {"ADMIN", false, "@USERS", false, false},
      {"ADMIN", false, "", true, false},      {"SUPER", true, "", true, false},
      {"STAFF", true, "", false, false},      {"PLANT", true, "", false, false},
      {"DEALER", false, "", false, false},    {"VIEW", false, "", false, false},
      {"", false, "", false, false},
  };
  Workstation desk;
  for (const auto& [authority, atPlant, restrictions, quotesOnly, may] : cases) {
    Login& login = desk.session.login();
    login.gauthority = authority;
    login.gquotesonly = quotesOnly;
    login.gdealeraccessrestrictions = restrictions;
    desk.session.database().gplantdatabase = atPlant;
    EXPECT_EQ(mayMaintainUsers(desk.session), may) << authority << " " << atPlant << " " << restrictions;
  }
}

}  // namespace
}  // namespace rvde
