/*
 * Takes the Data Entry Settings dialog and what opens from it through whole sessions: users'
 * defaults, user and login maintenance, transfer settings, database location and program update,
 * with database cleaning and invoice reprints alongside. Most tests log in through openAs, change
 * something in a nested dialog and close it, which leaves the change pending until Done (F2)
 * stores it or Cancel drops it. Some paths end the program instead of returning, so tests check
 * hasEnded and start again. To see what was stored, they read the tables back. Row locks taken by
 * a test stand in for another workstation and must be released before the retry.
 */
#include <thread>

#include "app/maintenance/database_upkeep.h"
#include "app/settings/program_update.h"
#include "app/settings/settings_form.h"
#include "dealers/settings_tables.h"
#include "invoicing/ui/print_invoices_form.h"
#include "journeys/shell_journey.h"
#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/crypto/signature.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/program_version.h"
#include "support/program_files.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::HasSubstr;
using testing::Not;

struct SettingsDialog : testing::Test, ShellJourney {
  void openAs(std::string_view name) {
    startAs(name);
    user.press(Key::F2);
  }

  // Three double-clicks on a label bring up the Key Code question, which giveKeyCode answers.
  // "Account" leads to the login maintenance and "Name:" to the FTP settings.
  void openHidden(std::string_view label) {
    for (int click = 0; click < 3; ++click) user.clickLabel(label, Click::Double);
    giveKeyCode();
  }

  // Opens the table anew on each call, so it shows what has been stored by then, not a row cached
  // from earlier.
  Row configuration() const {
    return Table::open(desk.files().folder() / "configktr" / "userkes").rows().first().value();
  }
};

TEST_F(SettingsDialog, DoneStoresTheUsersDefaultsAndEndsTheProgram) {
  // The memo is lines separated by \r. It sets only some of the known keys and includes
  // 3dcontrols, which Done does not write back.
  login("ADMIN")->row().set(rvaccount::fdefaults,
                            "[EDITDEFAULTS]\rseemslikealot=12\r3dcontrols=5\rautodrop=F");
  openAs("ADMIN");
  user.shot("settings");
  EXPECT_EQ(user.text("threshold"), "12");
  // What the memo leaves unsaid shows the dialog's own choice, and Done stores it: with sub-units.
  EXPECT_EQ(user.text("Print Sub-Unit Information on Mulls and T-Bar Windows"), " Yes");
  user.pick("Numeric Entry Mode", "16ths  (ie. .04, .08, .09)");
  user.pick("Default Window Measure Type", "Rough Opening");
  user.pick("Require Passwords When First Entering the Program", "Yes");
  user.type("threshold", "20");

  Table& accounts = desk.session.table(rvdeini::table);
  Row held = account();
  // While the account row is locked, Done reports "Not Saved" and the dialog stays open with its
  // entries. After unlocking, the same key succeeds.
  ASSERT_TRUE(accounts.lock(held));
  user.press(Key::F2);
  user.answer("Not Saved");
  accounts.unlockAll();
  user.press(Key::F2);
  EXPECT_TRUE(user.hasEnded());
  // Done writes the memo afresh in a fixed order instead of patching it. The picked 16 and the
  // typed 20 are in, autodrop=F is carried over, "Rough Opening" becomes measure type 1, and keys
  // the old memo lacked take the dialog's own values.
  EXPECT_EQ(login("ADMIN")->row()[rvaccount::fdefaults],
            "[EDITDEFAULTS]\rnumericentrymode=16\rseemslikealot=20\rautodrop=F\rprintpictures=T\r"
            "printsubunits=T\rprinttotalonly=F\rprintavenfrc=F\rnetaddoninmarkup=T\rgridcallout=1\r"
            "quotesonly=F\rdefaultmeasuretype=1 \r[END]\r");
  EXPECT_EQ(account()[rvdeini::fupw], "");
}

TEST_F(SettingsDialog, EachLineOfTheMemoSetsItsControlInTurn) {
  // Repeated keys apply one after another. Mode 7 matches no choice, so the earlier 16 stands; the
  // empty threshold does take effect, switching the quantity prompt to N and hiding its box.
  login("ADMIN")->row().set(rvaccount::fdefaults,
                            "[EDITDEFAULTS]\rnumericentrymode=16\rnumericentrymode=7\rseemslikealot=12\r"
                            "seemslikealot=\r");
  openAs("ADMIN");
  EXPECT_EQ(user.text("Numeric Entry Mode"), " 16ths  (ie. .04, .08, .09)");
  EXPECT_EQ(user.text("Prompt to Confirm Order Quantities Greater Than"), "N");
  EXPECT_FALSE(user.sees("threshold"));
  EXPECT_EQ(user.text("Auto-Drop List Boxes When Entering Window Options"), " Yes");
}

TEST(SettingsTables, ACancelledDatabaseDialogLeavesThemHeldAndDoneStoresWhatIsPending) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  AfterSettings after = AfterSettings::GoOn;
  user.start([&] { after = comdesetup(desk.session); });
  user.press(Key::F6);
  // Cancelling the database dialog only closes that dialog. The settings tables must still be held
  // afterwards, or the next lookup would find nothing to change.
  user.press(Key::Escape);
  ASSERT_EQ(user.frontForm(), "Data Entry Settings");
  SettingsTables* held = settingsTables(desk.session);
  ASSERT_TRUE(held);
  // Set on the held table and not saved, so the value read back below can only have been stored by
  // Done.
  held->rvdeini.find(rvdeini::FDEALERNO, "DEMO")->set(rvdeini::fwomudesc, "KEPT");
  user.press(Key::F2);
  EXPECT_TRUE(user.hasEnded());
  // Having opened the database dialog is enough to end the program, even though it was cancelled.
  EXPECT_EQ(after, AfterSettings::EndProgram);
  EXPECT_EQ(desk.files().open(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO")->value(rvdeini::fwomudesc),
            Value("KEPT"));
}

