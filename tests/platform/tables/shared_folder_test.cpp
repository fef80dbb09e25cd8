// A table in a folder that every user of the workstation may write in: another user may plant a link at any
// name there, aimed at a file of this user's. Writing a table anew must never write through one.

#include <sys/stat.h>

#include <functional>

#include "platform/os/files.h"
#include "platform/tables/fixtures.h"
#include "platform/tables/storage/journal_file.h"
#include "support/another_user.h"

namespace rvde::fixtures {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPhrase = "gcredentialkeyphrase = \"BAY WINDOW\"\n";

mode_t modeOf(const fs::path& file) {
  struct stat status {};
  lstat(file.c_str(), &status);
  return status.st_mode;
}

/// A table of three lines in a shared folder, its files open to every workstation's writes, and a file of
/// this user's where no one else may go.
struct SharedFolder {
  SharedFolder() {
    openToEveryone(shared.path());
    {
      Table table = Table::create(shared / "lines", lineLayout(), kTags);
      for (const char* line : {"3a", "1b", "2c"}) addLine(table, {line, 1}, line + 1).set(fnotes, line);
      table.row(3).remove();
    }
    for (const char* extension : {".dbf", ".fpt", ".cdx"}) chmod(file(extension).c_str(), 0666);
    writePrivateFile(phrase, kPhrase);
  }

  fs::path file(std::string_view extension, std::string_view stem = "lines") const {
    return shared / (std::string(stem) + std::string(extension));
  }

  void expectPhraseUntouched() const {
    EXPECT_EQ(readFile(phrase), kPhrase);
    EXPECT_EQ(modeOf(phrase) & 07777, 0600u);
  }

  /// Each of the table's files a plain file; one that replaced another as writable by the other workstations
  /// as that was.
  void expectPlainFiles(std::string_view stem) const {
    for (const char* extension : {".dbf", ".fpt", ".cdx"}) {
      EXPECT_TRUE(S_ISREG(modeOf(file(extension, stem)))) << extension;
      if (stem == "lines") {
        EXPECT_EQ(modeOf(file(extension, stem)) & 07777, 0666u) << extension;
      }
    }
  }

  ScratchFolder shared;
  ScratchFolder own;
  fs::path phrase = own / "rvde-key";
};

TEST(SharedFolder, ATableWrittenAnewWritesThroughNoLinkPlantedBesideIt) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  struct Rewrite {
    std::string name;
    std::string stem;
    std::function<void(const fs::path&)> run;
  };
  const std::vector<Rewrite> rewrites{
      {"pack", "lines", [](const fs::path& table) { Table::open(table, {.exclusive = true}).pack(); }},
      {"reindex", "lines", [](const fs::path& table) { Table::open(table, {.exclusive = true}).reindex(); }},
      {"widening", "lines",
       [](const fs::path& table) { Table::open(table, {.exclusive = true}).retypeField(fname.resized(80)); }},
      {"backup", "backup",
       [](const fs::path& table) {
         Table backup = Table::create(table.parent_path() / "backup", lineLayout(), kTags);
         addLine(backup, "1", "b").set(fnotes, "1b");
       }},
  };
  for (const Rewrite& rewrite : rewrites) {
    for (const char* extension : {".dbf", ".fpt", ".cdx"}) {
      SCOPED_TRACE(rewrite.name + ", a link at " + rewrite.stem + extension + ".new");
      const SharedFolder folder;
      const fs::path planted = folder.file(std::string(extension) + ".new", rewrite.stem);
      ASSERT_TRUE(plantLink(planted, folder.phrase));

      rewrite.run(folder.shared / "lines.dbf");

      folder.expectPhraseUntouched();
      folder.expectPlainFiles(rewrite.stem);
      const Table table = Table::open(folder.file(".dbf", rewrite.stem));
      table.verify();
      EXPECT_EQ(table.find(kByOrder, "1")->value(fnotes), Value("1b"));
    }
  }
}

// A transaction marks its tables with its journal's number before it makes the journal, and every user may
// read that number in their headers: another user may put a link at the journal's name meanwhile.
TEST(SharedFolder, AJournalIsWrittenThroughNoLinkPlantedAtItsName) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  const SharedFolder folder;
  constexpr std::uint32_t kNumber = 0x5EED;
  const fs::path journal = storage::journalPathOf(folder.shared.path(), kNumber);
  ASSERT_TRUE(plantLink(journal, folder.phrase));

  const std::vector<storage::JournalPart> parts{
      {.table = "lines.dbf", .rowCount = 3, .stamp = 7, .rows = {{.number = 1, .after = "row one"}}}};
  storage::JournalFile writer(folder.shared.path(), kNumber);
  writer.write(parts);

  folder.expectPhraseUntouched();
  EXPECT_TRUE(S_ISREG(modeOf(journal)));
  EXPECT_TRUE(storage::isJournalHeld(journal));
  const std::optional<std::vector<storage::JournalPart>> read = storage::readJournal(journal);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1U);
  EXPECT_EQ(read->front().rows.front().after, "row one");
  writer.remove();
}

// The shared folder lets every user remove and rename what is in it, so another user may put a link in place
// of one of the table's own files, aimed at the same file of a table of this user's that no one else may
// reach. Working in the shared table must never write into that one.
TEST(SharedFolder, ATableIsWrittenThroughNoLinkInPlaceOfItsOwnFiles) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  for (const char* extension : {".dbf", ".fpt", ".cdx"}) {
    SCOPED_TRACE(std::string("a link at lines") + extension);
    const SharedFolder folder;
    {
      Table mine = Table::create(folder.own / "mine", lineLayout(), kTags);
      addLine(mine, "5", "e").set(fnotes, "5e");
    }
    const fs::path private_ = folder.own / (std::string("mine") + extension);
    chmod(private_.c_str(), 0600);
    const std::string before = readFile(private_);
    ASSERT_TRUE(plantLink(folder.file(extension), private_));

    try {
      Table table = Table::open(folder.file(".dbf"));
      addLine(table, "7", "g").set(fnotes, std::string(600, 'g'));
      table.row(1).remove();
    } catch (const TableError&) {
      // Refusing the table is as good: nothing of this user's is touched.
    }

    EXPECT_TRUE(readFile(private_) == before) << "written through the link into " << private_;
    EXPECT_EQ(modeOf(private_) & 07777, 0600u);
  }
}

}  // namespace
}  // namespace rvde::fixtures
