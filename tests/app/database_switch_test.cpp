#include <gmock/gmock.h>

#include "app/home/home_rules.h"
#include "app/start_up/database_choice.h"
#include "schema/accounts.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/login.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// An installation with a primary database on a server, which starts as a copy of the local one.
class DatabaseSwitch : public testing::Test {
 protected:
  DatabaseSwitch() {
    fs::create_directories(server);
    fs::copy(desk.files().dataDirectory(), server);
    installation.gsysdatadir = server;
  }

  Workstation desk;
  Session& session = desk.session;
  Installation& installation = session.installation();
  const fs::path local = desk.files().dataDirectory();
  const fs::path server = desk.files().root() / "Server" / "Data";
};

// The box names the database that it switches away from, whatever the run last turned to.
TEST_F(DatabaseSwitch, TheDoubleClickTurnsFromTheDatabaseThatTheBoxNames) {
  const struct {
    WhichDatabase inUse;
    const char* named;
    bool toLocal;
    const char* afterwards;
  } cases[] = {
      {WhichDatabase::Primary, "Primary Database", true, "Local Database"},
      {WhichDatabase::Local, "Local Database", false, "Primary Database"},
      {WhichDatabase::Primary, "Local Database", false, "Primary Database"},
      {WhichDatabase::Local, "PRIMARY DATABASE", true, "Local Database"},
  };
  for (const auto& c : cases) {
    switchDatabase(session, c.inUse);
    installation.gdatadirsel = c.named;
    switchFromDatabaseBox(session);
    EXPECT_EQ(session.gdatadir(), c.toLocal ? local : server) << c.named;
    EXPECT_EQ(installation.gprimarydbf, !c.toLocal) << c.named;
    EXPECT_EQ(installation.gdatadirsel, c.afterwards) << c.named;
  }
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(DatabaseSwitch, NoSelectionSwitchesNothing) {
  switchDatabase(session, WhichDatabase::Primary);
  installation.gdatadirsel.clear();
  switchFromDatabaseBox(session);
  EXPECT_EQ(session.gdatadir(), server);
  EXPECT_TRUE(installation.gprimarydbf);
  EXPECT_EQ(installation.gdatadirsel, "");
  EXPECT_TRUE(desk.prompts.messages.empty());
}

// A database converted from the earlier form keeps its login rows in clear: the user, with the same name and
// password there, is let over as the login would let him in.
TEST_F(DatabaseSwitch, TheOtherDatabaseKnowsTheUserAlsoByARowKeptInClear) {
  switchDatabase(session, WhichDatabase::Primary);
  const Login& login = session.login();
  {
    const Table logins = Table::open(local / rvaccount::table.name);
    CredentialRow user =
        CredentialRow::findLogin(session.settings(), logins, login.gaccountname, login.gusername).value();
    ASSERT_FALSE(user.isPlain());
    Row& row = user.row();
    row.set(rvaccount::fusername, login.gusername);
    row.set(rvaccount::fauthority, "ADMIN");
    row.set(rvaccount::fpassword, login.gpassword);
  }
  EXPECT_TRUE(switcheddatabase(session, "Primary Database"));
  EXPECT_EQ(session.gdatadir(), local);
  EXPECT_FALSE(installation.gprimarydbf);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

}  // namespace
}  // namespace rvde
