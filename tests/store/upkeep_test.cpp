/*
 * Runs backup, the corruption check and the orphan check on a workstation's files, then looks at
 * what became of the files and at what the user was shown. Tests first add rows or spoil files,
 * closing the session's tables where the files must be free, and then call the job through the
 * session. Tables opened through desk.files() stand for another user: one held exclusively cannot
 * be backed up, and a header locked there is not removed.
 */
#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "schema/kxdlr.h"
#include "schema/order_layouts.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/settings.h"
#include "store/backup.h"
#include "store/checks.h"
#include "store/table_files.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Upkeep : public testing::Test {
 protected:
  void addRow(const TableDefinition& definition,
              std::initializer_list<std::pair<TextField, std::string>> values) {
    Row row = session.table(definition).append();
    for (const auto& [field, text] : values) row.set(field, text);
  }
  int rowsOf(const TableDefinition& definition) { return session.open(definition).rows().count(); }

  Workstation desk;
  Session& session = desk.session;
  const fs::path data = session.gdatadir();
  const fs::path copies = desk.files().root() / "KtrBak";
};

TEST_F(Upkeep, BackupTakesThePlainFilesAndTheLocalConfiguration) {
  // Left out for the blank and brackets in the name, for a length of 20 characters, for the
  // leading dot and for lying in a subfolder. At 19 characters, nineteen_letter.txt is still
  // copied.
  const char* leftOut[] = {"kxwom (2).dbf", "twenty_letters_x.txt", ".hidden", "Sub/kxwom.txt"};
  makeFolder(data / "Sub");
  for (const char* name : leftOut) writeFile(data / name, "x");
  writeFile(data / "nineteen_letter.txt", "new");
  writeFile(makeFolder(copies) / "NINETEEN_LETTER.TXT", "old");
  writeFile(copies / "gone.dbf", "old");

  ASSERT_TRUE(backup(session));

  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Backup Complete"));
  EXPECT_THAT(desk.prompts.progressSteps, Contains("Backing up current data...  ( kxwom (2).dbf )"));
  for (const char* name : leftOut) EXPECT_FALSE(fileExists(copies / name)) << name;
  EXPECT_EQ(readFile(copies / "NINETEEN_LETTER.TXT"), "new");
  EXPECT_TRUE(fileExists(copies / "gone.dbf"));
  EXPECT_TRUE(fileExists(copies / "configktr/userkes.dbf"));
  EXPECT_EQ(fileDate(copies / "kxdlr.dbf"), fileDate(data / "kxdlr.dbf"));
  Table::open(copies / "kxdlr").verify();
}

TEST_F(Upkeep, BackupTriesEveryFileAndNamesThoseThatFailed) {
  session.data().closeAll();
  const Table held = desk.files().open(kxqtm::table, {.exclusive = true});
  // A folder standing where the index copy belongs makes that copy fail. The message names
  // kxdlr.dbf for it, and kxwom.dbf is copied all the same.
  makeFolder(copies / "kxdlr.cdx");

  EXPECT_FALSE(backup(session, Manner::Silent));

  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Backup Incomplete"));
  EXPECT_THAT(desk.prompts.messages[0].text, AllOf(HasSubstr("kxdlr.dbf"), HasSubstr("kxqtm.dbf")));
  EXPECT_TRUE(fileExists(copies / "kxwom.dbf"));
}

TEST_F(Upkeep, BackupOfADataDirectoryThatCannotBeReadIsNoBackup) {
  session.data().closeAll();
  std::filesystem::rename(data, data.parent_path() / "Away");
  EXPECT_FALSE(backup(session));
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Backup Incomplete"));
}

TEST_F(Upkeep, FailedCopyLeavesTheOlderSetWhole) {
  writeFile(makeFolder(copies) / "kxdlr.cdx", "old");
  // The first file could be copied, but the second does not exist. The old index has to survive
  // with no half-made file beside it, so one failure holds back the whole group.
  EXPECT_THROW(copyTogether({data / "kxdlr.cdx", data / "kxdlr.lost"}, copies), FileError);
  EXPECT_THAT(filesIn(copies), ElementsAre(copies / "kxdlr.cdx"));
  EXPECT_EQ(readFile(copies / "kxdlr.cdx"), "old");
}

