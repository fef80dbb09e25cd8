/*
 * Checks how account data is kept in the tables: which FTP account a zip code leads to, what
 * setedtregion writes into the EDT row at login, and how removecrypt converts rows when a flag
 * asks for it. The tests put raw values into rows, run one of these routines and look at the
 * outcome in two ways. Reading a row directly shows the text as stored, while CredentialRow shows
 * it opened, and the difference tells whether a value is protected.
 */
#include "session/credentials.h"

#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/settings_tables.h"
#include "session/login.h"
#include "store/credential_migration.h"
#include "store/edt_region.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class StoredCredentials : public testing::Test {
 protected:
  // Sets the two fields of the kes row that removecrypt acts on. It has to come before
  // removecrypt, which converts when fconfig is true and then clears it. A percent sign in the
  // second field is the skip marker.
  void askForConversion(std::string_view kind = "") {
    Table table = desk.files().open(kes::table);
    Row system = table.rows().first().value();
    system.set(kes::fconfig, true);
    system.set(kes::fdatadir, kind);
  }
  Row first(const TableDefinition& definition) { return session.table(definition).rows().first().value(); }
  Row addLogin(std::string_view account, std::string_view user, std::string_view authority) {
    Row login = session.table(rvaccount::table).append();
    login.set(rvaccount::facctname, account);
    login.set(rvaccount::fusername, user);
    login.set(rvaccount::fauthority, authority);
    return login;
  }
  // Reads through CredentialRow, which accepts clear and protected text alike. An expectation on
  // edt therefore says nothing about the stored form; the tests use first for that.
  std::string edt(const TextField& field) {
    return CredentialRow::ofEdt(settings, first(rvedt::table))[field];
  }
  bool demoNeedsPasswords() { return passwordsRequired(settings, session.table(rvdeini::table), "DEMO"); }

  Workstation desk;
  Session& session = desk.session;
  Settings& settings = session.settings();
};

TEST_F(StoredCredentials, RegionFollowsTheZipPrefix) {
  // The blank before 98402 must not hide its prefix. Neighbouring prefixes can part, as 976 gives
  // region5 and 977 region6, while 835 and 838 share region7. What matches no region, such as a
  // code with letters or an empty text, falls back to general.
  const std::pair<const char*, const char*> cases[] = {
      {"98801", "region1"},  {" 98402", "region2"}, {"59901", "region3"},   {"59001", "region4"},
      {"97601", "region5"},  {"97701", "region6"},  {"83501", "region7"},   {"83801", "region7"},
      {"83601", "region8"},  {"96101", "region9"},  {"90001", "region10"},  {"88901", "region11"},
      {"99901", "region12"}, {"99401", "general"},  {"V6B 1A1", "general"}, {"", "general"}};
  for (const auto& [zip, user] : cases) EXPECT_EQ(ftpAccountOfZip(settings, zip).user, user) << zip;
  EXPECT_EQ(ftpAccountOfZip(settings, "98402").password, "sample2");
}

TEST_F(StoredCredentials, LoginWritesOnlyWhatDiffersAndProtectsOnlyThePassword) {
  Row row = first(rvedt::table);
  row.set(rvedt::fedtmethod, "DWN");
  row.set(rvedt::fftpserver, settings[guseftpservername]);
  row.set(rvedt::fftpuser, "own");
  row.set(rvedt::fftpserdir, "/orders");

  session.login().gaccountname = "NOBODY";
  setedtregion(session);
  EXPECT_EQ(first(rvedt::table)[rvedt::fftpuser], "own");

  session.login().gaccountname = "DEMO";
  setedtregion(session);
  EXPECT_EQ(edt(rvedt::fftpuser), "own");
  EXPECT_EQ(edt(rvedt::fftpserdir), "/orders");
  EXPECT_EQ(edt(rvedt::fftpdiag), "c:\\ktr\\ftp.log");

  // Lower-case ftp must count as FTP. Only now does the region's account replace the user own;
  // under DWN it stayed. The /orders folder is kept in both cases.
  first(rvedt::table).set(rvedt::fedtmethod, "ftp");
  setedtregion(session);
  EXPECT_EQ(edt(rvedt::fftpuser), "region2");
  EXPECT_EQ(edt(rvedt::fftppass), "sample2");
  const Row stored = first(rvedt::table);
  EXPECT_EQ(stored[rvedt::fftpserver], settings[guseftpservername]);
  EXPECT_EQ(stored[rvedt::fftpuser], "region2");
  EXPECT_EQ(stored[rvedt::fftpserdir], "/orders");
  EXPECT_EQ(stored[rvedt::fftpdiag], "c:\\ktr\\ftp.log");
  EXPECT_EQ(stored[rvedt::fdefport], "21");
  EXPECT_THAT(stored[rvedt::fftppass], testing::Not(testing::HasSubstr("sample2")));

  // A login with nothing to change must leave the file byte for byte as it was. Comparing opened
  // fields would miss a password protected anew into a different stored text.
  const std::string before = readFile(session.gdatadir() / "rvedt.dbf");
  setedtregion(session);
  EXPECT_EQ(readFile(session.gdatadir() / "rvedt.dbf"), before);
}

