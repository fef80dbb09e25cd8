/*
 * Starts the program against a sample installation on disk and checks which database it settles
 * on, what it repairs, moves or deletes, and which messages it shows. The StartUp fixture is its
 * own set of screens: startUp() calls back into it, and the answers come from choice and
 * loginSucceeds. A test arranges the folder and the configuration first, calls start(), and then
 * reads the session, the disk and the recorded prompts. These records last for the whole test, so
 * a second start() adds to those of the first.
 */
#include "app/start_up/start_up.h"

#include <gmock/gmock.h>

#include <sstream>

#include "app/start_up/command_line.h"
#include "geometry/size_notation.h"
#include "platform/os/files.h"
#include "schema/kxdlr.h"
#include "schema/settings_tables.h"
#include "schema/size_tables.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class StartUp : public testing::Test, public StartUpScreens {
 protected:
  // The choice is empty by default, which startUp() treats as the user leaving: it throws
  // ProgramEnded.
  std::optional<WhichDatabase> databaseselection() override {
    shown.push_back("choice");
    return choice;
  }
  void logIn() override {
    shown.push_back("login");
    session.login().gvalidlogin = loginSucceeds;
  }
  void runHomeScreen() override { shown.push_back("home"); }

  void start() { startUp(session, folder, *this); }

  // Writes straight into the first row of userkes.dbf, so it takes effect at the next start() and
  // needs a table with a row in it.
  void configure(const TextField& field, std::string_view text) const {
    Table::open(configuration).rows().first()->set(field, text);
  }
  Row configured() const { return Table::open(configuration).rows().first().value(); }

  /// Makes the primary database one on a server, which starts as a copy of the local one.
  fs::path addServer() const {
    const fs::path data = files.root() / "Server" / "KTR" / "Data";
    fs::create_directories(data);
    // Without the recursive option the copy takes the files directly in the data directory and
    // leaves its subfolders out.
    fs::copy(files.dataDirectory(), data);
    // The drive letter is mapped to files.root() and letter case does not matter, so this names
    // the directory created above.
    configure(userkes::fdatadir, "S:\\SERVER\\KTR\\DATA\\");
    return data;
  }

  static fs::path addFile(const fs::path& file, int daysOld = 0) {
    fs::create_directories(file.parent_path());
    // The file holds its own path, so two copies of a library differ in content and a test can
    // tell which one is in place.
    writeFile(file, file.native());
    age(file, daysOld);
    return file;
  }
  // Moves the write time back from where it stands, so calls add up; a negative number makes the
  // file newer.
  static void age(const fs::path& file, int days) {
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::days(days));
  }

  // Members are built in this order: the paths need files, and the session takes the prompts,
  // clock and programs declared before it.
  const SampleInstallation files;
  const fs::path folder = files.folder();
  const fs::path configuration = folder / "configktr" / "userkes.dbf";
  RecordedPrompts prompts;
  RecordedPrograms programs;
  // Begins at the real time because the files that the tests create get their write times from the
  // system.
  ManualClock clock{SystemClock().now()};
  Session session{prompts, clock, programs};
  const Installation& installation = session.installation();

  std::optional<WhichDatabase> choice;
  bool loginSucceeds = true;
  std::vector<std::string> shown;
};

TEST_F(StartUp, LeadsToTheHomeScreenOnlyThroughAValidLogin) {
  runProgram(session, folder, *this);
  loginSucceeds = false;
  runProgram(session, folder, *this);
  EXPECT_THAT(shown, ElementsAre("login", "home", "login"));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_EQ(installation.gdataconnectiontype, DataConnection::LocalRoot);
  EXPECT_EQ(installation.gedtholddir, files.root() / "EDT" / "HOLD");
  EXPECT_EQ(installation.gbackupdir, files.root() / "KtrBak");
  for (const char* made : {"EDT/Archive", "EXPORTS", "TEMP", "DATA/Ship"})
    EXPECT_TRUE(is_directory(folder / made));
}

