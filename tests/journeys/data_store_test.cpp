/*
 * Runs the whole program on a sample folder and checks what its start, its maintenance and its
 * picture settings do to the files on disk. DataStore takes the desk, the user and the recorded
 * programs from ShellJourney and adds short key walks through the menus. The tests prepare or
 * damage files, drive the program, and read the files or the next start's screen to see what was
 * kept.
 */
#include <functional>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/kes.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "shell_journey.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using forms::Key;
using testing::HasSubstr;

class DataStore : public testing::Test, public ShellJourney {
 protected:
  // Rewrites one line of the settings file in place: the text before the key, a new line for it,
  // then whatever follows the old line's end. The key is looked for right after a newline and
  // matches the beginning of a line, so it must be given in full and cannot stand on the first
  // line.
  void changeSetting(const std::string& key, const std::string& value) const {
    const fs::path file = folder / "configktr/rvde.ini";
    const std::string text = readFile(file);
    const std::string rest = textAfter(textAfter(text, "\n" + key), "\n");
    writeFile(file, textBefore(text, "\n" + key) + "\n" + key + " = " + value + "\n" + rest);
  }

  void startMaintenance() {
    user.press(Key::F2);
    user.press(Key::F6);
    user.press(Key::F5);
    user.answer("Database Indexing", Answer::Ok);
  }

  void openPictureSelections() {
    user.press(Key::F2);
    user.press(Key::F5);
    user.press(Key::F4);
    ASSERT_EQ(user.frontForm(), "Picture and Logo Selections");
  }

  void chooseSquareLogo() {
    user.click("Home Screen Logo");
    user.click(" Square");
    user.click("Browse");
    user.choosePath(logo);
  }

  fs::path shownIn(std::string_view picture) const { return user.the<forms::Picture>(picture).style().file; }
  int storedRows(const TableDefinition& table) const { return desk.files().open(table).rowCount(); }

  const fs::path folder = desk.files().folder();
  const fs::path data = desk.files().dataDirectory();
  const fs::path copies = desk.files().root() / "KtrBak";
  const fs::path logo = folder / "PicsandLogos/QmtWindowCo_black.jpg";
};

TEST_F(DataStore, MaintenanceBacksUpRepairsAndCleans) {
  changeSetting("grepairtool", "mend");
  startAs("ADMIN");
  desk.files().open(kxqtm::table).append().set(fdealerno, "DEMO");
  desk.files().open(kxqac::table).append().set(fwkorderno, "404");
  // Written after the start, which opens every table, so the maintenance is the first to meet the
  // damage.
  writeFile(data / "rvholiday.dbf", "no table");

  startMaintenance();
  EXPECT_THAT(user.answer("Backup Complete"), HasSubstr("Backup completed!"));
  user.answer("rvholiday.dbf appears to be damaged", Answer::Yes);
  EXPECT_THAT(user.notices().back(), HasSubstr("Could not reindex rvholiday.dbf"));
  user.press(Key::Enter);

  EXPECT_TRUE(user.hasEnded());
  // Programs are only recorded in this test, not run, so rvholiday.dbf stays broken after the Yes
  // and cannot be reindexed. The tool's bare name is resolved against the program's folder.
  EXPECT_EQ(programs.calls.at(0).program, folder / "mend");
  // The backup is taken before the cleaning and so still has the header that the live table has
  // lost.
  EXPECT_EQ(Table::open(copies / "kxqtm").rowCount(), 1);
  EXPECT_EQ(storedRows(kxqtm::table), 0);
  EXPECT_EQ(storedRows(kxqac::table), 0);
  // A header with a dealer but no lines goes all the same, and nothing is kept of it.
  EXPECT_FALSE(folderExists(data / "ORPHANS"));
}