TEST_F(StoredCredentials, LoginReplacesAnAccountThatOnlyBeginsLikeTheRegions) {
  Row row = first(rvedt::table);
  row.set(rvedt::fedtmethod, "FTP");
  row.set(rvedt::fftpserver, settings[guseftpservername]);
  // region22 begins with region2, and sample2-old with sample2. A comparison that takes two texts
  // as equal when one begins with the other would find nothing to write and keep the old account,
  // so the match has to be exact.
  row.set(rvedt::fftpuser, "region22");
  row.set(rvedt::fftppass, "sample2-old");

  session.login().gaccountname = "DEMO";
  setedtregion(session);
  EXPECT_EQ(edt(rvedt::fftpuser), "region2");
  EXPECT_EQ(edt(rvedt::fftppass), "sample2");

  // A region whose account is not set leaves the stored one alone.
  settings.set("gedtregion2user", "");
  settings.set("gedtregion2password", "");
  setedtregion(session);
  EXPECT_EQ(edt(rvedt::fftpuser), "region2");
  EXPECT_EQ(edt(rvedt::fftppass), "sample2");
}

TEST_F(StoredCredentials, RowsOfEitherEarlierFormStayReadableAndLoginOpensUpAProtectedOne) {
  Row row = first(rvedt::table);
  row.set(rvedt::fedtmethod, "FTP");
  row.set(rvedt::fftpserver, settings[guseftpservername]);
  row.set(rvedt::fftppass, "typed plain");
  EXPECT_EQ(edt(rvedt::fftppass), "typed plain");

  // Writing through CredentialRow protects the row as a whole: the server, which the loop does not
  // set, is stored differently afterwards as well.
  CredentialRow whole = CredentialRow::ofEdt(settings, row);
  for (const auto& [field, text] :
       {std::pair(rvedt::fftpuser, "region9"), std::pair(rvedt::fftppass, "sample2"),
        std::pair(rvedt::fftplocdir, "c:\\ktr\\edt")}) {
    whole.set(field, text);
  }
  // Stops here if the row did not become protected, since the checks after the login would then
  // pass without anything having been opened.
  ASSERT_NE(first(rvedt::table)[rvedt::fftpserver], settings[guseftpservername]);
  EXPECT_EQ(edt(rvedt::fftpuser), "region9");
  EXPECT_EQ(edt(rvedt::fftpserver), settings[guseftpservername]);

  session.login().gaccountname = "DEMO";
  setedtregion(session);
  const Row opened = first(rvedt::table);
  EXPECT_EQ(opened[rvedt::fftpserver], settings[guseftpservername]);
  EXPECT_EQ(opened[rvedt::fftpuser], "region2");
  // The folder keeps its text but is now stored in clear, so login opened more than the user name
  // it replaced.
  EXPECT_EQ(opened[rvedt::fftplocdir], "c:\\ktr\\edt");
  EXPECT_EQ(edt(rvedt::fftppass), "sample2");
}