TEST_F(StartUp, TouchesNothingInAFolderThatIsNoInstallation) {
  // In a program folder a .tmp file is deleted at start. That this one survives shows that the
  // folder is checked before anything is cleared.
  const fs::path draft = addFile(files.root() / "draft.tmp");
  EXPECT_THROW(startUp(session, files.root(), *this), ProgramEnded);
  EXPECT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(exists(draft));
  EXPECT_FALSE(exists(files.root() / "DATA"));
}

TEST_F(StartUp, RestoresALostConfigurationOrMakesANewOne) {
  configure(userkes::flongname, "FROM THE BACKUP");
  const fs::path backup = files.root() / "KtrBak" / "configktr" / "userkes.dbf";
  fs::create_directories(backup.parent_path());
  fs::rename(configuration, backup);
  start();
  EXPECT_EQ(configured()[userkes::flongname], "FROM THE BACKUP");

  // With the configuration lost again the name is blank, not FROM THE BACKUP: this time a new row
  // with default values is made.
  fs::remove(configuration);
  start();
  EXPECT_EQ(configured()[userkes::flongname], "");
  EXPECT_EQ(configured()[userkes::flptport], "N");
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_EQ(installation.gdefaultpdfdirectory, folder / "TEMP");
}

TEST_F(StartUp, CompletesAnOldConfigurationWhenItCanHaveItAlone) {
  // Replaces the configuration by one with three fields and one row, so the other columns have to
  // be added and filled. The blank flptport becomes Y, where a newly made configuration gets N.
  Table::create(configuration, {userkes::fdatadir, userkes::fshipdir, userkes::flptport})
      .append()
      .set(userkes::fdatadir, "C:\\KTR\\DATA");
  {
    // An open handle is enough to deny start-up the exclusive use it needs for changing the table;
    // the inner scope closes it before the next try.
    const Table elsewhere = Table::open(configuration);
    EXPECT_THROW(start(), ProgramEnded);
    EXPECT_THAT(prompts.titles(), ElementsAre("Table Modification"));
  }
  start();
  EXPECT_EQ(configured()[userkes::flptport], "Y");
  EXPECT_EQ(configured()[userkes::flogo], 4);
  EXPECT_EQ(configured()[userkes::fpic], 1);
  EXPECT_EQ(installation.ghomescreenpic.name, folder / "PicsandLogos" / "QmtHouse.jpg");
  EXPECT_EQ(installation.gorderlogo.stretch, 2);
  EXPECT_TRUE(installation.gsmallorderlogo.name.empty());
}

TEST_F(StartUp, UpgradesAnOldDatabaseOnceItCanHaveItAlone) {
  files.open(kxdlr::table, {.exclusive = true}).retypeField(kxdlr::fdealerno.resized(10));
  {
    const Table elsewhere = files.open(kxdlr::table);
    EXPECT_THROW(start(), ProgramEnded);
  }
  // ztde.txt is there only once the upgrade is through, so a start that had to stop leaves none
  // behind.
  EXPECT_FALSE(fileExists(files.dataDirectory() / "ztde.txt"));

  start();
  EXPECT_THAT(prompts.titles(), ElementsAre("Table Modification"));
  EXPECT_EQ(files.open(kxdlr::table).layout().field(kxdlr::fdealerno).width, 12);
  EXPECT_EQ(readFile(files.dataDirectory() / "ztde.txt"), "1.5.200\r\n");
}

TEST_F(StartUp, AsksWhichDatabaseOnlyWhenBothAreWantedAndThere) {
  const fs::path server = addServer();
  start();
  EXPECT_EQ(session.gdatadir(), server);
  EXPECT_EQ(installation.gdataconnectiontype, DataConnection::RemoteDataOnly);
  EXPECT_EQ(installation.gedtholddir, files.root() / "Server" / "EDT" / "HOLD");
  EXPECT_TRUE(shown.empty());

  configure(userkes::flptport, "YES");
  // The choice is still empty here, so the question is asked and start-up ends without a message.
  EXPECT_THROW(start(), ProgramEnded);
  choice = WhichDatabase::Local;
  start();
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_EQ(installation.gdatadirsel, "Local Database");
  EXPECT_TRUE(installation.gprimaryavailable && !installation.gprimarydbf);
  EXPECT_TRUE(prompts.messages.empty());
}