TEST_F(SettingsDialog, OffersEachUserItsOwnButtons) {
  // The last column lists the buttons that should be usable, each followed by a space, in the
  // order of the loop below. For the administrator, "@USERS @DEALERS" takes away User's and
  // Dealer's. A dealer has only Updates, but with quotesonly=T gains Defaults, Database and
  // Dealer's.
  const struct {
    const char* name;
    const char* restrictions;
    const char* defaults;
    const char* usable;
  } cases[] = {
      {"ADMIN", "", "", "Updates User's Defaults Database Dealer's Mark Up "},
      {"ADMIN", "@USERS @DEALERS", "", "Updates Defaults Database Mark Up "},
      {"DEALER", "", "", "Updates "},
      {"DEALER", "", "[EDITDEFAULTS]\rquotesonly=T", "Updates Defaults Database Dealer's "},
  };
  for (const auto& [name, restrictions, defaults, expected] : cases) {
    dealer().set(kxdlr::rc, restrictions);
    login(name)->row().set(rvaccount::fdefaults, defaults);
    openAs(name);
    std::string usable;
    for (const std::string button : {"Updates", "User's", "Defaults", "Database", "Dealer's", "Mark Up"}) {
      if (user.canUse(button)) usable += button + " ";
    }
    EXPECT_EQ(usable, expected);
    // The first Escape closes the settings and the program goes on; the second leaves the
    // logged-in session so that the next case can log in afresh.
    user.press(Key::Escape);
    EXPECT_FALSE(user.hasEnded());
    user.press(Key::Escape);
  }
}

TEST_F(SettingsDialog, UsersAreListedInTheOrderOfTheirNamesAsStored) {
  addPlainLogin("ZED", "VIEW", "Jamb");
  addPlainLogin("AARON", "VIEW", "Jamb");
  openAs("ADMIN");
  user.press(Key::F4);
  std::vector<std::string> listed;
  for (const std::vector<std::string>& row : user.rows("users")) listed.push_back(row.at(0));

  // The tag joins the account and the name as stored then, 24 characters of it: a protected name sorts by
  // its stored bytes, and rows of one key keep the order they were added in.
  std::vector<std::pair<std::string, std::string>> stored;
  for (const Row& row : desk.session.table(rvaccount::table).rows()) {
    if (!beginsWith(row[rvaccount::facctname], "DEMO")) continue;
    const std::string key = trim(row[rvaccount::facctname]) + row.padded(rvaccount::fusername);
    // The key is built from the bytes as stored, while the second half of the pair is the readable
    // name the list shows. Sorting by readable name would give a different order.
    stored.emplace_back(padRight(key, 24).substr(0, 24),
                        upper(CredentialRow::ofLogin(settings(), row)[rvaccount::fusername]));
  }
  // Compares the keys only. Stability matters because rows whose 24 characters agree must stay in
  // the order they were added.
  std::ranges::stable_sort(stored, {}, [](const auto& each) { return each.first; });
  std::vector<std::string> expected;
  for (const auto& [key, name] : stored) expected.push_back(name);
  EXPECT_EQ(listed, expected);
}

TEST_F(SettingsDialog, AnAddedUserIsStoredProtectedAndLogsIn) {
  account().set(rvdeini::fupw, "");
  openAs("ADMIN");
  user.press(Key::F4);
  user.press(Key::F7);
  user.type("marta");
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), "password");
  user.fill("password", "Transom7");
  user.fill("password again", "Transom8");
  // The mismatch is reported when the second box is left and again when Accept is tried, so the
  // user cannot be stored until both entries agree.
  user.answer("The passwords do not match");
  user.press(Key::F5);
  user.answer("The passwords do not match", Answer::Yes);
  user.fill("password again", "Transom7");
  user.pick("Change Authority", "DEALER");
  user.check("View All Quotes");
  user.shot("users");
  user.press(Key::F5);
  user.press(Key::F2);
  ASSERT_TRUE(user.hasEnded());

  // Searches the raw bytes of the table file, as reading through the credential row would show the
  // values unprotected. The name is sought as MARTA because the lower-case entry is kept in
  // capitals.
  const std::string stored = readFile(desk.files().dataDirectory() / "rvaccount.dbf");
  for (const char* secret : {"MARTA", "Transom7", "DEALER"}) EXPECT_THAT(stored, Not(HasSubstr(secret)));
  EXPECT_TRUE(login("MARTA")->row()[rvaccount::fvaq]);
  // A new login is the final proof: the stored row must be found by name and must accept the typed
  // password.
  start();
  user.fill("User Name", "MARTA");
  user.type("Password", "Transom7");
  user.press(Key::F4);
  EXPECT_TRUE(user.canUse("Settings"));
}

