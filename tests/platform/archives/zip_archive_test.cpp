#include "platform/archives/zip_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// An archive as another program makes it, from make_zip.py's options and pairs of names and texts.
fs::path madeArchive(const fs::path& archive, std::vector<std::string> words) {
  words.insert(words.begin(),
               {(sourceFolder() / "tests/support/readers/make_zip.py").string(), archive.string()});
  const StartResult made = SystemPrograms().run({"/usr/bin/python3", words});
  if (!made) throw std::runtime_error(made.problem);
  return archive;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

/// Bytes in all the files below the folder, which may be missing.
std::uintmax_t bytesBelow(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  if (!fs::exists(folder)) return bytes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

struct Unzipping : ::testing::Test {
  ScratchFolder scratch;
  const fs::path into = scratch / "into";
  const fs::path outside = scratch / "outside";

  void SetUp() override {
    fs::create_directories(into);
    fs::create_directories(outside);
  }
};

TEST_F(Unzipping, AnEntryIsNeverWrittenThroughALinkAtItsNameOrAtItsFolders) {
  writeFile(outside / "prices.txt", "the plant's own");
  fs::create_symlink(outside / "prices.txt", into / "prices.txt");
  fs::create_symlink(outside, into / "orders");
  const fs::path archive = madeArchive(scratch / "sent.zip", {"prices.txt", "sent", "orders/b.txt", "BB"});

  // The entry takes the name in place of the link, and the link's target stays as it was.
  EXPECT_FALSE(extractZip(archive, into, {.respectPaths = true}));
  EXPECT_EQ(readFile(outside / "prices.txt"), "the plant's own");
  EXPECT_FALSE(fs::is_symlink(into / "prices.txt"));
  EXPECT_EQ(readFile(into / "prices.txt"), "sent");
  // The folder's link is refused, not followed.
  EXPECT_THAT(namesIn(outside), ElementsAre("prices.txt"));

  // A real folder of the name, made by an earlier unpacking, is written into; a file is replaced.
  fs::remove(into / "orders");
  ASSERT_TRUE(extractZip(archive, into, {.respectPaths = true}));
  ASSERT_TRUE(extractZip(archive, into, {.respectPaths = true}));
  EXPECT_EQ(readFile(into / "orders" / "b.txt"), "BB");
  EXPECT_THAT(namesIn(into / "orders"), ElementsAre("b.txt"));
}

TEST_F(Unzipping, AnArchiveThatUnpacksPastItsBoundsIsGivenUpNamingIt) {
  struct Case {
    std::string name;
    std::vector<std::string> made;
    Extraction how;
  };
  const std::vector<Case> cases{
      {"of a megabyte, holding 600 MB", {"--zeros=600000000", "bomb.txt", "x"}, {}},
      {"with too many entries", {"a.txt", "A", "b.txt", "B", "c.txt", "C"}, {.mostEntries = 2}},
      {"too big for its bound", {"--zeros=2000000", "a.txt", "x"}, {.mostBytes = 1'000'000}},
      {"that claims less than it holds",
       {"--zeros=3000000", "--claim=10", "a.txt", "x"},
       {.mostBytes = 1'000'000}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const fs::path archive = madeArchive(scratch / "sent.zip", test.made);
    try {
      (void)extractZip(archive, into, test.how);
      ADD_FAILURE() << "unpacked whole";
    } catch (const ArchiveError& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(archive.string()));
    }
    EXPECT_LE(bytesBelow(into), std::min<std::uint64_t>(test.how.mostBytes, 1'000'000));
    fs::remove_all(into);
  }
}

}  // namespace
}  // namespace rvde
