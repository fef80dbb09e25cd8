/*
 * Checks how login rows, EDT rows and the password requirement of an account are stored and read
 * back, then how the maintenance code and the user defaults act on a session. The login tests
 * start from rows written in clear to an in-memory table and wrapped in a CredentialRow, whose set
 * and protect turn the whole row into its protected form. They compare row(), the text as stored,
 * with the wrapper's own operator[], which gives it deciphered. The gate and defaults tests use a
 * Workstation instead: they change the settings or preferences of its session and observe the
 * outcome there or in the settings file.
 */
#include "session/credentials.h"

#include <gtest/gtest.h>

#include "platform/crypto/password_hash.h"
#include "schema/accounts.h"
#include "schema/settings_tables.h"
#include "session/key_code.h"
#include "session/login.h"
#include "session/preferences.h"
#include "session/user_defaults.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using namespace rvaccount;

class Credentials : public testing::Test {
 protected:
  // Rows are protected and read under this phrase, so it has to be in place before the first one
  // is wrapped. The marker serves the tests of the password requirement.
  Credentials() {
    settings.set(kCredentialKeyPhrase.key, "PHRASE");
    settings.set(kNoPasswordsMarker.key, "!Unneeded");
  }

  // Writes through the raw Row, so the values stay in clear, and "DEALER" is what marks the row as
  // plain. The result works on the row in the table: what is later set through it is what
  // findLogin sees.
  CredentialRow addPlainLogin(std::string_view account, std::string_view user) {
    Row row = logins.append();
    row.set(facctname, account);
    row.set(fusername, user);
    row.set(fauthority, "DEALER");
    row.set(fpassword, "Secret");
    row.set(fccemail, "copy@dealer.example");
    return CredentialRow::ofLogin(settings, row);
  }

  Settings settings;
  Table logins = Table::inMemory(table);
};

TEST_F(Credentials, ALoginReadsAlikeInBothFormsAndIsNeverHalfPlain) {
  CredentialRow login = addPlainLogin("DEMO", "TWELVE CHARS");
  // One loop covers both forms. The first pass finds the row in clear, and the set at its end
  // protects all of it, so the second pass meets the protected row and must get the same answers.
  for (const bool plain : {true, false}) {
    const CredentialRow found = CredentialRow::findLogin(settings, logins, "DEMO ", " TWELVE CHARS").value();
    EXPECT_EQ(found.isPlain(), plain);
    EXPECT_EQ(found.row()[fccemail] == "copy@dealer.example", plain);
    EXPECT_EQ(found[fccemail], "copy@dealer.example");
    EXPECT_EQ(found[fauthority], "DEALER");
    // Blanks around a typed password are ignored, but letter case counts, and neither a shortened
    // password nor an empty one passes.
    EXPECT_TRUE(found.hasPassword(" Secret "));
    EXPECT_FALSE(found.hasPassword("SECRET"));
    EXPECT_FALSE(found.hasPassword("Secre"));
    EXPECT_FALSE(found.hasPassword(""));
    login.set(fsmtpport, "12345678901234");
  }
  // The fourteen digits come back as the ten that the field keeps.
  EXPECT_EQ(login[fsmtpport], "1234567890");
  // A field that was empty stays empty when its row is protected, instead of receiving a ciphered
  // blank.
  EXPECT_EQ(login.row()[fsmtp], "");
}

/// The logins as versions before the hashes stored them, with no room for one.
Table narrowLogins() {
  // The fields are copied because the declared table is shared. Only the password field is
  // narrowed, to 30 characters, which is too short for a hash; the tags remain as declared.
  std::vector<Field> fields(table.fields.begin(), table.fields.end());
  for (Field& field : fields) {
    if (FieldName(field) == fpassword) field = field.resized(30);
  }
  return Table::inMemory(Layout(fields), table.tags);
}

