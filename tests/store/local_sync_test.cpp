/*
 * Runs synclocaltoprimary on a laptop whose local database is compared with a primary one, and
 * checks what the local tables hold afterwards. The fixture copies the local files to a second
 * folder and makes that the session's database, so both sides start equal and each test adds its
 * own differences. Rows are merged for dealers, settings and logins, while reference tables are
 * replaced as whole files. The helpers open the local files anew to read the result.
 */
#include "store/local_sync.h"

#include <gmock/gmock.h>

#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/settings.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// A laptop that works on a primary database, which starts as a copy of its local one.
class LocalSync : public testing::Test {
 protected:
  LocalSync() {
    // The session's tables are closed before their files are copied. The primary folder must be
    // filled before useDatabase switches the session to it.
    session.data().closeAll();
    makeFolder(primary);
    for (const fs::path& file : filesIn(local)) copyFile(file, primary / file.filename());
    session.installation().gsysdatadir = primary;
    useDatabase(session, primary);
    session.settings().set("gchassistypefile", chassis.native());
    writeFile(chassis, "10\n");
  }

  static Row addDealer(Table& dealers, std::string_view number, std::string_view zip) {
    Row dealer = dealers.append();
    dealer.set(kxdlr::fdealerno, number);
    dealer.set(kxdlr::fzip, zip);
    return dealer;
  }
  static Row addLogin(Table& logins, std::string_view account, std::string_view user,
                      std::string_view password) {
    Row login = logins.append();
    login.set(rvaccount::facctname, account);
    login.set(rvaccount::fusername, user);
    login.set(rvaccount::fpassword, password);
    return login;
  }
  // Account and user are compared separately, because joined together AB with CDE and ABC with DE
  // look the same. The answer none tells a login that is not there from one with a blank password.
  std::string localPassword(std::string_view account, std::string_view user) const {
    const Table logins = Table::open(local / "rvaccount");
    const auto login = logins.rows().where([&](const Row& row) {
      return row[rvaccount::facctname] == account && row[rvaccount::fusername] == user;
    });
    return login.first() ? (*login.first())[rvaccount::fpassword] : "none";
  }
  std::vector<std::string> localZips(std::string_view dealer) const {
    const Table dealers = Table::open(local / "kxdlr");
    std::vector<std::string> zips;
    for (const Row& row : dealers.rowsWith(kxdlr::FDEALERNO, dealer)) zips.push_back(row[kxdlr::fzip]);
    return zips;
  }
  void dateInPrimary(std::string_view name, int secondsAfterLocal) const {
    fs::last_write_time(primary / name,
                        fs::last_write_time(local / name) + std::chrono::seconds(secondsAfterLocal));
  }

  Workstation desk;
  Session& session = desk.session;
  const fs::path local = desk.files().dataDirectory();
  const fs::path primary = desk.files().root() / "Server/KTR/Data";
  const fs::path chassis = desk.files().root() / "chassis";
};

TEST_F(LocalSync, PrimaryRowsWin) {
  {
    Table there = Table::open(primary / "kxdlr");
    Table here = Table::open(local / "kxdlr");
    // NEW exists only at the primary and is copied; OWN exists only locally and stays. GONE is
    // deleted at the primary, so the local row goes. BACK was deleted locally and returns with the
    // primary's zip. AGAIN has a deleted and a live row on both sides, and must end as one row
    // with zip 5.
    addDealer(there, "NEW", "1");
    addDealer(here, "OWN", "2");
    addDealer(there, "GONE", "3").remove();
    addDealer(here, "GONE", "3");
    addDealer(there, "BACK", "4");
    addDealer(here, "BACK", "0").remove();
    for (Table* dealers : {&there, &here}) addDealer(*dealers, "AGAIN", "0").remove();
    addDealer(there, "AGAIN", "5");
    addDealer(here, "AGAIN", "0");
    Table::open(primary / "rvdeini").find(rvdeini::FDEALERNO, "DEMO")->set(rvdeini::fwomu, "a memo");
    // Both logins have the key ABCDE.
    Table logins = Table::open(primary / "rvaccount");
    addLogin(logins, "AB", "CDE", "new");
    addLogin(logins, "ABC", "DE", "newer");
    Table ownLogins = Table::open(local / "rvaccount");
    addLogin(ownLogins, "ABC", "DE", "old");
  }
  // Counted after the local login was added, so the sync may add just one row, AB with CDE. ABC
  // with DE must be overwritten in place.
  const int logins = Table::open(local / "rvaccount").rowCount();

  synclocaltoprimary(session);

  using Zips = std::vector<std::string>;
  const std::pair<const char*, Zips> expected[] = {
      {"NEW", {"1"}}, {"OWN", {"2"}}, {"GONE", {}}, {"BACK", {"4"}}, {"AGAIN", {"5"}}};
  for (const auto& [dealer, zips] : expected) EXPECT_EQ(localZips(dealer), zips) << dealer;
  EXPECT_EQ(Table::open(local / "rvdeini").find(rvdeini::FDEALERNO, "DEMO").value()[rvdeini::fwomu],
            "a memo");
  EXPECT_EQ(Table::open(local / "rvaccount").rowCount(), logins + 1);
  EXPECT_EQ(localPassword("AB", "CDE") + " " + localPassword("ABC", "DE"), "new newer");
  EXPECT_THAT(desk.prompts.logLines, testing::IsEmpty());
}