TEST_F(SettingsDialog, AcceptLeavesWhatALockedRowKeptOutPendingForDoneAndNoRowHalfPlain) {
  Row old = addPlainLogin("OLD", "VIEW", "Jamb");
  old.set(rvaccount::fccemail, "office@harborview.example");
  openAs("ADMIN");
  user.press(Key::F4);
  user.pick("users", "OLD");
  user.pick("Change Authority", "DEALER");
  // Here VIEW is the name of a user; elsewhere in this test it is also the authority that OLD
  // starts with.
  user.pick("users", "VIEW");
  user.press(Key::F9);
  user.answer("Delete VIEW?", Answer::Yes);
  EXPECT_THAT(user.rows("users"), Not(testing::Contains(std::vector<std::string>{"VIEW"})));

  // A separate handle on the same table, so its lock blocks the dialog's write just as another
  // workstation's would.
  Table logins = desk.files().open(rvaccount::table);
  Row held = logins.row(old.number());
  ASSERT_TRUE(logins.lock(held));
  // The commit's result is not looked at: the dialog closes, and the rest is stored.
  user.press(Key::F5);
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");
  EXPECT_FALSE(user.message().has_value());
  // The deletion has gone through already, because only OLD's row was locked. Accept stores what
  // it can and keeps the rest.
  EXPECT_FALSE(login("VIEW"));
  EXPECT_EQ(login("OLD").value()[rvaccount::fauthority], "VIEW") << "the locked row waits";

  logins.unlockAll();
  user.press(Key::F2);
  ASSERT_TRUE(user.hasEnded());
  const CredentialRow saved = login("OLD").value();
  // OLD began as a plain row. Done has to write its new authority and protect the whole row in one
  // go, so the password and the untouched mail address must still read back correctly.
  EXPECT_FALSE(saved.isPlain());
  EXPECT_TRUE(saved.hasPassword("Jamb"));
  EXPECT_EQ(saved[rvaccount::fauthority], "DEALER");
  EXPECT_EQ(saved[rvaccount::fccemail], "office@harborview.example");
  EXPECT_FALSE(login("VIEW"));
}

TEST_F(SettingsDialog, TheAccountsOwnUserIsOfferedOnlyTheDealerSidesAuthorities) {
  addPlainLogin("DEMO", "SUPER", "");
  openAs("ADMIN");
  user.press(Key::F4);
  user.pick("users", "DEMO");
  // SUPER is not offered even though the row holds it, because this user bears the account's own
  // name.
  const forms::TextRows dealerSide{{"ADMIN"}, {"DEALER"}, {"VIEW"}};
  EXPECT_EQ(user.rows("Change Authority"), dealerSide);
  user.press(Key::Escape, 2);
}

TEST_F(SettingsDialog, GuardsTheAccountsOwnUserAndTheAdministrator) {
  addPlainLogin("DEMO", "ADMIN", "");
  addPlainLogin("SYSADMIN", "ADMIN", "Mullion");
  openAs("ADMIN");
  user.press(Key::F4);
  user.pick("users", "DEMO");
  user.press(Key::F9);
  user.answer("You cannot delete the Primary Account \"DEMO\"");

  user.pick("users", "SYSADMIN");
  // The first round types the password in the wrong case and is refused, so Remove is still closed
  // when the second round starts. Only the exact "Mullion" opens it.
  for (const bool right : {false, true}) {
    EXPECT_FALSE(user.canUse("Remove"));
    user.clickLabel("Change Password", Click::Double);
    user.type(right ? "Mullion" : "mullion");
    user.press(Key::Enter);
    if (!right) user.answer("Incorrect Password");
  }
  user.press(Key::F9);
  user.answer("Are You Sure?", Answer::Yes);
  // Leaving with Escape drops the confirmed deletion, which was only pending, so the login is
  // still stored.
  user.press(Key::Escape);
  EXPECT_TRUE(login("SYSADMIN"));
}

// The code alone opens the maintenance: for a dealer, for an administrator whose account may not keep its
// users, and for one who only quotes.
TEST_F(SettingsDialog, TheKeyCodeOpensTheMaintenanceForEveryUser) {
  dealer().set(kxdlr::rc, "@USERS");
  login("ADMIN")->row().set(rvaccount::fdefaults, "[EDITDEFAULTS]\rquotesonly=T");
  for (const char* name : {"DEALER", "ADMIN"}) {
    // Both users lack the User's button here, one as a dealer and the other through @USERS, so the
    // maintenance cannot be reached by way of ordinary rights.
    openAs(name);
    for (const auto& [label, maintenance] :
         {std::pair{"Account", "Password Encryption"}, std::pair{"Name:", "FTP Encyption"}}) {
      openHidden(label);
      EXPECT_EQ(user.frontForm(), maintenance) << name << " " << label;
      user.clickCloseBox();
      ASSERT_EQ(user.frontForm(), "Data Entry Settings");
    }
    user.press(Key::Escape, 2);
  }
}

TEST_F(SettingsDialog, EachOpeningCountsItsDoubleClicksFromNone) {
  openAs("ADMIN");
  // Two double-clicks stay one short of the question. Closing and reopening the settings must drop
  // them, or the next single one would be the third.
  for (int click = 0; click < 2; ++click) user.clickLabel("Account", Click::Double);
  ASSERT_EQ(user.frontForm(), "Data Entry Settings");
  user.press(Key::Escape);
  user.press(Key::F2);
  user.clickLabel("Account", Click::Double);
  ASSERT_EQ(user.frontForm(), "Data Entry Settings") << "the first double-click of this opening";
  // Both labels share one count: Account, Name:, Name: makes three. The label clicked last decides
  // which maintenance opens, so the FTP settings appear.
  user.clickLabel("Name:", Click::Double);
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");
  user.clickLabel("Name:", Click::Double);
  giveKeyCode();
  EXPECT_EQ(user.frontForm(), "FTP Encyption");
}