TEST_F(Credentials, APasswordIsHashedWhereItFitsAndProtectedAsBeforeWhereNot) {
  for (const bool fits : {true, false}) {
    // The second round replaces the table, so the login of the first round is gone and the same
    // user can be added again.
    if (!fits) logins = narrowLogins();
    CredentialRow login = addPlainLogin("DEMO", "PAT");
    EXPECT_EQ(login.awaitsPasswordHash(), fits);
    login.protect();
    const std::string stored = trim(login.row()[fpassword]);
    EXPECT_EQ(isPasswordHash(stored), fits);
    // A hash cannot be turned back, so reading the field yields the hash itself. In the narrow
    // table the password was ciphered instead and reads as "Secret".
    EXPECT_EQ(login[fpassword], fits ? stored : "Secret");
    EXPECT_TRUE(login.hasPassword("Secret"));
    EXPECT_FALSE(login.hasPassword("Secre"));

    // A hash is never ciphered, however often the row is protected.
    login.set(fusername2, "pat@dealer.example");
    EXPECT_EQ(trim(login.row()[fpassword]), stored);
    EXPECT_FALSE(login.awaitsPasswordHash());
  }
}

TEST_F(Credentials, OnePasswordOfTwoUsersIsStoredTwiceDifferentAndOnlyTheLoginPasswordIsHashed) {
  CredentialRow first = addPlainLogin("DEMO", "PAT");
  CredentialRow second = addPlainLogin("DEMO", "LEE");
  // The loop goes over pointers, because a list of the rows themselves would hold copies.
  for (CredentialRow* login : {&first, &second}) {
    login->set(fpassword, "Sill 4");
    login->set(fpassword2, "Sill 4");
  }
  // Hashes carry a random salt, so equal passwords are stored differently. The second password is
  // ciphered under the one phrase without a salt, and equal texts therefore give equal stored
  // texts.
  EXPECT_NE(first.row()[fpassword], second.row()[fpassword]);
  EXPECT_EQ(first.row()[fpassword2], second.row()[fpassword2]);
  EXPECT_EQ(first[fpassword2], "Sill 4");
  EXPECT_TRUE(second.hasPassword("Sill 4"));

  // Once hashed, a password is checked in a row of either form.
  Row plain = addPlainLogin("DEMO", "KIM").row();
  // Puts a hash into a row that is otherwise in clear. The lowest cost merely keeps the test
  // quick.
  plain.set(fpassword, hashPassword("Head", HashCost::Lowest));
  EXPECT_TRUE(CredentialRow::ofLogin(settings, plain).hasPassword("Head"));
  EXPECT_FALSE(CredentialRow::ofLogin(settings, plain).awaitsPasswordHash());
}

TEST_F(Credentials, OneOfTheSixAuthorityWordsAsWrittenMarksAPlainRow) {
  Row row = addPlainLogin("DEMO", "PAT").row();
  // Surrounding blanks do not matter, but letter case does, and a part of a word is not enough: "
  // VIEW " marks a plain row, while "Dealer" and "ADM" do not.
  for (const auto& [authority, plain] : {std::pair{"DEALER", true},
                                         {" VIEW ", true},
                                         {"SUPER", true},
                                         {"Dealer", false},
                                         {"ADM", false},
                                         {"aff,p", false},
                                         {"", false},
                                         {"OWNER", false}}) {
    row.set(fauthority, authority);
    EXPECT_EQ(CredentialRow::ofLogin(settings, row).isPlain(), plain) << authority;
  }
  row.set(fauthority, "DEALER");
  CredentialRow login = CredentialRow::ofLogin(settings, row);
  // 145 letters and the 15 characters of "@dealer.example" make 160. They must come back uncut
  // from the protected row, and the user name, which was in clear until this set, must still read
  // as before.
  const std::string longestAddress = std::string(145, 'a') + "@dealer.example";
  login.set(fusername2, longestAddress);
  EXPECT_EQ(login[fusername], "PAT");
  EXPECT_EQ(login[fusername2], longestAddress);
}

