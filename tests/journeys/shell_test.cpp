/*
 * Drives the whole program through a simulated user, from its login form to its end, and checks
 * both the screens and the tables left on disk. Both fixtures add ShellJourney to the gtest
 * fixture, one on a dealer's sample and one on a plant's. A test prepares rows through `desk`,
 * calls start() or startAs(), and reads the rows back. start() first closes the tables of the
 * desk's session, and the program gets only the folder, so the two meet in the files. Tests that
 * start the program several times end each run before the next.
 */
#include "journeys/shell_journey.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "schema/kes.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/settings_tables.h"
#include "session/open_order.h"
#include "store/empty_copy.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::HasSubstr;

struct DealerShell : testing::Test, ShellJourney {
  /// Gives the installation a primary database on a server, which starts as a copy of the local one.
  std::filesystem::path addServer() {
    const std::filesystem::path data = desk.files().root() / "Server" / "Data";
    create_directories(data);
    // Without options this copies the files directly in the directory and no subdirectories. Rows
    // changed before addServer() are therefore in both databases, and rows changed after it
    // through `desk` only in the local one, which the switching tests use to make the two differ.
    copy(desk.files().dataDirectory(), data);
    const Table configuration = Table::open(desk.files().folder() / "configktr" / "userkes");
    // The field holds \Server\Data, the folder made above as seen from the installation's root.
    configuration.rows().first()->set(userkes::fdatadir, "\\Server\\Data");
    configuration.rows().first()->set(userkes::flptport, "Y");
    return data;
  }
};

struct PlantShell : testing::Test, ShellJourney {
  PlantShell() : ShellJourney(sample::Kind::Plant) {}

  // Has no extension: the same path serves to open, create and erase the table.
  std::filesystem::path loginFile() const { return desk.files().dataDirectory() / "rvaccount"; }

  /// The logins as versions before the hashes kept them, with no room for a hash. SUPER's row is plain, the
  /// others are protected whole, and PLANT has STAFF's password. A row whose authority cannot be read comes
  /// last.
  void makeOldLogins() {
    // Gathered before anything is erased, because the old-style table is created at the same path
    // as the one read here.
    std::vector<std::pair<CredentialRow, bool>> logins;
    for (const Row& row : desk.session.table(rvaccount::table).rows()) {
      const CredentialRow login = CredentialRow::ofLogin(settings(), row);
      logins.emplace_back(login, login[rvaccount::fusername] == "SUPER");
    }
    // The desk's own session has just read the logins, so its tables are closed before their files
    // are erased.
    desk.session.data().closeAll();
    eraseTableFiles(loginFile());
    // A copy, so that narrowing the password leaves the shared table definition as it is.
    std::vector<Field> fields(rvaccount::table.fields.begin(), rvaccount::table.fields.end());
    for (Field& field : fields) {
      if (FieldName(field) == rvaccount::fpassword) field = field.resized(30);
    }
    Table old = Table::create(loginFile(), Layout(fields), rvaccount::table.tags);
    using namespace rvaccount;
    // The sample's passwords are the user names. For example, PLANT's row gets the name PLANT and
    // the password STAFF, both through encryptdata(), while SUPER's row gets SUPER twice as it
    // stands. The account name is copied unprotected in every row.
    for (const auto& [login, plain] : logins) {
      Row row = old.append();
      row.set(facctname, login.row()[facctname]);
      std::string password = login[fusername];
      if (password == "PLANT") password = "STAFF";
      // Comes after the change for PLANT, so the account decides for DEMO's rows whatever the user
      // is called.
      if (login.row()[facctname] == "DEMO") password = "";
      const std::pair<TextField, std::string> values[] = {
          {fusername, login[fusername]}, {fauthority, login[fauthority]}, {fpassword, password}};
      for (const auto& [field, value] : values)
        row.set(field, plain ? value : encryptdata(settings(), value));
    }
    // Appended last, so that rows().first() still gives one of the sample's logins.
    Row unreadable = old.append();
    unreadable.set(facctname, "PLANT");
    unreadable.set(fusername, "GONE");
    unreadable.set(fauthority, "\x93\x11Z");
    unreadable.set(fpassword, "Lost");
  }
};

// The caption of the home form in the dealer's sample. Finding it in front is how the tests see
// that a login went through.
constexpr const char* kDealerHome = "Harborview Window & Door";