TEST_F(DataStore, MaintenanceRepairsAQuoteWhoseIndexIsLostCutOrHasAPageZeroed) {
  // The repair tool has to run for real, since the quote must be readable again afterwards.
  programs.runsForReal = true;
  std::string number;
  {
    Workstation dealer = desk.another();
    OpenOrder& quote = dealer.newOrder();
    for (int line = 0; line < 3; ++line) dealer.addLine(quote);
    dealer.addAccessory(quote, "J-CHANNEL", 12);
    quote.header().set(fwomnotes, "Side door round the back.");
    dealer.save(quote);
    number = quote.number();
  }

  const auto cutInHalf = [](const fs::path& file) {
    const std::string whole = readFile(file);
    writeFile(file, whole.substr(0, whole.size() / 2));
  };
  const auto zeroAPage = [](const fs::path& file) {
    std::string whole = readFile(file);
    // The last 512 bytes are zeroed and the size stays the same. A file shorter than that would
    // make the offset wrap around and replace throw.
    whole.replace(whole.size() - 512, 512, 512, '\0');
    writeFile(file, whole);
  };
  struct Damage {
    std::string table;
    std::function<void()> harm;
    /// Whether the upgrade at start finds it, as it opens every table.
    bool atStart = true;
    /// Whether the lookup finds it, or only the opening of the quote.
    bool atLookup = true;
  };
  const std::vector<Damage> damages{
      {"kxqtm.dbf", [&] { eraseFile(data / "kxqtm.cdx"); }},
      {"kxqtm.dbf", [&] { cutInHalf(data / "kxqtm.cdx"); }, false},
      {"kxqtt.dbf", [&] { zeroAPage(data / "kxqtt.cdx"); }, false, false},
  };
  for (const auto& [table, harm, atStart, atLookup] : damages) {
    harm();
    start();
    if (atStart) {
      EXPECT_THAT(user.answer("Table Update"), HasSubstr(table));
    }
    user.type("User Name", "ADMIN");
    user.press(Key::F4);
    user.press(Key::F4);
    // If the lookup does not meet the damage, the number has to be typed to open the quote and
    // reach the error. F12 then leads back to where the maintenance keys work.
    if (!atLookup) user.type(number + "\n");
    user.answer("Program Error");
    if (!atLookup) user.press(Key::F12);
    startMaintenance();
    user.answer("Backup Complete");
    user.answer(table + " appears to be damaged", Answer::Yes);
    ASSERT_TRUE(user.hasEnded()) << readFile(folder / "dbfreplog.txt");
    const std::string log = readFile(folder / "dbfreplog.txt");
    // The log is kept from case to case and kxqtm.dbf comes up in two of them, so only the text
    // from the table's last mention is checked.
    EXPECT_THAT(log.substr(log.rfind(table)), HasSubstr("rebuilt the tags"));

    startAs("ADMIN");
    user.press(Key::F4);
    user.type(number + "\n");
    user.press(Key::F4);
    const forms::TextRows lines = user.rows("Lines");
    ASSERT_EQ(lines.size(), 4u) << table;
    for (int line = 0; line < 3; ++line) EXPECT_EQ(lines[line].at(1), "3121");
    EXPECT_EQ(lines[3].at(1), "J-CHANNEL");
    user.shot("repaired_quote");
    user.stop();
  }
}

TEST_F(DataStore, AFileThatCouldNotBeBackedUpIsPassedOverAndTheMaintenanceGoesOn) {
  startAs("ADMIN");
  desk.files().open(kxqtm::table).append().remove();
  // A folder in the place of the backup file makes this one copy fail while the others succeed.
  makeFolder(copies / "kxwin.dbf");

  startMaintenance();
  EXPECT_THAT(user.answer("Backup Incomplete"), HasSubstr("kxwin.dbf"));

  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(fileExists(copies / "kxqtm.dbf"));
  EXPECT_EQ(storedRows(kxqtm::table), 0) << "the deleted quote is packed away";
}

TEST_F(DataStore, OnlyAPortableComputerUpdatesItsLocalDatabaseAtStart) {
  const fs::path primary = makeFolder(desk.files().root() / "Server/KTR/Data");
  const fs::path chassis = desk.files().root() / "chassis";
  desk.session.data().closeAll();
  for (const fs::path& file : filesIn(data)) copyFile(file, primary / file.filename());
  Table::open(folder / "configktr/userkes").rows().first()->set(userkes::fdatadir, primary.native());
  Table::open(folder / "configktr/userkes").rows().first()->set(userkes::flptport, "Y");
  // Only the server's copy gets this zip, so the dealer's zip tells afterwards which data the
  // start left in the local database.
  Table::open(primary / "kxdlr").find(kxdlr::FDEALERNO, "DEMO")->set(kxdlr::fzip, "97201");
  changeSetting("gchassistypefile", chassis);

  // With code 3 the local 98402 stays although flptport is Y; with 9 the server's 97201 comes in.
  // The 3 has to go first, as the other round overwrites the local data.
  for (const auto& [code, zip] : {std::pair("3", "98402"), std::pair("9", "97201")}) {
    writeFile(chassis, code);
    start();
    user.press(Key::Enter);
    EXPECT_EQ(dealer()[kxdlr::fzip], zip);
    user.stop();
  }
}