TEST_F(Credentials, AccountAndUserMatchSeparately) {
  // "AB" with "CDE" and "ABC" with "DE" join to the same "ABCDE", so a lookup that compared the
  // joined text would confuse the two logins. The second lookup shows that a leading part of the
  // user name does not match either.
  addPlainLogin("AB", "CDE");
  EXPECT_FALSE(CredentialRow::findLogin(settings, logins, "ABC", "DE"));
  EXPECT_FALSE(CredentialRow::findLogin(settings, logins, "AB", "CD"));
  addPlainLogin("ABC", "DE");
  EXPECT_EQ(CredentialRow::findLogin(settings, logins, "ABC", "DE").value().row()[facctname], "ABC");
}

TEST_F(Credentials, ARowFoundByItsTypedNameIsPlainWhateverItsAuthority) {
  CredentialRow login = addPlainLogin("DEMO", "PAT");
  // Writing through row() bypasses the wrapper, so nothing gets protected. Judged by its authority
  // the row no longer looks plain, yet findLogin meets the typed names in clear and so must read
  // the password in clear too.
  login.row().set(fauthority, "");
  EXPECT_FALSE(CredentialRow::ofLogin(settings, login.row()).isPlain());
  EXPECT_TRUE(CredentialRow::findLogin(settings, logins, "DEMO", "PAT").value().hasPassword("Secret"));
}

TEST_F(Credentials, AnEdtRowIsPlainOnlyByANamedServer) {
  Row row(rvedt::table.layout());
  row.set(rvedt::fftpserver, "ftp.plant.example:21");
  EXPECT_FALSE(CredentialRow::ofEdt(settings, row).isPlain());
  // Until a server is named in the settings, no host in the row can match. The port is left out of
  // the comparison: "ftp.plant.example:21" matches the bare name.
  settings.set(guseftpservername.key, "ftp.plant.example");
  EXPECT_TRUE(CredentialRow::ofEdt(settings, row).isPlain());
  row.set(rvedt::fftpserver, "FTP.Plant.Example:21");
  EXPECT_TRUE(CredentialRow::ofEdt(settings, row).isPlain()) << "a host name is blind to letter case";
}

TEST_F(Credentials, OnlyTheMarkerLiftsThePasswordRequirement) {
  Table accounts = Table::inMemory(rvdeini::table);
  Row account = accounts.append();
  account.set(rvdeini::fdealerno, "DEMO");
  // The stored text has to begin with the whole marker, in clear or protected. "!Unneeded2"
  // therefore lifts the requirement, and "!Unneede", one letter short, does not.
  const std::pair<std::string, bool> cases[] = {{"", true},
                                                {"!Unneede", true},
                                                {"!Unneeded", false},
                                                {"!Unneeded2", false},
                                                {encryptdata(settings, "!Unneeded"), false}};
  for (const auto& [stored, required] : cases) {
    account.set(rvdeini::fupw, stored);
    EXPECT_EQ(passwordsRequired(settings, accounts, "DEMO"), required) << stored;
  }
  // An unknown account requires passwords, and "DEM" is not taken for the beginning of "DEMO".
  EXPECT_TRUE(passwordsRequired(settings, accounts, "DEM"));
  // Every text begins with an empty one, so an empty marker has to be ruled out by itself;
  // otherwise it would lift the requirement from all accounts.
  settings.set(kNoPasswordsMarker.key, "");
  EXPECT_TRUE(passwordsRequired(settings, accounts, "DEMO"));
}

// Writers of the requirement store the marker protected, and an empty text where passwords are required.
TEST_F(Credentials, AnAccountThatNeedsNoPasswordsIsStoredWithTheMarkerProtected) {
  Row account(rvdeini::table.layout());
  setPasswordsRequired(settings, account, false);
  // The comparison works because encryptdata gives the same result for the same settings and text.
  EXPECT_EQ(account[rvdeini::fupw], encryptdata(settings, "!Unneeded"));
  EXPECT_NE(account[rvdeini::fupw], "!Unneeded");
  setPasswordsRequired(settings, account, true);
  EXPECT_EQ(account[rvdeini::fupw], "");
}