TEST_F(LocalSync, ALoginThatTheLocalTableHasNoRoomForIsNotCutButLeftOut) {
  // The hash written at the primary is longer than 30 characters. Cut to fit, it could no longer
  // match any password, so the local row keeps old while the shorter fits still comes across.
  Table::open(local / "rvaccount", {.exclusive = true}).retypeField(rvaccount::fpassword.resized(30));
  {
    Table logins = Table::open(primary / "rvaccount");
    addLogin(logins, "AB", "CDE", hashPassword("Jamb", HashCost::Lowest));
    addLogin(logins, "AB", "FG", "fits");
    Table ownLogins = Table::open(local / "rvaccount");
    addLogin(ownLogins, "AB", "CDE", "old");
  }
  synclocaltoprimary(session);
  EXPECT_EQ(localPassword("AB", "CDE") + " " + localPassword("AB", "FG"), "old fits");
}

TEST_F(LocalSync, ALoginDeletedAtThePrimaryGoesEvenWhereItsHashWouldNotFit) {
  Table::open(local / "rvaccount", {.exclusive = true}).retypeField(rvaccount::fpassword.resized(30));
  {
    Table logins = Table::open(primary / "rvaccount");
    // A deletion carries no value over, so the narrow local field must not hold it back.
    addLogin(logins, "AB", "CDE", hashPassword("Jamb", HashCost::Lowest)).remove();
    Table ownLogins = Table::open(local / "rvaccount");
    addLogin(ownLogins, "AB", "CDE", "old");
  }
  synclocaltoprimary(session);
  EXPECT_EQ(localPassword("AB", "CDE"), "none");
}

TEST_F(LocalSync, OnlyNewerReferenceTablesThatNobodyHoldsAreReplaced) {
  for (const char* name : {"kxwin", "kxmma", "kxfra"}) Table::open(primary / name, {.exclusive = true}).zap();
  // The dates are set after zap, which writes the files itself. kxwin is newer at the primary and
  // is replaced by the empty copy. kxmma is older there, kxfra is newer but held open locally, and
  // kxitm is missing there, so these three keep their rows.
  dateInPrimary("kxwin.dbf", 2);
  dateInPrimary("kxmma.dbf", -2);
  dateInPrimary("kxfra.dbf", 2);
  Table::erase(primary / "kxitm");
  const Table held = Table::open(local / "kxfra");

  synclocaltoprimary(session);

  EXPECT_THAT(desk.prompts.notices, testing::Contains("Updating file kxwin..."));
  EXPECT_EQ(Table::open(local / "kxwin").rowCount(), 0);
  for (const char* name : {"kxmma", "kxfra", "kxitm"})
    EXPECT_GT(Table::open(local / name).rowCount(), 0) << name;
}

TEST_F(LocalSync, RunsOnlyOnAPortableComputerThatIsNotExcluded) {
  for (const char* codes : {"3\n", "9 12"}) {
    writeFile(chassis, codes);
    synclocaltoprimary(session);
  }
  eraseFile(chassis);
  synclocaltoprimary(session);

  // The file is written back first, because without it the run would stop before the exclusion by
  // user name matters.
  writeFile(chassis, "9");
  session.settings().set("gneversynchronised", "# " + systemUserName());
  synclocaltoprimary(session);

  session.settings().set("gneversynchronised", "");
  // The exclusion is lifted beforehand, so that the plant database is the reason for this run to
  // stop.
  session.database().gplantdatabase = true;
  synclocaltoprimary(session);

  EXPECT_THAT(desk.prompts.notices, testing::IsEmpty());
}

}  // namespace
}  // namespace rvde