TEST_F(DataStore, ConvertedDatabaseLetsItsUsersInAndGetsItsRegion) {
  // The flag is set before the start, which clears it and fills in the transfer settings.
  desk.files().open(kes::table).rows().first()->set(kes::fconfig, true);
  startAs("ADMIN");

  EXPECT_TRUE(user.has("picture"));
  EXPECT_FALSE(first(kes::table)[kes::fconfig]);
  const Row transfer = first(rvedt::table);
  EXPECT_EQ(transfer[rvedt::fftpuser], "region2");
  EXPECT_EQ(transfer[rvedt::fftpdiag], "c:\\ktr\\ftp.log");
}

TEST_F(DataStore, SavedLogoShowsAtTheNextStart) {
  startAs("ADMIN");
  openPictureSelections();
  user.shot("pictures_home");
  user.click("Quote/Order Logo");
  user.shot("pictures_order");
  // With the order logos not used, a typed smaller logo shows in its preview all the same; a larger does not.
  user.click("DO NOT USE A QUOTE/ORDER LOGO'S");
  user.fill("Quote/Order Larger Logo file", textOfPath(logo));
  EXPECT_EQ(shownIn("larger preview"), "");
  user.fill("Quote/Order Smaller Logo file", textOfPath(logo));
  EXPECT_EQ(shownIn("smaller preview"), logo);
  chooseSquareLogo();
  user.check("Use an Image Border");
  EXPECT_EQ(shownIn("square preview"), logo);
  EXPECT_EQ(shownIn("tall preview"), "");
  user.shot("pictures_logo");
  user.press(Key::F5);
  user.stop();

  // A new start can only show what was stored, so this proves that F5 kept the choice. Square
  // means equal width and height.
  startAs("ADMIN");
  EXPECT_EQ(shownIn("logo"), logo);
  EXPECT_EQ(user.the<forms::Picture>("logo").style().width, user.the<forms::Picture>("logo").style().height);
  EXPECT_TRUE(user.the<forms::Picture>("logo").style().border);
}

TEST_F(DataStore, PicturesAreNotStoredOnQuitOrWithAPathThatIsTooLong) {
  startAs("ADMIN");
  // The file is compared byte for byte at the end, so a change stored anywhere on the way fails
  // the test.
  const std::string before = readFile(folder / "configktr/userkes.dbf");
  openPictureSelections();
  chooseSquareLogo();
  user.click("Browse");
  EXPECT_THAT(user.chooserTexts(),
              testing::IsSupersetOf({"Home Screen Logo", "Select Home Screen Logo", "Select", "None",
                                     "Cancel", "Images (*.bmp *.gif *.jpg)"}));
  user.pressInChooser("None");
  EXPECT_EQ(user.text("Home Screen Logo file"), "");
  chooseSquareLogo();
  user.click("Browse");
  // A cancelled chooser empties the field, just as None does.
  user.choosePath(std::nullopt);
  EXPECT_EQ(user.text("Home Screen Logo file"), "");
  // Only the dialog's own default name, as it writes it, leaves the image without a file.
  for (const auto& [name, kept] : {std::pair("Untitled.jpg", false), std::pair("untitled.jpg", true)}) {
    fs::copy_file(logo, folder / "PicsandLogos" / name, fs::copy_options::overwrite_existing);
    user.click("Browse");
    user.choosePath(folder / "PicsandLogos" / name);
    EXPECT_EQ(user.text("Home Screen Logo file"), kept ? textOfPath(folder / "PicsandLogos" / name) : "")
        << name;
  }

  // The name has 254 characters in all. F5 refuses it, and F12 then leaves without storing.
  user.type("Home Screen Logo file", std::string(250, 'x') + ".jpg");
  user.press(Key::F5);
  user.answer("too long");
  user.press(Key::F12);
  EXPECT_EQ(readFile(folder / "configktr/userkes.dbf"), before);
}

}  // namespace
}  // namespace rvde