TEST(KeyCodeGate, AsksAtEveryThirdDoubleClickAndWantsACodeThatBeginsWithTheKeyCode) {
  Workstation desk;
  desk.session.settings().set(gmaintenancepasscode.key, hashPassCode("opensash1", HashCost::Lowest));
  std::string typed;
  int asked = 0;
  // The comma counts the request and then returns the text. Both variables are captured by
  // reference, so the gate sees whatever `typed` holds at the moment it asks.
  KeyCodeGate gate(desk.session, [&] { return ++asked, typed; });
  // Makes one full round of three double clicks. The first two must be refused without a request,
  // so the count stands at zero again for the next call.
  const auto admits = [&](std::string code) {
    typed = std::move(code);
    EXPECT_FALSE(gate.doubleClicked());
    EXPECT_FALSE(gate.doubleClicked());
    return gate.doubleClicked();
  };
  EXPECT_TRUE(admits(" OpenSash1 "));
  EXPECT_TRUE(admits("opensash1xyz"));
  EXPECT_FALSE(admits("opensash"));
  // With no code stored nothing is admitted, not even an empty entry, although the gate still
  // asks. That request is the fourth, after the three above.
  desk.session.settings().set(gmaintenancepasscode.key, "");
  EXPECT_FALSE(admits(""));
  EXPECT_EQ(asked, 4);
}

TEST(KeyCodeGate, ACodeKeptInClearIsHashedAndWrittenBack) {
  Workstation desk;
  const std::filesystem::path file = desk.files().folder() / "configktr" / "rvde.ini";
  desk.session.settings().store(gmaintenancepasscode.key, "OpenSash1");
  // The wrong code comes first on purpose: even a failed check replaces the clear text by its
  // hash. The next two entries are then compared with the hash, in either letter case.
  for (const char* typed : {"opensash", "opensash1", "OPENSASH1"}) {
    EXPECT_EQ(isMaintenancePassCode(desk.session, typed), std::string_view(typed) != "opensash") << typed;
    const std::string stored = Settings::read(file)[gmaintenancepasscode];
    EXPECT_TRUE(passCodeMatches(stored, "opensash1")) << stored;
    EXPECT_TRUE(stored.starts_with("9:$argon2")) << stored;
    // The session and the file must hold the same hash, or a later save could bring an older text
    // back.
    EXPECT_EQ(desk.session.settings()[gmaintenancepasscode], stored);
  }
}

TEST(KeyCodeGate, AtAPlantMostEntriesAskAtOnce) {
  Workstation plant(sample::Kind::Plant);
  KeyCodeGate gate(plant.session, [] { return std::string(kSampleKeyCode); });
  // A caller can keep the count of three even at a plant, so this first double click does not ask.
  // The next call leaves the argument out and asks at once.
  EXPECT_FALSE(gate.doubleClicked(KeyCodeGate::AtPlant::ThirdDoubleClick));
  EXPECT_TRUE(gate.doubleClicked());
}

TEST(KeyCodeGate, DialogsShareTheCountWhichOnlyTheHomeScreenStartsAfresh) {
  Workstation desk;
  int asked = 0;
  const auto ask = [&] { return ++asked, std::string(kSampleKeyCode); };
  // The first two gates count together in the session, the third by itself. The shared count
  // reaches three at copying, settings, copying; the login needs three double clicks of its own.
  KeyCodeGate copying(desk.session, ask);
  KeyCodeGate settings(desk.session, ask);
  KeyCodeGate login(desk.session, ask, KeyCodeGate::Count::OwnCount);
  EXPECT_FALSE(copying.doubleClicked());
  EXPECT_FALSE(login.doubleClicked());
  EXPECT_FALSE(settings.doubleClicked());
  EXPECT_TRUE(copying.doubleClicked()) << "the third of the shared count, the login's aside";
  EXPECT_FALSE(login.doubleClicked());
  EXPECT_TRUE(login.doubleClicked());

  EXPECT_FALSE(settings.doubleClicked());
  EXPECT_FALSE(copying.doubleClicked());
  // Two shared double clicks are pending here. The fresh start drops them, so three more are
  // needed, and the gates ask three times in all.
  startCountingDoubleClicks(desk.session);
  EXPECT_FALSE(settings.doubleClicked());
  EXPECT_FALSE(copying.doubleClicked());
  EXPECT_TRUE(settings.doubleClicked());
  EXPECT_EQ(asked, 3);
}

