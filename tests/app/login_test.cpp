/*
 * Signs in to a sample workstation and checks how typed account names, pass codes and stored
 * preferences are read. The tests change rows of the rvaccount table through a session and then
 * call the function under test on that same session. A Row works as a handle here: a set() on a
 * Row copied out by toVector() is seen by the later lookup.
 */
#include "session/login.h"

#include <gtest/gtest.h>

#include "app/login/sign_in.h"
#include "schema/accounts.h"
#include "session/credentials.h"
#include "session/key_code.h"
#include "session/preferences.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// A leading blank in the typed name is ignored, but the rest must match in full: neither a
// beginning of DEMO nor a longer name passes.
TEST(Login, AnAccountIsKnownByItsWholeName) {
  Workstation desk;
  Session& session = desk.session;
  EXPECT_TRUE(validateaccountname(session, " DEMO"));
  EXPECT_FALSE(validateaccountname(session, "DEM"));
  EXPECT_FALSE(validateaccountname(session, "DEMO2"));

  std::vector<Row> logins = session.table(rvaccount::table).rows().toVector();
  for (Row& login : logins) login.set(rvaccount::facctname, "acme ");
  EXPECT_EQ(checkforsingleaccount(session).account, "ACME");
  // Now the first row holds the longer name. The other rows say ACME, which does not begin with
  // ACMEWEST, so no single account is found and the name comes back empty.
  logins.front().set(rvaccount::facctname, "ACMEWEST");
  EXPECT_EQ(checkforsingleaccount(session).account, "");
}

TEST(Login, ASingleAccountIsOneWhoseRowsBeginWithTheFirstRowsName) {
  // Every row "has the account name of the first row" under the program's comparison: ACMEWEST begins with
  // ACME, so the account box is filled with ACME.
  Workstation desk;
  std::vector<Row> logins = desk.session.table(rvaccount::table).rows().toVector();
  for (Row& login : logins) login.set(rvaccount::facctname, "ACME");
  logins.back().set(rvaccount::facctname, "ACMEWEST");
  EXPECT_EQ(checkforsingleaccount(desk.session).account, "ACME");
}

// Each case signs in with one stored fthemes text. The session keeps the number read from it, -5
// included, while the row is left holding 0 for both -5 and a blank.
TEST(Login, TakesTheMailClientFolderInCapitalsAndTheDrawingColourAsItsNumber) {
  const struct {
    const char* themes;
    int colour;
    const char* stored;
  } cases[] = {{"-5", -5, "0"}, {"20000000", 20000000, "20000000"}, {"", 0, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.themes);
    Workstation desk;
    Session& session = desk.session;
    const Table& logins = session.table(rvaccount::table);
    CredentialRow user = CredentialRow::findLogin(session.settings(), logins, "DEMO", "ADMIN").value();
    user.row().set(rvaccount::fclientdir, "  c:\\Mail Client\\ ");
    user.row().set(rvaccount::fthemes, c.themes);
    ASSERT_TRUE(signIn(session, {"DEMO", "ADMIN", "ADMIN"}));
    ASSERT_TRUE(session.login().gvalidlogin);
    EXPECT_EQ(session.login().mail.gclientdir, "C:\\MAIL CLIENT\\");
    EXPECT_EQ(session.preferences().gcadbackgroundcolor, c.colour);
    EXPECT_EQ(
        trim(
            CredentialRow::findLogin(session.settings(), logins, "DEMO", "ADMIN")->row()[rvaccount::fthemes]),
        c.stored);
  }
}

TEST(Login, ACodeThatBeginsWithTheMaintenancePassCodeOpensTheTableMaintenance) {
  // The typed code, trimmed and in lower case, begins with the pass code: further characters do not matter.
  Workstation desk;
  EXPECT_TRUE(isMaintenancePassCode(desk.session, "  SASHLOCK7  "));
  EXPECT_TRUE(isMaintenancePassCode(desk.session, std::string(kSampleKeyCode) + "99"));
  EXPECT_FALSE(isMaintenancePassCode(desk.session, "sashlock"));
}

}  // namespace
}  // namespace rvde
