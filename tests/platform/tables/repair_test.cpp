// A table whose files were damaged by a crash, a full disk or a bad sector is mended in place; readers that
// share no code with ours read it afterwards.

#include <fmt/core.h>

#include <cstdio>
#include <functional>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/fixtures.h"
#include "platform/tables/storage/byte_order.h"
#include "platform/tables/storage/columns.h"
#include "platform/tables/table_repair.h"
#include "support/another_user.h"

namespace rvde::fixtures {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Rows A1 to A6 are the starting state of each test, and the counts expected after a repair are
// derived from it.
constexpr int kRows = 6;

// The marks of a header whose write was cut off: by a table's own commit, and by a transaction's journal.
constexpr char kWriteMark = 1;
constexpr char kJournalMark = 3;

std::string outputOf(const std::string& command) {
  std::string output;
  FILE* const program = popen(command.c_str(), "r");
  for (int c = 0; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(program), 0) << command;
  return output;
}

// The count must not exceed the file's size; the unsigned subtraction would wrap and leave the
// file whole.
void cutBy(const fs::path& file, size_t bytes) {
  const std::string whole = readFile(file);
  writeFile(file, whole.substr(0, whole.size() - bytes));
}

// Overwrites in place, so the file keeps its length and only its content is damaged.
void zero(const fs::path& file, size_t at, size_t bytes) {
  std::string whole = readFile(file);
  whole.replace(at, bytes, bytes, '\0');
  writeFile(file, whole);
}

class Repair : public testing::Test {
 protected:
  // The table is closed when the constructor ends, so a test damages finished files that nobody
  // holds open.
  Repair() {
    Table table = Table::create(table_, lineLayout(), kTags);
    for (int i = 1; i <= kRows; ++i) {
      Row line = addLine(table, fmt::format("A{}", i), fmt::format("line {}", 7 - i));
      line.set(fnotes, fmt::format("note {}", i));
    }
  }

  fs::path file(std::string_view extension) const { return fs::path(table_).replace_extension(extension); }
  std::string rowBytes() const { return readFile(file(".dbf")); }

  /// The memo block that the row's notes start in, as the row's bytes give it.
  size_t memoStartOf(int row) const {
    // Works on the raw bytes and not through Table, so it needs no sound table. Bytes 8 and 9 hold
    // the header's length; rows of equal length follow it, and the field's first four bytes name
    // the block. Rows count from 1.
    const std::string bytes = rowBytes();
    const Layout::Columns& columns = lineLayout().columns();
    const size_t headerLength = storage::readLittle<std::uint16_t>(&bytes[8]);
    const size_t start = headerLength + (row - 1) * columns.rowLength() + columns.find(fnotes)->offset;
    return storage::readLittle<std::uint32_t>(&bytes[start]);
  }

  // A new copies folder serves each test, and the known tags let a lost index be built again. With
  // mend false, the repair may look but not write.
  RepairReport repair(int rowsAtRisk = 5, bool mend = true) {
    return repairTable(
        table_, {.copiesFolder = copies_.path(), .mend = mend, .rowsAtRisk = rowsAtRisk, .knownTags = kTags});
  }

  /// What dbfread finds, and how many entries index_dump lists in each tag.
  void expectOtherReadersFind(int rows) const {
    const std::string count = outputOf(fmt::format(
        "/usr/bin/python3 -c \"import sys, dbfread; print(len(list(dbfread.DBF(sys.argv[1]))))\" '{}'",
        file(".dbf").string()));
    EXPECT_EQ(count, fmt::format("{}\n", rows));
    // These two tags have no filter and admit repeated keys, so their entries must equal the rows
    // in number.
    for (const Tag& tag : {kByOrder, kByName}) {
      const std::string entries =
          outputOf(fmt::format("index_dump --type=char --tag={} '{}'", tag.name, file(".cdx").string()));
      EXPECT_EQ(std::ssize(words(entries, "\n")), rows) << tag.name;
    }
  }