// The database choice names the folders as the configuration writes them, not as the disk spells them.
TEST_F(StartUp, TheDatabaseChoiceNamesBothFoldersInCapitalsEndingInABackslash) {
  addServer();
  configure(userkes::fdatadir, "  s:\\server\\ktr\\data ");
  configure(userkes::flptport, "YES");
  choice = WhichDatabase::Primary;
  start();
  EXPECT_THAT(shown, ElementsAre("choice"));
  EXPECT_EQ(installation.gsysdatadirText, "S:\\SERVER\\KTR\\DATA\\");
  EXPECT_EQ(installation.gsyslocaldirText, "\\KTR\\DATA\\");
}

TEST_F(StartUp, PutsTheDatabasesFractionTableInForce) {
  Table::open(files.dataDirectory() / "kxfra").find(kxfra::FFRAC, Decimal(0.5))->set(kxfra::ffracstr, "8/16");
  start();
  EXPECT_EQ(comtofraction(35.5), "35 8/16");
  // The fraction table in force lies outside the session, so it is put back by hand; otherwise
  // later tests in this process would read 8/16.
  useInchFractions(InchFractions::shipped());
  EXPECT_EQ(comtofraction(35.5), "35 1/2");
}

TEST_F(StartUp, TheConnectionTypeGoesByTheConfiguredFolder) {
  const fs::path server = addServer();
  // Empty files will do, since their presence beside the data is what turns RemoteDataOnly into
  // RemoteApp.
  for (const char* file : {"rvde", "rvde_updt", "userkes.dbf"}) writeFile(server.parent_path() / file, "");
  start();
  EXPECT_EQ(installation.gdataconnectiontype, DataConnection::RemoteApp)
      << "the program lies beside the data";

  // A configured folder above the local DATA\ begins it, so the data is this installation's own.
  configure(userkes::fdatadir, "C:\\KTR\\");
  start();
  EXPECT_EQ(installation.gdataconnectiontype, DataConnection::LocalRoot);
}

TEST_F(StartUp, FallsBackToTheLocalDatabaseAndEndsWithoutAny) {
  configure(userkes::fdatadir, "S:\\GONE\\DATA");
  start();
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_FALSE(installation.gprimaryavailable);

  // A folder without kes.dbf does not count as a database. With neither place usable, the second
  // start shows the two Setup Database Location messages and ends.
  fs::remove(files.dataDirectory() / "kes.dbf");
  EXPECT_THROW(start(), ProgramEnded);
  EXPECT_THAT(prompts.titles(),
              ElementsAre("Database Selection", " Setup Database Location", " Setup Database Location"));
}

TEST_F(StartUp, ClearsOutOnlyWhatHasHadItsTime) {
  // The limits lie between neighbouring cases: in DATA/EDT a file of 30 days stays and one of 31
  // goes, in EDT/Archive 10 stays and 11 goes. A folder within EDT goes by its own age, not by
  // that of its files: old is dropped with a new file in it, recent stays with one of 99 days.
  // MyArchive stays at 31 days, although Archive is only part of its name.
  const struct {
    const char* name;
    int daysOld;
    bool stays;
  } cases[] = {{"work.TMP", 0, false},
               {"_list.dbf", 0, false},
               {"DESETUP.EXE", 0, false},
               {"list.dbf", 99, true},
               {"TEMP/a.bmp", 0, false},
               {"TEMP/inner/a.bmp", 0, false},
               {"DATA/EDT/a.txt", 31, false},
               {"DATA/EDT/b.txt", 30, true},
               {"DATA/EDT/Archive/a.txt", 31, false},
               {"EDT/Archive/a.txt", 11, false},
               {"EDT/Archive/b.txt", 10, true},
               {"EDT/unsent.txt", 99, true},
               {"EDT/old/a.txt", 0, false},
               {"EDT/recent/a.txt", 99, true},
               {"EDT/MyArchive/a.txt", 99, true}};
  for (const auto& c : cases) addFile(folder / c.name, c.daysOld);
  // Set after the files are made, because adding a file renews its folder's write time.
  age(folder / "EDT/old", 31);
  age(folder / "EDT/MyArchive", 31);
  start();
  for (const auto& c : cases) EXPECT_EQ(exists(folder / c.name), c.stays) << c.name;
  EXPECT_FALSE(exists(folder / "EDT/old"));
}