// The first round cancels and must leave the number of logins unchanged; the second presses Done
// and must add exactly one. As the cancelled round stores nothing, one starting count serves both.
TEST_F(SettingsDialog, TheLoginsCloseBoxLeavesWhatIsPendingForDoneOrCancel) {
  const int logins = desk.session.table(rvaccount::table).rows().count();
  for (const bool done : {false, true}) {
    openAs("ADMIN");
    openHidden("Account");
    user.click("Create New Record");
    user.clickCloseBox();
    ASSERT_EQ(user.frontForm(), "Data Entry Settings");
    // The close box does not discard the new record. It stays pending in the settings, and the two
    // branches below decide its fate.
    EXPECT_EQ(desk.session.table(rvaccount::table).rows().count(), logins) << "nothing stored yet";
    if (done) {
      user.press(Key::F2);
      ASSERT_TRUE(user.hasEnded());
    } else {
      user.press(Key::F12);
      user.press(Key::Escape);
    }
    EXPECT_EQ(desk.session.table(rvaccount::table).rows().count(), logins + (done ? 1 : 0)) << done;
  }
}

TEST_F(SettingsDialog, BrowsingTheLoginsProtectsEachRowThatIsLeft) {
  addPlainLogin("OLD", "VIEW", "Jamb").set(rvaccount::fbcemail, "files@harborview.example");
  openAs("ADMIN");
  openHidden("Account");
  user.shot("password_maintenance");
  // No stored password is shown, and a box left empty keeps it.
  EXPECT_EQ(user.text("User Logon Password"), "");
  EXPECT_EQ(user.text("User Email Password"), "");
  // Four logins are stored, so the fourth click runs past the last row and gives the notice. On
  // the way OLD is shown and left.
  for (int row = 0; row < 4; ++row) user.click("Next Record");
  EXPECT_EQ(user.notices().back(), "End of file ...");
  user.press(Key::Space);
  user.click("Create New Record");
  user.fill("Account Name", "DEMO");
  // Drops the record just created, so the count stays at four. The protection given to rows while
  // browsing is not undone by it.
  user.click("Ignore and Exit");

  EXPECT_EQ(desk.session.table(rvaccount::table).rows().count(), 4);
  EXPECT_FALSE(login("OLD")->isPlain());
  EXPECT_EQ((*login("OLD"))[rvaccount::fbcemail], "files@harborview.example");
  EXPECT_TRUE(login("OLD")->hasPassword("Jamb"));
  EXPECT_TRUE(isPasswordHash(login("OLD")->row()[rvaccount::fpassword]));
}

TEST_F(SettingsDialog, ALoginHeldByAnotherWorkstationDoesNotStopTheMoveInTheLogins) {
  openAs("ADMIN");
  openHidden("Account");
  const std::string shown = user.text("User Logon Name");
  Table& logins = desk.session.table(rvaccount::table);
  // The first row in PRIMARY order is the one on display, so the lock hits the very row that the
  // move has to store.
  Row held = logins.rows(rvaccount::PRIMARY).first().value();
  ASSERT_TRUE(logins.lock(held));
  user.click("Next Record");
  // The commit is forced and its result goes unexamined: no message, and the next row is shown.
  EXPECT_EQ(user.frontForm(), "Password Encryption");
  EXPECT_NE(user.text("User Logon Name"), shown);
  logins.unlockAll();
}

TEST_F(SettingsDialog, SaveAndExitInTheLoginsClosesWithoutAWordAndLeavesWhatALockKeptOutForDone) {
  openAs("ADMIN");
  openHidden("Account");
  user.fill("SMTP Port", "2525");
  Table& logins = desk.session.table(rvaccount::table);
  Row held = logins.rows(rvaccount::PRIMARY).first().value();
  // The name is read before the lock is taken, since the row is looked up by it twice later.
  const std::string name = CredentialRow::ofLogin(settings(), held)[rvaccount::fusername];
  ASSERT_TRUE(logins.lock(held));
  user.click("Save and Exit");
  EXPECT_EQ(user.frontForm(), "Data Entry Settings");
  EXPECT_FALSE(user.message().has_value());
  EXPECT_EQ(login(name).value()[rvaccount::fsmtpport], "") << "the locked row waits";

  logins.unlockAll();
  user.press(Key::F2);
  // The entry outlived its dialog: Save and Exit left port 2525 pending, and Done stored it once
  // the lock was gone.
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(login(name).value()[rvaccount::fsmtpport], "2525");
}

TEST_F(SettingsDialog, APasswordTypedInTheLoginsIsStoredAsItsHashAndAnEmptyBoxKeepsIt) {
  Row old = addPlainLogin("OLD", "VIEW", "Jamb");
  old.set(rvaccount::fpassword2, "Mail 1");
  openAs("ADMIN");
  openHidden("Account");
  // The rows stand in the order of their protected names, which the sample's own phrase decides: move away
  // from OLD and back on whichever side it has a row.
  int stepsToOld = 0;
  // Counts the moves so that the next step knows whether OLD is the first row. If it is, the way
  // out and back is Next then Previous; otherwise Previous then Next. Leaving the row commits the
  // typed password, and returning shows an empty box.
  for (; user.text("User Logon Name") != "OLD"; ++stepsToOld) user.click("Next Record");
  user.type("User Logon Password", "Sash 2");
  user.click(stepsToOld == 0 ? "Next Record" : "Previous Record");
  user.click(stepsToOld == 0 ? "Previous Record" : "Next Record");
  ASSERT_EQ(user.text("User Logon Name"), "OLD");
  EXPECT_EQ(user.text("User Logon Password"), "");
  // A mail password may fill its field of 80, though the login password's entry keeps to 30.
  const std::string mail = "Mail 2 " + std::string(60, 'm');
  // Makes 67 characters, 7 of text and 60 of filler, well past the login entry's 30 and within the
  // field's 80.
  user.type("User Email Password", mail);
  user.click("Save and Exit");
  EXPECT_TRUE(login("OLD")->hasPassword("Sash 2"));
  EXPECT_EQ((*login("OLD"))[rvaccount::fpassword2], mail);

  // User maintenance shows no password either, and keeps it unless both entries are typed.
  user.press(Key::F4);
  user.pick("users", "OLD");
  EXPECT_EQ(user.text("password") + user.text("password again"), "");
  user.press(Key::F5);
  EXPECT_TRUE(login("OLD")->hasPassword("Sash 2"));
}