TEST_F(Upkeep, DamagedTablesAreOfferedToTheRepairTool) {
  session.data().closeAll();
  session.settings().set("grepairtool", "mend");
  writeFile(data / "kxclr.dbf", "no table");
  eraseFile(data / "rvdeini.fpt");
  writeFile(makeFolder(data / "EDT/HOLD") / "hrwom.dbf", "no table");
  const Table held = desk.files().open(kxqtm::table, {.exclusive = true});

  // Answers are used in the order of the titles, so only rvdeini.dbf, whose memo file is gone,
  // reaches the tool; kxqtm, merely held, brings no question. The call is recorded but mends
  // nothing, which leaves three damaged tables for the silent check below.
  desk.prompts.answers = {Answer::No, Answer::Yes, Answer::No};
  checkforcorruption(session);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("kxclr.dbf", "rvdeini.dbf", "hrwom.dbf"));
  ASSERT_EQ(desk.programs.calls.size(), 1u);
  EXPECT_EQ(desk.programs.calls[0].program, desk.files().folder() / "mend");
  EXPECT_THAT(desk.programs.calls[0].arguments,
              ElementsAre((data / "rvdeini.dbf").string(), "true", "5", "dbfreplog.txt", "1"));

  desk.prompts.messages.clear();
  desk.programs.problem = "It is not there.";
  checkforcorruption(session, Manner::Silent);
  ASSERT_EQ(desk.prompts.messages.size(), 3u);
  EXPECT_THAT(desk.prompts.messages[2].text, HasSubstr("It is not there."));
}

TEST_F(Upkeep, OrphansGoButSubUnitsOnlyAtTheNextRun) {
  addRow(kxqtm::table, {{fwkorderno, "1"}, {fdealerno, "DEMO"}});
  addRow(kxqac::table, {{fwkorderno, "1"}});
  addRow(kxqtm::table, {{fwkorderno, "2"}, {fdealerno, "DEMO"}});
  addRow(kxqtm::table, {{fwkorderno, "21"}});
  addRow(kxqtt::table, {{fwkorderno, "21"}, {fserialno, "7"}});
  addRow(kxqtw::table, {{fwkorderno, "21"}, {fserialno2, "7"}});
  addRow(kxwot::table, {{fwkorderno, "1"}, {fserialno, "8"}});
  for (int i = 0; i < 12; ++i) addRow(kxwac::table, {{fwkorderno, "9"}});

  const OrphanCounts first = checkfororphans(session);
  // Quote 2 has no rows, and those of 21 are not taken for its own although that number begins
  // with 2. Quote 21 has a line but names no dealer.
  EXPECT_EQ(first.emptyHeaders, 2);
  // Twelve accessories of order 9, the order line of 1, which has a quote header but no order
  // header, and the line of quote 21, whose header went: 12 + 1 + 1 = 14.
  EXPECT_EQ(first.orphans, 14);
  EXPECT_THAT(desk.prompts.notices, AllOf(Contains("Scanning Orphans - WAC - Found: 12"),
                                          Contains("Scanning for empty Quotes & Orders - Found 2")));
  // The sub unit of quote 21 outlasts the first run and goes in the second, once its line is gone.
  EXPECT_EQ(rowsOf(kxqtw::table), 1);

  desk.prompts.notices.clear();
  EXPECT_EQ(checkfororphans(session, Manner::Silent).orphans, 1);
  EXPECT_THAT(desk.prompts.notices, IsEmpty());
  EXPECT_EQ(rowsOf(kxqtm::table), 1);
  EXPECT_EQ(rowsOf(kxqac::table), 1);
}

TEST_F(Upkeep, HeaderThatSomeoneIsStillFillingInStays) {
  addRow(kxwom::table, {{fwkorderno, "1"}, {fdealerno, "DEMO"}});
  Table other = desk.files().open(kxwom::table);
  Row header = other.rows().first().value();
  // Without the lock this header would count as empty, since it has no lines. The lock is held
  // through the other table, which therefore has to stay open during the check.
  ASSERT_TRUE(other.lock(header));
  EXPECT_EQ(checkfororphans(session).emptyHeaders, 0);
}

// Removing marks the rows deleted and keeps no copy; a header that another workstation holds locked is one
// whose order is still being entered there, and stays.
TEST_F(Upkeep, OrphansAreMarkedDeletedButALockedHeaderStaysAndNoCopyIsKept) {
  addRow(kxwom::table, {{fwkorderno, "1"}, {fdealerno, "DEMO"}});
  addRow(kxwac::table, {{fwkorderno, "9"}});
  Table other = desk.files().open(kxwom::table);
  Row header = other.rows().first().value();
  ASSERT_TRUE(other.lock(header));
  // Listed before the check, so that a folder made for copies of the removed rows would show as a
  // difference.
  const std::vector<fs::path> folders = foldersIn(data);

  const OrphanCounts counts = checkfororphans(session);
  EXPECT_EQ(counts.emptyHeaders, 0);
  EXPECT_EQ(counts.orphans, 1);
  EXPECT_EQ(rowsOf(kxwom::table), 1);
  EXPECT_EQ(rowsOf(kxwac::table), 0);
  EXPECT_EQ(foldersIn(data), folders);
}

}  // namespace
}  // namespace rvde