TEST(UserDefaults, OnlyTheirSectionCountsAndWhatItOmitsStays) {
  Workstation desk;
  // Lines end in a carriage return, and names and headings are read in any letter case. What
  // stands before the heading or after [END] is ignored, such as gridcallout=2, but a second
  // heading opens the section again, so quotesonly=T counts. The empty seemslikealot leaves 5 in
  // place, and 3dcontrols=5 is not taken over.
  userdefaults(desk.session, readUserDefaults("printpictures=F\r[editdefaults]\r\rNumericEntryMode = 16\r"
                                              "seemslikealot=\rautodrop=true\r3dcontrols=5\r256colors=F\r"
                                              " [END]\rgridcallout=2\r[EDITDEFAULTS]\rquotesonly=T\r"
                                              "defaultmeasuretype=3"));
  const Preferences& preferences = desk.session.preferences();
  EXPECT_TRUE(preferences.gprintpictures);
  EXPECT_EQ(preferences.gnumericentrymode, 16);
  EXPECT_EQ(preferences.gseemslikealot, 5);
  EXPECT_TRUE(preferences.gautodrop);
  EXPECT_EQ(preferences.g3dcontrols, 0);
  EXPECT_FALSE(preferences.gincludenetaddoninmarkup);
  EXPECT_EQ(preferences.ggridcallout, 1);
  EXPECT_EQ(preferences.gdefaultmeasuretype, "1 ");
  EXPECT_TRUE(desk.session.login().gquotesonly);
}

TEST(UserDefaults, TheQuantityThresholdIsTakenAsItsNumber) {
  for (const auto& [stored, threshold] : {std::pair{"20000", Decimal(20000)}, {"-3", -3}, {"12.5", 12.5}}) {
    // A new desk for every value, so no threshold is left over from the round before.
    Workstation desk;
    const UserDefaults defaults = readUserDefaults(std::string("[EDITDEFAULTS]\rseemslikealot=") + stored);
    userdefaults(desk.session, defaults);
    EXPECT_EQ(desk.session.preferences().gseemslikealot, threshold) << stored;
    EXPECT_EQ(userDefaultsMemo(defaults),
              std::string("[EDITDEFAULTS]\rseemslikealot=") + stored + "\r[END]\r");
  }
}

TEST(UserDefaults, AreWrittenAsTheyAreRead) {
  const std::string memo =
      "[EDITDEFAULTS]\rnumericentrymode=10\rseemslikealot=12\rautodrop=T\rprintpictures=F\rprintsubunits=T\r"
      "printtotalonly=F\rprintavenfrc=T\rnetaddoninmarkup=F\r3dcontrols=2\rgridcallout=2\rquotesonly=F\r"
      "defaultmeasuretype=1 \r[END]\r";
  // The memo comes back unchanged because it already has the writer's order, spelling and T or F
  // values.
  EXPECT_EQ(userDefaultsMemo(readUserDefaults(memo)), memo);
  // Unusable values are not written back as they were: 3dcontrols=5 disappears and
  // numericentrymode=6 becomes 1. The threshold gets its line even without a value.
  EXPECT_EQ(userDefaultsMemo(readUserDefaults("[EDITDEFAULTS]\r3dcontrols=5\rnumericentrymode=6")),
            "[EDITDEFAULTS]\rnumericentrymode=1\rseemslikealot=\r[END]\r");
}

}  // namespace
}  // namespace rvde