  ScratchFolder folder_;
  ScratchFolder copies_;
  // Built from folder_, which therefore has to be declared before it.
  fs::path table_ = folder_ / "lines.dbf";
};

TEST_F(Repair, RebuildsALostOrDamagedIndex) {
  const std::string cutInHalf = "cut in half";
  const std::map<std::string, std::function<void(const fs::path&)>> damage{
      {"removed", [](const fs::path& index) { fs::remove(index); }},
      {cutInHalf, [](const fs::path& index) { cutBy(index, readFile(index).size() / 2); }},
      {"a tree's page zeroed", [](const fs::path& index) { zero(index, readFile(index).size() - 512, 512); }},
      {"a tag's header zeroed", [](const fs::path& index) { zero(index, 2048, 512); }},
  };
  const std::string asMade = readFile(file(".cdx"));
  for (const auto& [what, harm] : damage) {
    // Each kind of damage starts from the index as it was made, not from the one rebuilt in the
    // round before.
    writeFile(file(".cdx"), asMade);
    harm(file(".cdx"));
    const std::string found = what == "removed" ? "" : readFile(file(".cdx"));
    // Opening and verifying stand together because some damage shows at once and some only when
    // the trees are walked.
    EXPECT_THROW(Table::open(table_).verify(), TableError) << what;

    const RepairReport report = repair();
    EXPECT_TRUE(report.isWhole()) << what << ": " << report.problem;
    EXPECT_THAT(report.done, Contains(HasSubstr("rebuilt the tags FORDER, FNAME"))) << what;
    EXPECT_THAT(report.dropped, IsEmpty());
    const Table table = Table::open(table_);
    // The order by name is the reverse of the row order, so this proves a real sort of the rebuilt
    // tag.
    EXPECT_EQ(namesOf(table.rows(kByName)), "line 1line 2line 3line 4line 5line 6") << what;
    EXPECT_EQ(table.find(kByOrder, "A2")->value(fnotes), Value("note 2")) << what;
    // The copy must hold the damaged file as it was found. A file that was removed leaves nothing
    // to copy.
    if (!found.empty()) {
      EXPECT_EQ(readFile(copies_ / "lines.cdx"), found) << what;
    }
  }
  expectOtherReadersFind(kRows);
}

TEST_F(Repair, CutsATableBackToItsLastWholeRowAndEmptiesAMemoThatRunsPastTheEnd) {
  // Memo blocks are 64 bytes long. A memo's length stands in bytes 4 to 7, highest byte first, so
  // \x7F at byte 4 claims about two billion bytes, far past the end of the file.
  const size_t flipped = memoStartOf(2) * 64 + 4;
  std::string memos = readFile(file(".fpt"));
  memos[flipped] = '\x7F';
  writeFile(file(".fpt"), memos);
  const std::string rows = rowBytes();
  // Takes off the end mark and 100 bytes of row 6, which leaves five whole rows.
  cutBy(file(".dbf"), 1 + 100);

  const RepairReport report = repair();

  EXPECT_TRUE(report.isWhole()) << report.problem;
  EXPECT_THAT(report.dropped, Contains(HasSubstr("row 6, cut off after")));
  EXPECT_THAT(report.done, Contains("emptied the memo of row 2, field fnotes"));
  const Table table = Table::open(table_);
  EXPECT_EQ(table.rowCount(), kRows - 1);
  EXPECT_EQ(table.find(kByOrder, "A2")->value(fnotes), Value(""));
  EXPECT_EQ(table.find(kByOrder, "A3")->value(fnotes), Value("note 3"));
  // Both copies show the files with their damage, the memo file included, though the repair
  // changed both originals.
  EXPECT_EQ(readFile(copies_ / "lines.dbf"), rows.substr(0, rows.size() - 101));
  EXPECT_EQ(readFile(copies_ / "lines.fpt"), memos);
  expectOtherReadersFind(kRows - 1);
}

TEST_F(Repair, MendsAMemoFileThatWasCutOrLost) {
  // Two blocks of 64 bytes and ten bytes more. A note such as "note 4" needs 8 + 6 bytes of its
  // block, so losing ten at the end of one does not harm its text.
  cutBy(file(".fpt"), 64 * 2 + 10);
  RepairReport report = repair();
  EXPECT_TRUE(report.isWhole()) << report.problem;
  EXPECT_THAT(report.done, Contains(HasSubstr("set the next free block of the memo file")));
  EXPECT_THAT(report.done, Contains("emptied the memo of row 6, field fnotes"));
  EXPECT_EQ(Table::open(table_).find(kByOrder, "A4")->value(fnotes), Value("note 4"));

  // A memo written after the repair takes blocks of its own.
  Table::open(table_).find(kByOrder, "A1")->set(fnotes, "a longer note than any before");
  // If the next free block had been left wrong, the longer note could have been written over
  // another row's memo.
  EXPECT_EQ(Table::open(table_).find(kByOrder, "A3")->value(fnotes), Value("note 3"));

  // With the whole memo file gone the rows survive, but their notes read as empty, since the texts
  // cannot be had back.
  fs::remove(file(".fpt"));
  report = repair();
  EXPECT_TRUE(report.isWhole()) << report.problem;
  EXPECT_THAT(report.done, Contains("made a new, empty memo file lines.fpt"));
  const Table table = Table::open(table_);
  EXPECT_EQ(table.rowCount(), kRows);
  EXPECT_EQ(table.find(kByOrder, "A3")->value(fnotes), Value(""));
  table.verify();
}

TEST_F(Repair, DropsAtMostTheDamagedRowsAtRiskAndOtherwiseChangesNothing) {
  const std::string rows = rowBytes();
  const size_t rowLength = lineLayout().columns().rowLength();
  // Zeros where the last two rows were, as a disk leaves a file that was growing when the power went.
  zero(file(".dbf"), rows.size() - 1 - 2 * rowLength, 2 * rowLength);
  // Taken after the zeros are written, as the refused repair must leave exactly these bytes.
  const std::string damaged = rowBytes();

  // Two rows are damaged and one may be dropped, so the repair refuses as a whole instead of
  // dropping one.
  RepairReport report = repair(1);
  EXPECT_THAT(report.problem, HasSubstr("more than 1 rows at its end are damaged; nothing was changed"));
  EXPECT_EQ(rowBytes(), damaged);

  report = repair(2);
  EXPECT_TRUE(report.isWhole()) << report.problem;
  // A row begins with a blank or, when deleted, an asterisk. A zero is neither, which is how the
  // damage is recognised.
  EXPECT_THAT(report.dropped, Contains("row 5, damaged in its deletion mark"));
  EXPECT_EQ(Table::open(table_).rowCount(), kRows - 2);
  expectOtherReadersFind(kRows - 2);
}

/// A header that counts more rows than its file holds, marked by a write that was cut off, as a damaged or
/// hostile file may come: its count is bytes 4 to 7, its mark byte 14, and the mark's journal bytes 24 to 27.
void claimRows(const fs::path& table, std::uint32_t count, char mark) {
  std::string bytes = readFile(table);
  storage::writeLittle<std::uint32_t>(&bytes[4], count);
  bytes[14] = mark;
  // A journal number other than zero belongs to the journal's mark alone.
  storage::writeLittle<std::uint32_t>(&bytes[24], mark == kJournalMark ? 0x5EED : 0);
  writeFile(table, bytes);
}

TEST_F(Repair, AHeaderThatCountsRowsItsFileLacksIsMendedToTheRowsItHolds) {
  const std::string asMade = rowBytes();
  struct Case {
    std::uint32_t claimed;
    char mark;
    bool byRepair;
  };
  // The counts run from one row too many to almost two billion. Multiplied by a row's length, the
  // largest no longer fits in 32 bits. With the journal's mark the table must also come right by
  // merely being opened, without a repair.
  const std::vector<Case> cases{
      {7, kWriteMark, true},    {200'000, kWriteMark, true},    {1'819'176'558, kWriteMark, true},
      {7, kJournalMark, true},  {200'000, kJournalMark, true},  {1'819'176'558, kJournalMark, true},
      {7, kJournalMark, false}, {200'000, kJournalMark, false}, {1'819'176'558, kJournalMark, false},
  };
  for (const Case& claim : cases) {
    SCOPED_TRACE(testing::Message() << claim.claimed << " rows, mark " << int{claim.mark}
                                    << (claim.byRepair ? ", repaired" : ", opened"));
    // Starts from the sound file again, since the round before has mended it.
    writeFile(file(".dbf"), asMade);
    claimRows(file(".dbf"), claim.claimed, claim.mark);
    if (claim.byRepair) {
      const RepairReport report = repair();
      EXPECT_TRUE(report.isWhole()) << report.problem;
    } else {
      EXPECT_EQ(Table::open(table_).rowCount(), kRows);
    }
    // The count is brought down to the rows that are there; the file is not stretched to suit the
    // claim.
    EXPECT_EQ(rowBytes().size(), asMade.size());
    const Table table = Table::open(table_);
    EXPECT_EQ(namesOf(table.rows(kByName)), "line 1line 2line 3line 4line 5line 6");
    table.verify();
  }
  expectOtherReadersFind(kRows);
}

TEST_F(Repair, LeavesASoundTableAsItIs) {
  const std::string rows = rowBytes();
  const std::string index = readFile(file(".cdx"));
  const RepairReport report = repair();
  EXPECT_TRUE(report.isWhole());
  EXPECT_THAT(report.found, Contains(HasSubstr("nothing wrong")));
  // Compared byte for byte, so even rewriting the index with equal meaning but another layout
  // would fail.
  EXPECT_EQ(rowBytes(), rows);
  EXPECT_EQ(readFile(file(".cdx")), index);
}

TEST_F(Repair, ChangesNothingWhenItMayOnlyLookOrCannotHaveTheTable) {
  const std::string rows = rowBytes();
  {
    // Held open during the repair, which must then report the table as in use. The block ends
    // before the next check, which needs the table free.
    const Table held = Table::open(table_);
    EXPECT_THAT(repair().problem, HasSubstr("in use"));
  }
  fs::remove(file(".cdx"));
  // The missing index is reported but not made, as mend is false.
  EXPECT_THAT(repair(5, false).found, Contains(HasSubstr("lines.cdx is missing")));
  EXPECT_FALSE(fileExists(file(".cdx")));
  EXPECT_EQ(rowBytes(), rows);
}

TEST_F(Repair, LostTagsThatNoOneKnowsLeaveTheTableOpenableButUnrepaired) {
  fs::remove(file(".cdx"));
  // Without known tags, a missing index leaves nothing to rebuild from, so the repair reports a
  // problem. The rows can still be read in their own order.
  const RepairReport report = repairTable(table_, {});
  EXPECT_THAT(report.problem, HasSubstr("its tags are lost"));
  EXPECT_EQ(Table::open(table_).rows().count(), kRows);

  // Eight bytes are too few for a header. The repair must fail and leave the file as it is, not
  // make an empty table of it.
  writeFile(file(".dbf"), "no table");
  EXPECT_FALSE(repair().isWhole());
  EXPECT_EQ(rowBytes(), "no table");
}

// In a folder that every user may write in, another user may put a link in place of one of the table's files,
// aimed at a file of this user's such as the key phrase; the opening refuses it, and so must the repair.
TEST_F(Repair, FollowsNoLinkInPlaceOfTheTablesFilesAndSaysWhichItRefused) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  openToEveryone(folder_.path());
  const ScratchFolder own;
  const fs::path phrase = own / "rvde-key";
  const std::string shortPhrase = "gcredentialkeyphrase = \"BAY WINDOW\"\n";
  const std::string longPhrase = shortPhrase + std::string(2000, '#') + "\n";
  // Kept so that each planted link can be replaced by the sound file before the next case.
  const std::map<std::string, std::string> asMade{
      {".dbf", readFile(file(".dbf"))}, {".fpt", readFile(file(".fpt"))}, {".cdx", readFile(file(".cdx"))}};
  struct Case {
    std::string extension;
    std::string phrase;
  };
  // The link takes the place of each of the three files in turn, with targets of different sizes,
  // so the refusal may not hang on the target's length.
  for (const Case& planted : std::vector<Case>{
           {".fpt", shortPhrase}, {".fpt", longPhrase}, {".cdx", shortPhrase}, {".dbf", longPhrase}}) {
    SCOPED_TRACE(planted.extension + ", " + std::to_string(planted.phrase.size()) + " bytes");
    // Written anew for each case, so the comparison below has a known content to hold against.
    writePrivateFile(phrase, planted.phrase);
    ASSERT_TRUE(plantLink(file(planted.extension), phrase));

    const RepairReport report = repair();

    EXPECT_EQ(readFile(phrase), planted.phrase);
    EXPECT_THAT(report.problem, HasSubstr("lines" + planted.extension + " is a link"));
    // The copies folder must stay empty too: copying the file as found would have carried the
    // content of the link's target there.
    EXPECT_THAT(filesIn(copies_.path()), IsEmpty());
    // Removing takes away the link and not its target. Writing without this step would go through
    // the link into the key phrase.
    fs::remove(file(planted.extension));
    writeFile(file(planted.extension), asMade.at(planted.extension));
  }
}

}  // namespace
}  // namespace rvde::fixtures