TEST_F(StartUp, MovesSupportFilesAndTakesTheServersNewerLibrary) {
  const fs::path server = addServer();
  // The library goes to the program folder, other support files to the data directory beside their
  // SysSupp: local.txt to the local one, shared.txt to the server's.
  addFile(folder / "SysSupp" / "FCE32.DLL", 5);
  addFile(folder / "SysSupp" / "local.txt", 3);
  addFile(server.parent_path() / "SysSupp" / "shared.txt");
  // Six days old against the five of the local library, so the server's copy is not newer and is
  // left alone.
  const fs::path library = addFile(server.parent_path() / "fce32.dll", 6);
  start();
  EXPECT_TRUE(is_empty(folder / "SysSupp"));
  EXPECT_TRUE(exists(files.dataDirectory() / "local.txt"));
  EXPECT_TRUE(exists(server / "shared.txt"));
  EXPECT_NE(readFile(folder / "fce32.dll"), readFile(library));

  // Brings it from six days to four, now newer than the local five. This needs the local library
  // to have kept its write time when it was moved out of SysSupp.
  age(library, -2);
  start();
  EXPECT_EQ(readFile(folder / "fce32.dll"), readFile(library));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(StartUp, TakesNoLibraryFromAServerFolderThatTheProgramFolderBeginsWith) {
  // The server program folder of C:\KDATA\ is the text before its first "Data", C:\K; the program folder
  // C:\KTR\ begins with that text, so the data counts as living under this installation.
  const fs::path data = files.root() / "KDATA";
  fs::create_directories(data);
  fs::copy(files.dataDirectory(), data);
  configure(userkes::fdatadir, "C:\\KDATA\\");
  const std::string own = readFile(addFile(folder / "fce32.dll", 6));
  // Two days ahead of now and eight days newer than the local copy, so age alone would have it
  // copied.
  addFile(files.root() / "K" / "fce32.dll", -2);
  start();
  EXPECT_EQ(session.gdatadir(), data);
  EXPECT_EQ(readFile(folder / "fce32.dll"), own);
}

// The program folder C:\KTR\ does not begin with the server program folder C:\KT\ of C:\KT\DATA\: both
// end in a backslash, so the data does not live under this installation and the server's newer library
// comes over.
TEST_F(StartUp, TakesTheLibraryFromAServerFolderWhoseNameBeginsThatOfTheProgramFolder) {
  const fs::path data = files.root() / "KT" / "DATA";
  fs::create_directories(data);
  fs::copy(files.dataDirectory(), data);
  configure(userkes::fdatadir, "C:\\KT\\DATA\\");
  addFile(folder / "fce32.dll", 6);
  const std::string newer = readFile(addFile(files.root() / "KT" / "fce32.dll", -2));
  ASSERT_EQ(folder.filename(), "KTR");
  start();
  EXPECT_EQ(session.gdatadir(), data);
  EXPECT_EQ(readFile(folder / "fce32.dll"), newer);
}

// The local C:\KTR\DATA\ does not begin with the data directory C:\KT\, so that is another database, and
// the support files of its data root come into it.
TEST_F(StartUp, MovesTheDataRootsFilesIntoADataFolderWhoseNameBeginsThatOfTheProgramFolder) {
  const fs::path data = files.root() / "KT";
  fs::create_directories(data);
  fs::copy(files.dataDirectory(), data);
  configure(userkes::fdatadir, "C:\\KT\\");
  addFile(files.root() / "SysSupp" / "shared.txt");
  start();
  EXPECT_EQ(session.gdatadir(), data);
  EXPECT_TRUE(exists(data / "shared.txt"));
  EXPECT_FALSE(exists(files.root() / "SysSupp" / "shared.txt"));
}

TEST_F(StartUp, ABlankDataFolderIsARemoteDatabaseThatCannotBeFound) {
  // A blank fdatadir is a backslash alone, a folder without kes.dbf, so the local database is used after
  // the message.
  configure(userkes::fdatadir, "");
  start();
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_FALSE(installation.gprimaryavailable);
  EXPECT_FALSE(installation.gprimarydbf);
  ASSERT_THAT(prompts.titles(), ElementsAre("Database Selection"));
  EXPECT_EQ(
      prompts.messages[0].text,
      "The Remote Database cannot be located. The local database, on this computer, will be used instead.");
}

TEST_F(StartUp, AConfiguredFolderWithoutADatabaseBelowTheLocalOneFallsBackToIt) {
  // C:\KTR\DATA\OLD\ begins with the local DATA\ folder, so it does not differ from it: the start warns that
  // the designated database cannot be found and goes on with the local one.
  configure(userkes::fdatadir, "C:\\KTR\\DATA\\OLD\\");
  start();
  EXPECT_EQ(session.gdatadir(), files.dataDirectory());
  EXPECT_FALSE(installation.gprimaryavailable);
  ASSERT_THAT(prompts.titles(), ElementsAre(" Setup Database Location"));
  EXPECT_EQ(
      prompts.messages[0].text,
      "Cannot locate the designated Data Entry Database!\r\rAn Attempt will be made to access the Local "
      "Data Entry Database that resides on this computer.");
}

TEST_F(StartUp, ATableInUseElsewhereIsReplacedOnlyAtALaterStart) {
  fs::create_directory(folder / "SysSupp");
  // The replacement has the layout of kxdlr but no rows, so the row count tells which table is in
  // place.
  Table::create(folder / "SysSupp" / "kxdlr", kxdlr::table.layout(), kxdlr::table.tags);
  {
    // The open handle keeps the old table in place for now: start-up reports it and goes on, and
    // the new table waits for the next start.
    const Table elsewhere = files.open(kxdlr::table);
    start();
    EXPECT_THAT(prompts.titles(), ElementsAre("System File Update"));
    EXPECT_GT(files.open(kxdlr::table).rowCount(), 0);
  }
  start();
  EXPECT_EQ(files.open(kxdlr::table).rowCount(), 0);
  EXPECT_TRUE(is_empty(folder / "SysSupp"));
}

TEST(CommandLine, TakesThePasswordFromItsInputOnlyForADocument) {
  // One stream serves the three calls. The first two must leave it unread, or the third would get
  // more instead of secret.
  std::istringstream input(" secret \r\nmore");
  const StartParameters plain = readStartParameters({}, &input);
  EXPECT_EQ(plain.gcallingaccount, "PLANT");
  EXPECT_EQ(plain.gcallingpassword, "");

  using Words = std::vector<std::string>;
  EXPECT_EQ(readStartParameters(Words{"200014", "", "SUPER", "given"}, &input).gcallingpassword, "given");
  // The blank fourth word makes the password come from the first input line, with its blanks and
  // carriage return trimmed. The document number is trimmed too.
  const StartParameters called = readStartParameters(Words{" 200014 ", "", "SUPER", "", "DEMO"}, &input);
  EXPECT_EQ(called.gautodisplaydocument, "200014");
  EXPECT_EQ(called.gcallingpassword, "secret");
  EXPECT_EQ(called.gcallingdealerno, "DEMO");

  EXPECT_TRUE(mustBeOnlyCopy(plain, "/opt/KTR/rvde"));
  EXPECT_FALSE(mustBeOnlyCopy(plain, "/opt/KTR/rvde15"));
  EXPECT_FALSE(mustBeOnlyCopy(called, "/opt/KTR/rvde"));
}

}  // namespace
}  // namespace rvde