TEST_F(SettingsDialog, EdtSettingsAreStoredOnlyOnSavingAndShowDeletedRows) {
  first(rvedt::table).set(rvedt::fedtmethod, "FTP");
  // The only row is marked deleted, so the dialog has a DELETED record to show while the table
  // counts as empty.
  first(rvedt::table).remove();
  openAs("ADMIN");
  // The first round leaves with Ignore and Exit. The emptiness check in the second round therefore
  // also proves that the first stored nothing.
  for (const bool saves : {false, true}) {
    openHidden("Name:");
    EXPECT_TRUE(user.sees("DELETED"));
    user.click("Create New Record");
    user.fill("FTP Logon User Name", "region1");
    user.fill("FTP Logon Password", "Weep2");
    user.click("Go to First");
    user.shot("edt_maintenance");
    // Hiding deleted rows makes the new record the first one; before that, the deleted row stood
    // there.
    user.check("Do not show deleted records");
    user.click("Go to First");
    EXPECT_EQ(user.text("FTP Logon User Name"), "region1");
    EXPECT_EQ(user.text("FTP Logon Password"), "");
    EXPECT_TRUE(desk.session.table(rvedt::table).rows().empty());
    user.click(saves ? "Save and Exit" : "Ignore and Exit");
  }
  const Row saved = first(rvedt::table);
  // The password is stored encrypted, so the comparison encrypts the typed text with the same
  // settings instead of looking for it directly.
  EXPECT_EQ(saved[rvedt::fftppass], encryptdata(settings(), "Weep2"));
  // The method was never entered for the new record, yet it is stored as FTP.
  EXPECT_EQ(saved[rvedt::fedtmethod], "FTP");
}

TEST_F(SettingsDialog, AcceptingAPrimaryFolderStoresItAndEndsTheProgram) {
  const std::filesystem::path shared = makeFolder(desk.files().root() / "Shared");
  openAs("ADMIN");
  user.press(Key::F6);
  EXPECT_EQ(user.text("path"), "PRIMARY DATABASE NOT USED");
  EXPECT_TRUE(user.sees("Select the location for the Primary Database."));
  EXPECT_TRUE(
      user.sees("The Primary Database should always be located in a\rfolder labeled \"KTR\\Data\".\r"
                "Select \"C:\\KTR\\DATA\" if you do not want to use a\rPrimary Database.\r"
                "A Primary Database is a common database that will\rbe shared among multiple "
                "workstations."));
  user.shot("database_location");
  user.clickLabel("Actual Full Path Location:", Click::Double);
  user.type("path", "x:\\" + std::string(80, 'a'));
  // The 83-character path is refused and the dialog stays open, with the stored folder changed
  // only by the backslash that opening it adds.
  user.press(Key::F4);
  user.answer("Not Saved");
  EXPECT_EQ(configuration()[userkes::fdatadir], "\\KTR\\DATA\\") << "as the opening ended it";

  user.press(Key::F2);
  EXPECT_THAT(user.chooserTexts(), testing::IsSupersetOf({"Primary Database Location",
                                                          "Select a Location for the Primary Database."}));
  user.choosePath(shared);
  user.check("Use Both the Primary and Local Database if Available.");
  user.press(Key::F4);
  user.answer("System Restart");
  EXPECT_TRUE(user.hasEnded());
  // The folder is stored relative to the desk's root with DATA appended, and the fax folder moves
  // below it. The shipping folder stays under KTR.
  EXPECT_EQ(configuration()[userkes::fdatadir], "\\Shared\\DATA");
  EXPECT_EQ(configuration()[userkes::ffaxdir], "\\Shared\\DATA\\FAX");
  EXPECT_EQ(configuration()[userkes::fshipdir], "\\KTR\\TEMP");
  EXPECT_EQ(configuration()[userkes::flptport], "Y");
}

TEST_F(SettingsDialog, OpeningTheDatabaseLocationEndsTheStoredFolderWithABackslash) {
  // Asserted first, because the check below means something only if the stored path had no closing
  // backslash before the dialog was opened.
  ASSERT_EQ(configuration()[userkes::fdatadir], "\\KTR\\DATA");
  openAs("ADMIN");
  user.press(Key::F6);
  user.press(Key::Escape);
  EXPECT_EQ(configuration()[userkes::fdatadir], "\\KTR\\DATA\\") << "written at once, kept after Cancel";
  user.press(Key::Escape);
}