TEST_F(StoredCredentials, ConversionCompletesLoginsAndRunsOnce) {
  addLogin("north", "", "");
  const RowNumber plain = addLogin("DEMO", "ZOE", "VIEW").number();
  first(rvdeini::table).set(rvdeini::fupw, "");
  removecrypt(session);
  EXPECT_EQ(edt(rvedt::fdefport), "");

  askForConversion();
  removecrypt(session);

  const Table& logins = session.table(rvaccount::table);
  // This login had neither user nor authority. The account name in upper case becomes the user, so
  // north gives NORTH, and the authority becomes ADMIN.
  const auto completed = CredentialRow::findLogin(settings, logins, "north", "NORTH").value();
  EXPECT_TRUE(completed.isPlain());
  EXPECT_EQ(completed.row()[rvaccount::fauthority], "ADMIN");
  EXPECT_EQ(logins.row(plain)[rvaccount::fusername], "ZOE");
  EXPECT_EQ(first(rvdeini::table)[rvdeini::fupw], encryptdata(settings, "!Nsplwsce"));
  EXPECT_EQ(first(rvedt::table)[rvedt::fedtmethod], "FTP");
  EXPECT_EQ(edt(rvedt::fftpuser), "region2");
  EXPECT_EQ(edt(rvedt::fftpdiag), "c:\\ktrftp.log");
  // The cleared flag is what keeps the next removecrypt from converting again.
  EXPECT_FALSE(first(kes::table)[kes::fconfig]);
}

TEST_F(StoredCredentials, PlantAsInstallationAccountRequiresPasswords) {
  // User and authority go in already encrypted, the form that the conversion has to open. With
  // PLANT as the installation's account, the FTP account is general instead of region2.
  addLogin("PLANT", encryptdata(settings, "AARON"), encryptdata(settings, "SUPER"));
  askForConversion();
  removecrypt(session);
  EXPECT_TRUE(demoNeedsPasswords());
  EXPECT_EQ(edt(rvedt::fftpuser), "general");
}

TEST_F(StoredCredentials, SkipMarkerSparesTheCredentialsButNotTheRecall) {
  settings.set("grecalledsettingsaccount", "OTHER");
  for (Row& login : session.table(rvaccount::table).rows()) login.remove();  // so VORHAND's is the first
  addLogin("VORHAND", "", "");
  // The recall works on this deleted row: after the conversion a live row is found under OTHER,
  // the account named in the setting above.
  Row deleted = session.table(rvdeini::table).append();
  deleted.set(rvdeini::fdealerno, "OLDvorh");
  deleted.remove();
  askForConversion("SA%LES%");

  removecrypt(session);

  EXPECT_EQ(session.table(rvaccount::table).rows().last().value()[rvaccount::fusername], "");
  EXPECT_TRUE(
      passwordsRequired(settings, session.table(rvdeini::table).find(rvdeini::FDEALERNO, "OTHER").value()));
  // The FTP user stays empty but the default port is filled in, so the marker spares the
  // credentials and not the whole row.
  EXPECT_EQ(edt(rvedt::fftpuser), "");
  EXPECT_EQ(edt(rvedt::fdefport), "21");
  // Percent signs are taken out wherever they stand, so SA%LES% becomes SALES.
  EXPECT_EQ(first(kes::table)[kes::fdatadir], "SALES");
}

// A login of the earlier form is read once and stored as every other: only its passwords stay protected.
TEST_F(StoredCredentials, ConversionStoresAnEarlierLoginPlainButForItsPasswords) {
  Row earlier = addLogin("PLANT", encryptdata(settings, "AARON"), encryptdata(settings, "SUPER"));
  earlier.set(rvaccount::fpassword, encryptdata(settings, "secret"));
  earlier.set(rvaccount::fusername2, encryptdata(settings, "aaron@mail"));
  earlier.set(rvaccount::fsmtp, encryptdata(settings, "smtp.example"));
  earlier.set(rvaccount::fccemail, "office@mail");
  askForConversion();
  removecrypt(session);

  const Row stored = session.table(rvaccount::table).rows().last().value();
  EXPECT_EQ(stored[rvaccount::fusername], "AARON");
  EXPECT_EQ(stored[rvaccount::fauthority], "SUPER");
  EXPECT_EQ(stored[rvaccount::fusername2], "aaron@mail");
  EXPECT_EQ(stored[rvaccount::fsmtp], "smtp.example");
  EXPECT_EQ(stored[rvaccount::fccemail], "office@mail") << "the earlier form kept it in clear";
  EXPECT_THAT(stored[rvaccount::fpassword], testing::Not(testing::HasSubstr("secret")));
  // Finding the login by its clear name and testing the password shows that the stored text still
  // holds the same secret and is not merely unreadable.
  const auto login = CredentialRow::findLogin(settings, session.table(rvaccount::table), "PLANT", "AARON");
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->hasPassword("secret"));
}