TEST_F(DealerShell, LogsInWithTheRightPasswordOnlyAndQuits) {
  // DEMO otherwise lets its users in without a password, so tests that want one asked for change
  // this before start().
  account().set(rvdeini::fupw, "");
  login("ADMIN")->set(rvaccount::fpassword, "Sill9");
  start();
  EXPECT_EQ(user.text("Account"), "DEMO");
  EXPECT_EQ(user.focused(), "User Name");
  user.fill("User Name", "nobody");
  // No key is pressed in between: the name is checked when the field is filled, and the message
  // shows it in capitals.
  user.answer("Cannot locate User NOBODY under Account DEMO!");
  user.fill("User Name", "admin");
  user.press(Key::F4);
  // A login without a password gets another message than one with a wrong password.
  EXPECT_EQ(user.answer("Sorry!"), "Invalid Logon!. Please verify the  Password,  and re-enter.");
  // One differs only in case, one is cut short and one has a character too many, so the password
  // has to match exactly and in full.
  for (const char* wrong : {"sill9", "Sill", "Sill99"}) {
    user.type("Password", wrong);
    user.press(Key::F4);
    user.answer("Logon information is incomplete or incorrect!");
    EXPECT_EQ(user.text("Password"), "");
  }
  user.type("Password", "Sill9");
  user.shot("login");
  user.press(Key::F4);

  ASSERT_EQ(user.frontForm(), kDealerHome);
  user.shot("home");
  // The database control belongs to installations with two databases, and addServer() was not
  // called here.
  EXPECT_FALSE(user.has("database"));
  user.press(Key::F3);
  EXPECT_EQ(user.frontForm(), kDealerHome);
  user.press(Key::F4);
  EXPECT_NE(user.frontForm(), kDealerHome);
  // F12 goes back one form at a time: from the form that F4 opened to the home screen, and from
  // there out of the program.
  user.press(Key::F12);
  EXPECT_EQ(user.frontForm(), kDealerHome);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(DealerShell, LeadsFromTheHomeScreenToAStoredQuote) {
  const OpenOrder& quote = desk.newOrder();
  desk.addLine(quote);
  // Saved before startAs(), as the program finds the quote only through the files.
  desk.save(quote);
  startAs("ADMIN");
  user.press(Key::F4);
  user.type(quote.header()[fwkorderno]);
  user.press(Key::Enter);
  EXPECT_THAT(user.frontForm(), HasSubstr(quote.header()[fwkorderno]));
}

// text() finds a button by its name and returns the full caption. The key stands on a line above
// the name, except on Quit, where both share one line.
TEST_F(DealerShell, TheHomeScreensButtonsShowTheirKeysOverTheirNames) {
  startAs("ADMIN");
  EXPECT_EQ(user.text("Settings"), "[F2]\nSettings");
  EXPECT_EQ(user.text("EDT"), "[F3]\nEDT");
  EXPECT_EQ(user.text("Quotes"), "[F4]\nQuotes");
  EXPECT_EQ(user.text("WorkOrders"), "[F5]\nWorkOrders");
  EXPECT_EQ(user.text("Quit"), "[F12]    Quit");
}

TEST_F(DealerShell, TheDesktopsRequestToEndTheProgramEndsItFromAnyScreen) {
  startAs("ADMIN");
  user.press(Key::F4);
  // Makes sure that the request to close reaches the program on a form other than the home screen.
  ASSERT_NE(user.frontForm(), kDealerHome);
  user.closeWindow();
  EXPECT_TRUE(user.hasEnded());
}

// A location typed on a line of a quote in edit: the desktop's request to end the program asks as the
// header's own way out does. Yes saves the location, No drops it, and Cancel keeps the program running with
// the edit in hand, which the next request asks about again.
TEST_F(DealerShell, TheDesktopsRequestToEndTheProgramFirstAsksToSaveAnOrderInEdit) {
  OpenOrder& quote = desk.newOrder();
  desk.addLine(quote, {"3121", 60, 48});
  desk.save(quote);
  // Kept as a string, since each start closes the desk's tables and the number is needed in every
  // run.
  const std::string number = quote.number();
  // Reads through another workstation, so the result is what the files hold and not what `desk`
  // has in memory.
  const auto storedLocation = [&] {
    Workstation other = desk.another();
    return trim(other.openOrder(OrderKind::Quote, number).lines().first().value()[flocation]);
  };
  const std::string question = "Save changes made to Quote Number " + number;

  struct Case {
    std::string_view location;
    Answer answer;
    std::string_view stored;
  };
  // The cases build on each other. Yes stores KITCHEN, and the next two expect that same value
  // because neither porch nor attic may replace it.
  for (const Case& c : {Case{"kitchen", Answer::Yes, "KITCHEN"}, Case{"porch", Answer::No, "KITCHEN"},
                        Case{"attic", Answer::Cancel, "KITCHEN"}}) {
    startAs("ADMIN");
    user.press(Key::F4);
    user.type(number + "\n");
    user.press(Key::F4);
    user.press(Key::F5);
    user.fill(entry::kLocation, c.location);
    user.closeWindow();
    user.answer(question, c.answer);
    if (c.answer == Answer::Cancel) {
      ASSERT_FALSE(user.hasEnded()) << c.location;
      EXPECT_THAT(user.frontForm(), HasSubstr("Dealer Profile - DEMO"));
      // The edit outlived Cancel, so the second request asks the same question. No then ends the
      // run and drops the location.
      user.closeWindow();
      user.answer(question, Answer::No);
    }
    ASSERT_TRUE(user.hasEnded()) << c.location;
    EXPECT_EQ(storedLocation(), c.stored) << c.location;
  }

  // The end of the desktop's session waits for no answer: the edit stays as it was, unstored.
  startAs("ADMIN");
  user.press(Key::F4);
  user.type(number + "\n");
  user.press(Key::F4);
  user.press(Key::F5);
  user.fill(entry::kLocation, "cellar");
  user.endSession();
  // Checked before hasEnded(), so a question left open would show here as a message.
  EXPECT_FALSE(user.message());
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(storedLocation(), "KITCHEN");
  Workstation other = desk.another();
  // Opening the quote from another desk also shows that its one line survived the abrupt end.
  EXPECT_EQ(other.openOrder(OrderKind::Quote, number).lines().count(), 1);
}

TEST_F(PlantShell, OneAccountsFreedomFromPasswordsDoesNotCarryOverToAnother) {
  start();
  user.fill("Account", "nowhere");
  user.answer("Cannot locate Account NOWHERE!");
  user.press(Key::F4);
  // The message lists what is still missing. The unknown account was not accepted, so all three
  // entries are named.
  EXPECT_THAT(user.answer("Sorry!"), HasSubstr("Account Name,  User Name,  Password, "));

  // DEMO asks for no password. If that stayed in force after the change to NODISC, ADMIN would get
  // in with the password left out.
  user.fill("Account", "DEMO");
  user.fill("Account", "NODISC");
  user.fill("User Name", "ADMIN");
  user.press(Key::F4);
  // Password directly follows "the", so it is the first entry missing: the account and the user
  // name were accepted.
  EXPECT_THAT(user.answer("Sorry!"), HasSubstr("the  Password, "));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantShell, AStartHashesTheOldPasswordsAndEveryoneLogsInAsBefore) {
  makeOldLogins();
  start();
  using namespace rvaccount;
  // The login form is still waiting here, so the conversion happens at the start and needs no
  // login.
  const Table logins = Table::open(loginFile());
  EXPECT_EQ(logins.layout().field(fpassword).width, 128);
  std::map<std::string, std::string> stored;
  for (const Row& row : logins.rows()) {
    // The last row's name cannot be read either.
    const CredentialRow login = CredentialRow::ofLogin(settings(), row);
    // GONE was written as plain text among protected rows, so it is recognised by the raw field
    // and not by the decoded name.
    const std::string name = trim(row[fusername]) == "GONE" ? "GONE" : login[fusername];
    stored[trim(row[facctname]) + "/" + name] = trim(row[fpassword]);
  }
  // A row that cannot be read keeps its password as it was, without stopping the conversion of the
  // others.
  EXPECT_EQ(stored["PLANT/GONE"], "Lost");
  EXPECT_EQ(stored["DEMO/ADMIN"], "");
  for (const char* login : {"PLANT/SUPER", "PLANT/STAFF", "PLANT/PLANT", "NODISC/ADMIN"}) {
    EXPECT_TRUE(stored[login].starts_with("$argon2id$")) << login;
  }
  // Both users have the password STAFF. Each hash has its own salt, so equal passwords do not give
  // equal text.
  EXPECT_NE(stored["PLANT/PLANT"], stored["PLANT/STAFF"]);
  EXPECT_TRUE(passwordMatches(stored["PLANT/PLANT"], "STAFF"));
  user.press(Key::Escape);

  // PLANT is left out because the loop types the user's name as the password, and PLANT's password
  // is STAFF.
  const std::pair<const char*, const char*> users[] = {
      {"PLANT", "SUPER"}, {"PLANT", "STAFF"}, {"NODISC", "ADMIN"}};
  for (const auto& [account, name] : users) {
    start();
    user.fill("Account", account);
    user.fill("User Name", name);
    user.type("Password", name);
    user.press(Key::F4);
    EXPECT_THAT(user.frontForm(), testing::Not(HasSubstr("System Login"))) << name;
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST_F(PlantShell, AStartGivesTheScreenPiecesRoomForAColourKeptByName) {
  const std::filesystem::path pieces = desk.files().dataDirectory() / "kxwds";
  // The narrow table replaces the sample's at the same path, so the session lets go of it first.
  desk.session.data().closeAll();
  eraseTableFiles(pieces);
  std::vector<Field> fields(kxwds::table.fields.begin(), kxwds::table.fields.end());
  for (Field& field : fields) {
    if (FieldName(field) == kxwds::fscreenclr) field = field.resized(2);
  }
  // The returned table is dropped at once, so no handle of the test is open on it when the program
  // starts.
  static_cast<void>(Table::create(pieces, Layout(fields), kxwds::table.tags));
  start();
  EXPECT_EQ(Table::open(pieces).layout().field(kxwds::fscreenclr).width, 6);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantShell, ALoginTableHeldElsewhereWaitsForTheNextStart) {
  makeOldLogins();
  const auto storedPassword = [&] {
    return trim(desk.session.table(rvaccount::table).rows().first().value()[rvaccount::fpassword]);
  };
  // The order matters, as the old table is made only once. The first start finds it held and
  // leaves the password 30 wide and unhashed; the second finds it free and widens it to 128.
  for (const bool held : {true, false}) {
    std::optional<Table> other;
    if (held) other = Table::open(loginFile());
    start();
    // Released only after the start, so the table is held for as long as the program tries to
    // convert it.
    other.reset();
    desk.session.data().closeAll();
    EXPECT_EQ(Table::open(loginFile()).layout().field(rvaccount::fpassword).width, held ? 30 : 128);
    EXPECT_EQ(isPasswordHash(storedPassword()), !held);
    // The login has to work in both rounds, against the old row as well as against the hashed one.
    user.fill("Account", "PLANT");
    user.fill("User Name", "SUPER");
    user.type("Password", "SUPER");
    user.press(Key::F4);
    EXPECT_THAT(user.frontForm(), testing::Not(HasSubstr("System Login")));
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded());
  }
}

TEST_F(DealerShell, ALoginHashesAPasswordThatTheStartCouldNotReach) {
  account().set(rvdeini::fupw, "");
  start();
  // Added after start(), so the conversion at the start has already gone by and only the login
  // itself can hash this password.
  addPlainLogin("OLD", "VIEW", "Jamb");
  user.fill("User Name", "OLD");
  user.type("Password", "Jamb");
  user.press(Key::F4);
  EXPECT_EQ(user.frontForm(), kDealerHome);
  const CredentialRow old = login("OLD").value();
  // Only the password is replaced. The name and the authority stay plain, so the row still counts
  // as a plain one.
  EXPECT_TRUE(old.isPlain());
  EXPECT_TRUE(isPasswordHash(old.row()[rvaccount::fpassword]));
  EXPECT_TRUE(old.hasPassword("Jamb"));
  EXPECT_EQ(old.row()[rvaccount::fusername], "OLD");
}

TEST_F(DealerShell, TheOnlyUserWithoutPasswordGoesStraightInAndNeedsADealerRow) {
  // With DEALER and VIEW gone, ADMIN is the only login of DEMO, and the program skips the login
  // form.
  login("DEALER")->row().remove();
  login("VIEW")->row().remove();
  login("ADMIN")->set(rvaccount::fauthority, "");
  start();
  user.answer("default View Only authority level");
  EXPECT_EQ(user.frontForm(), kDealerHome);
  EXPECT_FALSE(user.canUse("Settings"));
  user.press(Key::Escape);

  login("ADMIN")->set(rvaccount::fauthority, "ADMIN");
  // The login itself is valid again, so it is the missing dealer row alone that ends the program.
  dealer().remove();
  start();
  user.answer("Cannot locate the Account DEMO in the Dealer File!");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(DealerShell, TheHomeScreenTidiesADealersDatabase) {
  desk.files().open(kes::table).rows().first()->set(kes::fdatadir, "OLD%MARK");
  for (Row& row : desk.session.table(kxdlr::table).rows()) row.set(kxdlr::fspcprice, true);
  // The defaults are lines ended by carriage returns under a section name. quotesonly=T is what
  // disables WorkOrders below.
  login("ADMIN")->row().set(rvaccount::fdefaults, "[EDITDEFAULTS]\rquotesonly=T\r");
  startAs("ADMIN");
  EXPECT_FALSE(user.canUse("WorkOrders"));
  EXPECT_EQ((*desk.files().open(kes::table).rows().first())[kes::fdatadir], "%");
  for (const Row& row : desk.session.table(kxdlr::table).rows()) EXPECT_FALSE(row[kxdlr::fspcprice]);

  // Four o'clock lies between 3:29:59 and 4:30:01, the times that the plant's test of the night
  // hour takes as outside. A dealer's program keeps running through it.
  clock.set(DateTime(Date(2026, 3, 11), 4));
  user.wait(600);
  EXPECT_FALSE(user.hasEnded());
}

TEST_F(DealerShell, ALockedDealerPutsOffTheSpecialPricingResetAndKeepsNobodyOut) {
  // Opened apart from the desk's session, so that start(), which closes the session's tables, does
  // not take the lock away.
  Table dealers = desk.files().open(kxdlr::table);
  Row held = dealers.append();
  held.set(kxdlr::fdealerno, "LOCKED");
  held.set(kxdlr::fspcprice, true);
  dealer().set(kxdlr::fspcprice, true);
  ASSERT_TRUE(dealers.lock(held));
  startAs("ADMIN");
  ASSERT_TRUE(user.canUse("Quotes"));
  user.press(Key::F12);

  // With the lock gone, the next start resets the row that the first one had to leave.
  dealers.unlockAll();
  startAs("ADMIN");
  EXPECT_FALSE(dealers.find(kxdlr::FDEALERNO, "LOCKED").value()[kxdlr::fspcprice]);
  EXPECT_FALSE(dealer()[kxdlr::fspcprice]);
}

TEST_F(DealerShell, SwitchesOnlyToADatabaseThatKnowsTheUser) {
  addServer();
  // Removed after the copy, so VIEW is known to the primary database and not to the local one.
  login("VIEW")->row().remove();
  start();
  user.shot("database_selection");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());

  start();
  user.click("primary");
  user.fill("User Name", "VIEW");
  user.click("database", Click::Double);
  // No stays in the primary database, while Yes to the same failed switch logs off and ends the
  // program.
  user.answer("Could not log on to the Local Database.", Answer::No);
  EXPECT_EQ(user.text("database"), "Primary Database");
  user.click("database", Click::Double);
  user.answer("Log Off", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(DealerShell, TheSwitchChecksThePasswordAgainstTheOtherDatabasesHash) {
  account().set(rvdeini::fupw, "");
  login("ADMIN")->set(rvaccount::fpassword, "Sill9");
  addServer();
  // The copy on the server keeps Sill9 and the local row now has Other1, so the password typed at
  // login fits only the primary database.
  login("ADMIN")->set(rvaccount::fpassword, "Other1");
  start();
  user.click("primary");
  user.fill("User Name", "ADMIN");
  user.type("Password", "Sill9");
  user.press(Key::F4);
  ASSERT_EQ(user.frontForm(), kDealerHome);
  user.click("database", Click::Double);
  user.answer("Could not log on to the Local Database.", Answer::No);
  EXPECT_EQ(user.text("database"), "Primary Database");

  // Changed while the program runs: the next switch reads the local row again and succeeds.
  login("ADMIN")->set(rvaccount::fpassword, "Sill9");
  user.click("database");
  user.press(Key::Space);
  EXPECT_EQ(user.text("database"), "Primary Database") << "only a double-click switches";
  user.click("database", Click::Double);
  EXPECT_EQ(user.text("database"), "Local Database");
}

TEST_F(DealerShell, AfterASwitchTheOtherDatabasesSystemSettingsAreUsed) {
  const std::filesystem::path server = addServer();
  // Opens the table afresh for each reading, so a change that the program has just stored is seen.
  const auto flag = [](const std::filesystem::path& data) {
    return (*Table::open(data / "kes").rows().first())[kes::faqu];
  };
  const bool before = flag(server);
  start();
  user.click("primary");
  user.fill("User Name", "ADMIN");
  user.click("database", Click::Double);
  EXPECT_EQ(user.text("database"), "Local Database");
  user.shot("home_two_databases");

  user.press(Key::F2);
  user.press(Key::F5);
  user.shot("default_selections");
  user.press(Key::F3);
  user.answer("Quote Pricing Updates", Answer::Yes);
  user.answer("Quote Pricing Changes");
  // The change was made after the switch, so it belongs in the local table, and the server's copy
  // keeps the value both began with.
  EXPECT_EQ(flag(desk.files().dataDirectory()), !before);
  EXPECT_EQ(flag(server), before);
}

TEST_F(DealerShell, TheRightCodeLiftsTheRestrictions) {
  dealer().set(kxdlr::rc, "@USERS @ACODE{4711}");
  startAs("ADMIN");
  // Until resp.txt is in the data directory, a middle click on the version asks for no code.
  user.click("version", Click::Middle);
  EXPECT_EQ(user.frontForm(), kDealerHome);

  writeFile(desk.files().dataDirectory() / "resp.txt", "");
  // The wrong code comes first, while the restrictions still hold. 471 is only the beginning of
  // 4711 and is refused.
  for (const bool right : {false, true}) {
    user.click("version", Click::Middle);
    giveKeyCode(right ? "4711" : "471");
    user.answer(right ? "successfully unlocked" : "Unable to unlock");
    user.press(Key::F2);
    EXPECT_EQ(user.has("User's"), right);
    user.press(Key::Escape);
  }
}

TEST_F(PlantShell, TheKeyCodeOpensTheTableTools) {
  startAs("SUPER");
  user.shot("home_plant");
  const std::string home = user.frontForm();
  user.clickBackground(Click::Double);
  user.shot("key_code");
  giveKeyCode("sashlock");
  // A wrong key code leads back to the home screen without opening the tools.
  EXPECT_EQ(user.frontForm(), home);
  user.clickBackground(Click::Double);
  giveKeyCode();
  ASSERT_EQ(user.frontForm(), trim(desk.session.caption(" Modify KTR Tables")));

  user.click("Select KTR Table");
  EXPECT_THAT(user.chooserTexts(), testing::IsSupersetOf({"Modify KTR Tables", "KTR Table Name", "Select"}));
  user.choosePath(desk.files().folder() / "configktr" / "rvde.ini");
  // rvde.ini is turned down, so the test selects again and takes a table from the data directory.
  user.answer("Make sure all tables are closed.");
  user.click("Select KTR Table");
  user.choosePath(desk.files().dataDirectory() / "usepbd.dbf");
  user.shot("table_maintenance");
  user.click("Modify Structure");
  user.fill("Name", "fnote");
  user.click("Add as New Field");
  user.shot("table_structure");
  user.press(Key::Escape);
  user.click("Re-Index Table");
  user.click("Browse Table Data");
  user.clickCell("", 0, "fnote");
  user.type("seen");
  user.shot("table_browser");
  user.press(Key::F12);
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), home);
  // Read by its name as text, because the field was added during this run.
  EXPECT_EQ(first(usepbd::table).value("fnote"), Value("seen"));
}

TEST_F(PlantShell, EndsAtTheFirstTickOfTheNightHourFromAnyScreen) {
  startAs("SUPER");
  user.press(Key::F5);
  const Date day(2026, 3, 11);
  for (const DateTime outside : {DateTime(day, 3, 29, 59), DateTime(day, 4, 30, 1)}) {
    clock.set(outside);
    user.wait(600);
    ASSERT_FALSE(user.hasEnded());
  }
  // The hour includes its last second: 4:30:00 ends the program, though 4:30:01 did not. The clock
  // is set by hand, so it can go back.
  clock.set(DateTime(day, 4, 30));
  user.wait(600);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantShell, AnotherPlantsProgramGetsOneTryAtShowingAnOrder) {
  // The parameters log in without the form. A wrong password ends the program after its messages,
  // with no second try.
  start({"999999", "PLANT", "SUPER", "wrong", "DEMO"});
  user.answer("Logon information is incomplete or incorrect!");
  user.answer("Invalid Logon!");
  EXPECT_TRUE(user.hasEnded());

  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.save(order);
  start({order.header()[fwkorderno], "PLANT", "SUPER", "SUPER", "DEMO2"});
  user.answer("Interplant Transfer");
}

}  // namespace
}  // namespace rvde