TEST_F(SettingsDialog, AnEmptiedPathStaysEmptyAndAcceptTakesTheLocalDatabase) {
  const std::filesystem::path shared = makeFolder(desk.files().root() / "Shared");
  openAs("ADMIN");
  user.press(Key::F6);
  user.press(Key::F2);
  // A folder is chosen and then wiped, so the empty box is a deliberate entry. The second
  // double-click on the label must not bring the choice back.
  user.choosePath(shared);
  user.clickLabel("Actual Full Path Location:", Click::Double);
  user.type("path", "");
  user.clickLabel("Actual Full Path Location:", Click::Double);
  EXPECT_EQ(user.text("path"), "");
  user.press(Key::F4);
  user.answer("System Restart");
  // An empty path falls back to the local \KTR\DATA, not to the shared folder chosen earlier.
  EXPECT_EQ(configuration()[userkes::fdatadir], "\\KTR\\DATA");
}

TEST_F(SettingsDialog, TheDatabaseDialogAndTheUpdateEndTheProgramEvenWhenNothingIsDone) {
  openAs("ADMIN");
  user.press(Key::F6);
  // The first Escape closes the database dialog and the second the settings. The program ends even
  // so, whereas cancelling the settings alone lets it go on.
  user.press(Key::Escape, 2);
  EXPECT_TRUE(user.hasEnded());

  openAs("ADMIN");
  user.press(Key::F6);
  user.press(Key::F5);
  user.answer("Database Indexing", Answer::Cancel);
  EXPECT_TRUE(user.hasEnded());

  openAs("ADMIN");
  user.press(Key::F3);
  user.answer("Update Check", Answer::Yes);
  // No update program has been put in the folder, so its version is given as 0.0.0.
  user.answer("Update Version: 0.0.0  /  Your Version: ");
  user.answer("Run Setup");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(SettingsDialog, ANewerUpdateIsStartedOnlyWhenSignedAndAfterAWholeBackup) {
  // The copies of the update are made where this test can see them.
  const ScratchFolder temporary;
  const std::string kept = std::filesystem::temp_directory_path();
  // temp_directory_path follows TMPDIR, so the program's copies land in a folder whose contents
  // this test can check. The old value is put back on the last line, as the variable belongs to
  // the whole process.
  setenv("TMPDIR", temporary.path().c_str(), 1);
  // Despite its ending, ztdeupdt.zip is a folder here, holding the program and its signature side
  // by side.
  const std::filesystem::path setup = makeFolder(desk.files().dataDirectory() / "Setup/ztdeupdt.zip");
  // The 1.6.1 program is written only to capture its bytes for a mismatched signature; the next
  // write replaces it with 1.6.0, the one that is offered.
  writeProgramFile(setup / "ztdeupdt.exe", "1.6.1");
  const std::string program161 = readFile(setup / "ztdeupdt.exe");
  writeProgramFile(setup / "ztdeupdt.exe", "1.6.0");
  const std::string program = readFile(setup / "ztdeupdt.exe");

  // Unsigned, signed with another key, and signed over the program of another version.
  const SigningKeys maker = makeSigningKeys();
  const std::string signed160 = signMessage(program, maker.secretKey);
  const std::pair<std::string, std::string> refused[] = {
      {"", ""},
      {makeSigningKeys().publicKey, signed160},
      {maker.publicKey, signMessage(program161, maker.secretKey)}};
  // The public key is read from this ini file, so storing another one before openAs changes which
  // signatures the next session accepts.
  Settings stored = Settings::read(desk.files().folder() / "configktr/rvde.ini");
  for (const auto& [key, signature] : refused) {
    stored.store("gupdatepublickey", key);
    writeFile(setup / "ztdeupdt.sig", signature);
    openAs("ADMIN");
    user.press(Key::F3);
    user.answer("Update Check", Answer::Yes);
    user.answer("Update Version: 1.6.0");
    EXPECT_THAT(user.answer("Update Utility"), HasSubstr("Could not locate a valid Setup Program"));
    EXPECT_TRUE(user.hasEnded());
    EXPECT_TRUE(programs.calls.empty());
    // Refusal comes before the backup: with a signature that does not match, not even the backup
    // folder is created.
    EXPECT_FALSE(std::filesystem::exists(desk.files().root() / "KtrBak"));
  }

  stored.store("gupdatepublickey", maker.publicKey);
  writeFile(setup / "ztdeupdt.sig", signed160);
  // A folder stands where the backup wants to write the file kxwin.dbf, so that one copy fails and
  // the backup is incomplete.
  const std::filesystem::path lockedCopy = makeFolder(desk.files().root() / "KtrBak/kxwin.dbf");
  for (const bool backedUp : {false, true}) {
    if (backedUp) std::filesystem::remove(lockedCopy);
    openAs("ADMIN");
    user.press(Key::F3);
    user.answer("Update Check", Answer::Yes);
    user.answer("Update Version: 1.6.0");
    if (backedUp) {
      user.answer("Backup Complete");
    } else {
      EXPECT_THAT(user.answer("Backup Incomplete"), HasSubstr("kxwin.dbf"));
    }
    EXPECT_TRUE(user.hasEnded());
    // Nothing is started after the incomplete backup, so the count stays 0; with the obstacle
    // removed, the second round starts one program.
    EXPECT_EQ(programs.calls.size(), backedUp ? 1u : 0u);
  }
  // What starts is a copy in a folder of the user's alone, not the file that everyone may change.
  const std::filesystem::path copy = programs.calls.at(0).program;
  EXPECT_EQ(copy.parent_path().parent_path(), temporary.path());
  // Exactly owner_all: read, write and search for the user, nothing for group or others.
  EXPECT_EQ(std::filesystem::status(copy.parent_path()).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(readFile(copy), program);

  // Another program put in place of the shared one once it was checked, while the backup ran.
  const std::string swapped = "#!/bin/sh\nexit 3\n";
  openAs("ADMIN");
  user.press(Key::F3);
  user.answer("Update Check", Answer::Yes);
  user.answer("Update Version: 1.6.0");
  // The shared program is replaced after the version was shown and before the backup is confirmed.
  // What starts must still be the 1.6.0 bytes, which holds only if the program was copied before
  // that point and the copy is what runs.
  writeFile(setup / "ztdeupdt.exe", swapped);
  user.answer("Backup Complete");
  EXPECT_TRUE(user.hasEnded());
  ASSERT_EQ(programs.calls.size(), 2u);
  EXPECT_EQ(readFile(programs.calls.at(1).program), program);

  // What was checked is what runs: the copy may be run by its owner.
  const auto copied = std::filesystem::status(programs.calls.at(1).program).permissions();
  EXPECT_NE(copied & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
  // Clears the copies of both started programs, because the check at the end expects an empty
  // temporary folder.
  for (const ProgramCall& call : programs.calls) std::filesystem::remove_all(call.program.parent_path());

  // A copy that is not started is not left behind.
  writeFile(setup / "ztdeupdt.exe", program);
  // A key that does not belong to the signature makes the check fail again, this time to see that
  // the copy made for checking is removed.
  stored.store("gupdatepublickey", makeSigningKeys().publicKey);
  openAs("ADMIN");
  user.press(Key::F3);
  user.answer("Update Check", Answer::Yes);
  user.answer("Update Version: 1.6.0");
  EXPECT_THAT(user.answer("Update Utility"), HasSubstr("Could not locate a valid Setup Program"));
  EXPECT_EQ(programs.calls.size(), 2u);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
  setenv("TMPDIR", kept.c_str(), 1);
}

TEST(PlantSettings, SaysWhetherTheBalanceImportStarted) {
  ShellJourney plant(sample::Kind::Plant);
  User& user = plant.user;
  plant.startAs("SUPER");
  user.press(Key::F2);
  user.press(Key::F6);
  user.shot("database_location_plant");
  for (const bool starts : {true, false}) {
    // A non-empty problem makes the next program start fail. The loop covers both outcomes within
    // one open dialog, so a failure must not block or close it.
    plant.programs.problem = starts ? "" : "There is no such program.";
    user.press(Key::F11);
    user.answer("Account Balances", Answer::Yes);
    user.answer(starts ? "Action Completed!" : "could not be started");
  }
}

TEST(PlantSettings, SuperSeesNoStoredPasswordAndMovingOnKeepsIt) {
  ShellJourney plant(sample::Kind::Plant);
  User& user = plant.user;
  plant.startAs("SUPER");
  user.press(Key::F2);
  user.clickLabel("Account", Click::Double);
  plant.giveKeyCode();
  // Finds the row again on each call, so the comparison at the end uses what is stored then and
  // not what was read at the start.
  const auto super = [&] {
    const Table& logins = plant.desk.session.table(rvaccount::table);
    return CredentialRow::findLogin(plant.settings(), logins, "PLANT", "SUPER").value();
  };
  const std::string before = super().row()[rvaccount::fpassword];
  // Walks to SUPER wherever its protected name sorts, giving up after eight moves; the ASSERT
  // below then reports a failed search.
  for (int row = 0; row < 8 && user.text("User Logon Name") != "SUPER"; ++row) user.click("Next Record");
  ASSERT_EQ(user.text("User Logon Name"), "SUPER");
  EXPECT_EQ(user.text("User Logon Password"), "");
  user.click("Next Record");
  user.click("Save and Exit");
  // The stored text must be identical, which shows that passing over the row with an empty box
  // neither blanks nor rewrites the password.
  EXPECT_EQ(super().row()[rvaccount::fpassword], before);
  EXPECT_TRUE(super().hasPassword("SUPER"));
}

TEST(DatabaseCleaning, PacksAwayHeadersWithoutADealerUnlessSomeoneIsAtWork) {
  Workstation desk;
  const auto headers = [&] { return desk.files().open(kxqtm::table); };
  const int before = headers().rowCount();
  // Only the order number is set. Having no dealer is what makes this header one that cleaning
  // removes.
  headers().append().set(fwkorderno, "777");
  {
    // Holding the table open keeps cleaning from packing it: a message is given and the extra row
    // stays. The block's end closes the handle, so the second cleaning can succeed.
    const Table inUse = headers();
    cleanDatabase(desk.session);
    EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("Could not clean the Quote Master File."));
    EXPECT_EQ(inUse.rowCount(), before + 1);
  }
  cleanDatabase(desk.session);
  EXPECT_EQ(headers().rowCount(), before);
}

// The four tables of a held order are packed; its screen pieces are left as they are, and one that another
// workstation has open stops nothing.
TEST(DatabaseCleaning, PacksTheHeldOrdersButNotTheirScreenPieces) {
  Workstation desk;
  const std::filesystem::path hold = makeFolder(desk.session.gdatadir() / "EDT" / "HOLD");
  // Leaves a table with one row marked deleted. rowCount still counts such a row until the table
  // is packed, so 0 means packed and 1 means left alone.
  const auto withADeletedRow = [&](const TableDefinition& definition) {
    Table table = Table::create(hold / definition.name, definition.layout(), definition.tags);
    table.append().remove();
    return table;
  };
  for (const TableDefinition* held : {&hrwom::table, &hrwot::table, &hrwow::table, &hrwac::table}) {
    // The returned table is dropped at once and thereby closed, so these four are free to be
    // packed.
    withADeletedRow(*held);
  }
  // Kept in a variable so that the screen pieces stay open while cleaning runs. Were they among
  // the tables to pack, a message about the holding files would follow.
  const Table pieces = withADeletedRow(hrwds::table);

  cleanDatabase(desk.session);
  for (const TableDefinition* held : {&hrwom::table, &hrwot::table, &hrwow::table, &hrwac::table}) {
    EXPECT_EQ(Table::open(hold / held->name).rowCount(), 0) << held->name;
  }
  EXPECT_EQ(Table::open(hold / hrwds::table.name).rowCount(), 1);
  for (const auto& message : desk.prompts.messages) {
    EXPECT_THAT(message.text, testing::Not(HasSubstr("EDT Holding Files")));
  }
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// The plant's report program opens the form, apart from this one, for interactive use.
TEST(PlantInvoices, AReprintAsksFirstAndSaysWhenNothingIsFound) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  user.start([&] { comprintinvoice(desk.session); });
  // The preset choice goes straight to the search and finds nothing. Printing for a single work
  // order, chosen next, first asks for agreement, because it reprints invoices, and only then
  // searches.
  user.click("Ok");
  user.answer("Could not locate any valid Invoice data to print.");
  user.pick("choice", "Print all Invoices for a single Work Order");
  user.type("entry", "1234");
  user.click("Ok");
  user.answer("This option will only print invoices that have already been printed", Answer::Ok);
  user.answer("Could not locate any valid Invoice data to print.");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// The labels of the account field count their double-clicks for every user: at the third, the Key Code is
// asked, whoever is logged in and whatever the account's restrictions. Only the typed code decides.
TEST_F(SettingsDialog, TheThirdDoubleClickOnEitherLabelAsksEveryUserForTheKeyCode) {
  struct Case {
    const char* name;
    const char* restrictions;
    const char* label;
  };
  for (const Case& c : {Case{"DEALER", "", "Account"}, Case{"DEALER", "", "Name:"},
                        Case{"ADMIN", "@USERS", "Account"}, Case{"ADMIN", "@USERS", "Name:"}}) {
    dealer().set(kxdlr::rc, c.restrictions);
    openAs(c.name);
    for (int click = 0; click < 3; ++click) user.clickLabel(c.label, Click::Double);
    EXPECT_EQ(user.frontForm(), desk.session.caption("Key Code")) << c.name << " " << c.label;
    // EXPECT does not stop the test, so the code is typed only if the question is really on the
    // screen; otherwise the keys would go to another dialog.
    if (user.frontForm() == desk.session.caption("Key Code")) giveKeyCode("nothing");
    EXPECT_EQ(user.frontForm(), "Data Entry Settings") << "a code that does not match opens nothing";
    user.press(Key::Escape, 2);
  }
}

// The update's version is the one that the update program itself records, as the running program's is.
TEST_F(SettingsDialog, TheUpdateVersionIsTheOneRecordedInTheUpdateProgram) {
  const std::filesystem::path setup = makeFolder(desk.files().dataDirectory() / "Setup/ztdeupdt.zip");
  // No signature is written beside the program. The version comparison still shows 1.5.100, so it
  // does not depend on one.
  writeProgramFile(setup / "ztdeupdt.exe", "1.5.100");
  openAs("ADMIN");
  user.press(Key::F3);
  user.answer("Update Check", Answer::Yes);
  EXPECT_THAT(user.answer("Version Comparison"),
              HasSubstr("Update Version: 1.5.100  /  Your Version: " + std::string(gprogramversion)));
  user.answer("Run Setup");
  EXPECT_TRUE(user.hasEnded());
}

// The dialog has its eight buttons, F2 to F12, on a plant as anywhere: F9 and F10 are none of them.
TEST(PlantSettings, TheSettingsHoldOnlyTheirEightButtons) {
  ShellJourney plant(sample::Kind::Plant);
  User& user = plant.user;
  plant.startAs("SUPER");
  user.press(Key::F2);
  for (const char* button :
       {"Done", "Updates", "User's", "Defaults", "Database", "Dealer's", "Mark Up", "Cancel"})
    EXPECT_TRUE(user.has(button)) << button;
  EXPECT_FALSE(user.has("Inventory"));
  EXPECT_FALSE(user.has("Print Invoices"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Done stores the password requirement that the dialog shows, with force: what the password maintenance
// behind the Account label stored in between is written over. DEMO's users need no password.
TEST_F(SettingsDialog, DoneStoresThePasswordRequirementAsTheDialogShowsIt) {
  ASSERT_FALSE(passwordsRequired(settings(), account()));
  openAs("ADMIN");
  ASSERT_EQ(user.text("Require Passwords When First Entering the Program"), " No");
  openHidden("Account");
  ASSERT_EQ(user.frontForm(), "Password Encryption");
  user.pick("Require Passwords", "Yes");
  // The choice reaches the stored account here, while the settings dialog underneath goes on
  // showing the No it read when it opened. The two disagree until Done is pressed.
  user.click("Save and Exit");
  ASSERT_EQ(user.frontForm(), "Data Entry Settings");
  ASSERT_EQ(account()[rvdeini::fupw], "") << "the maintenance stored its choice";
  EXPECT_EQ(user.text("Require Passwords When First Entering the Program"), " No");
  user.press(Key::F2);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_NE(account()[rvdeini::fupw], "");
  EXPECT_FALSE(passwordsRequired(settings(), account()));
}

}  // namespace
}  // namespace rvde