// Only a row whose authority is not among the six words, in any letter case, is of the earlier form; one that
// a user typed in lower case is read as it stands and keeps its name and authority.
TEST_F(StoredCredentials, ConversionLeavesARowWhoseAuthorityIsOneOfTheWordsInAnyCase) {
  const std::pair<const char*, const char*> rows[] = {{"ZOE", "Admin"}, {"ANN", "view"}, {"BOB", "dealer"}};
  std::vector<RowNumber> numbers;
  for (const auto& [user, authority] : rows) numbers.push_back(addLogin("DEMO", user, authority).number());
  askForConversion();
  removecrypt(session);

  const Table& logins = session.table(rvaccount::table);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const Row stored = logins.row(numbers[i]);
    EXPECT_EQ(stored[rvaccount::fusername], rows[i].first) << rows[i].second;
    EXPECT_EQ(stored[rvaccount::fauthority], rows[i].second);
  }
}

// Under the skip marker the logins stay protected, and the installation's account is that of the first row in
// the order of the user names as they are stored.
TEST_F(StoredCredentials, SkipMarkerTakesTheInstallationAccountInTheOrderOfTheStoredNames) {
  settings.set("grecalledsettingsaccount", "OTHER");
  // Pads a name to 12 characters so that it compares like the padded field below. A name of 5 gets
  // 7 blanks; min keeps the unsigned subtraction from wrapping for one longer than 12, which gets
  // none.
  const auto asStored = [](std::string name) {
    return name.append(12 - std::min<size_t>(name.size(), 12), ' ');
  };
  std::string firstStored;
  for (const Row& login : session.table(rvaccount::table).rows()) {
    const std::string stored = login.padded(rvaccount::fusername);
    if (firstStored.empty() || stored < firstStored) firstStored = stored;
  }
  // A name that comes first in clear text but not as it is stored.
  std::string name;
  // Tries AAA, AAB and so on up to AAZ, and keeps the first whose encrypted form sorts after the
  // lowest stored name.
  for (char last = 'A'; last <= 'Z' && name.empty(); ++last) {
    const std::string candidate = std::string("AA") + last;
    if (asStored(encryptdata(settings, candidate)) > firstStored) name = candidate;
  }
  // Without such a name both orders would pick the same row, and the test could not tell them
  // apart.
  ASSERT_FALSE(name.empty());
  addLogin("VORHAND", encryptdata(settings, name), encryptdata(settings, "ADMIN"));
  Row deleted = session.table(rvdeini::table).append();
  deleted.set(rvdeini::fdealerno, "OLDvorh");
  deleted.remove();
  askForConversion("%");

  removecrypt(session);

  // Ordering by the clear names would have made VORHAND the account and brought the deleted row
  // back as OTHER.
  EXPECT_FALSE(session.table(rvdeini::table).find(rvdeini::FDEALERNO, "OTHER")) << "DEMO is the account";
}

// The marker is a credential and is stored protected, as every writer of the requirement stores it; the
// account then logs in without a password.
TEST_F(StoredCredentials, AnAccountThatNeedsNoPasswordsHoldsTheMarkerProtected) {
  addLogin("DEMO", "ZOE", "VIEW");
  askForConversion();
  removecrypt(session);
  EXPECT_EQ(first(rvdeini::table)[rvdeini::fupw], encryptdata(settings, "!Nsplwsce"));
  EXPECT_FALSE(passwordsRequired(settings, first(rvdeini::table)));
}

}  // namespace
}  // namespace rvde
