/*
 * Checks the file helpers on real files in scratch folders, and the ini reader on text from memory
 * and from disk. Files are written under one spelling and looked up under another, so letter case
 * must not matter. The private file test needs two processes: a child under another user id
 * watches the folder while the parent writes, and its exit status carries the result back.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/os/ini_file.h"
#include "support/child_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AreFoundInAnyLetterCase) {
  const ScratchFolder folder;
  // A reader that stops at a zero byte, changes line ends or decodes the text would not give these
  // bytes back.
  const std::string bytes = std::string(200'000, '\0') + "\r\n\xFF";
  writeFile(makeFolder(folder / "Logs") / "rvde.log", "old");
  writeFile(folder / "LOGS/RVDE.LOG", bytes);
  appendToFile(folder / "logs/Rvde.log", "more");
  // Appending nothing still makes the file, while the folder old.log on the next line matches the
  // pattern and must stay out of the list.
  appendToFile(folder / "logs/Z.LOG", "");
  makeFolder(folder / "logs/old.log");

  EXPECT_EQ(readFile(folder / "logs/rvde.LOG"), bytes + "more");
  EXPECT_THAT(filesIn(folder / "logs", "*.Log"),
              ElementsAre(folder / "Logs/rvde.log", folder / "Logs/Z.LOG"));
  eraseFile(folder / "logs/z.log");
  eraseFile(folder / "logs/z.log");
  EXPECT_THAT(filesIn(folder / "logs"), ElementsAre(folder / "Logs/rvde.log"));
  EXPECT_THAT([&] { readFile(folder / "none.txt"); }, ThrowsMessage<FileError>(HasSubstr("none.txt")));
}

TEST(Files, ACopyKeepsTheDateAndAFailedOneKeepsTheOldFile) {
  const ScratchFolder folder;
  writeFile(folder / "a", "new");
  const auto written = fs::last_write_time(folder / "a") - std::chrono::hours(1000);
  fs::last_write_time(folder / "a", written);

  copyFile(folder / "A", folder / "b");
  EXPECT_EQ(fs::last_write_time(folder / "b"), written);
  // Both names mean one file, so a copy that emptied its target first would lose the text; "new"
  // must still be there below.
  copyFile(folder / "b", folder / "B");
  EXPECT_THROW(copyFile(folder.path(), folder / "b"), FileError);
  EXPECT_THROW(copyFile(folder / "a", folder / "none/b"), FileError);
  EXPECT_EQ(readFile(folder / "b"), "new");
  EXPECT_EQ(fileDate(folder / "b"), fileDate(folder / "a"));
  EXPECT_THAT(filesIn(folder.path()), ElementsAre(folder / "a", folder / "b"));
}

/// Watches the folder as another user for `seconds`, opening each file the moment it appears there; answers
/// how many it could open to read.
pid_t startPrying(const std::filesystem::path& folder, double seconds, uid_t stranger) {
  return startProcess([=] {
    // The group goes first: once root's user id is given up, the process may no longer change its
    // group.
    if (setgid(stranger) != 0 || setuid(stranger) != 0) return false;
    // Without blocking, read answers -1 when nothing has happened, so the inner loop is skipped
    // and the end time is checked again.
    const int watch = inotify_init1(IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) return false;
    const int inside = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int opened = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    alignas(inotify_event) char events[4096];
    while (std::chrono::steady_clock::now() < end) {
      const ssize_t size = read(watch, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const int file = event->len > 0 ? openat(inside, event->name, O_RDONLY) : -1;
        if (file >= 0) ++opened, close(file);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    std::fprintf(stderr, "opened %d new files\n", opened);
    return opened == 0;
  });
}

// Another process that opens the file while it is still new would read what is written into it after.
TEST(Files, APrivateFileIsNeverOpenToAnotherUserWhileItIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can watch a folder as another user";
  constexpr uid_t kStranger = 65534;
  const ScratchFolder folder;
  // A folder that everyone may look into, as a shared drive is, under the usual umask.
  std::filesystem::permissions(folder.path(), std::filesystem::perms(0777));
  // Under 022 a plainly created file is 0644, so one narrowed only after its creation could be
  // opened by the stranger.
  const mode_t kept = umask(022);
  // The watch outlasts the writing: 0.3 seconds to get ready and 2 of writes end before its 2.5
  // are over.
  const pid_t stranger = startPrying(folder.path(), 2.5, kStranger);
  usleep(300 * 1000);
  int writes = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    writePrivateFile(folder / "site", "gcredentialkeyphrase = \"BAY WINDOW\"\n");
    ++writes;
  }
  umask(kept);
  EXPECT_EQ(statusOf(stranger), 0) << "in " << writes << " writes";
  struct stat status {};
  ASSERT_EQ(stat((folder / "site").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(IniFile, ReadsWhatPeopleWrite) {
  const IniFile settings = IniFile::parse(
      "\xEF\xBB\xBF; Comment = 1\r\n[Accounts]\r\n\tDealers = A 1 ,, B\r\n# more\r\n\r\nCode=a;b#c=d\n"
      "Name = Caf\xC3\xA9\nOld = Caf\xE9\nPadded = \" x \"\nEmpty =\nPort = 21\nPort = 25\nSecure = Yes");
  EXPECT_THAT(settings.list("DEALERS"), ElementsAre("A 1", "B"));
  EXPECT_THAT(settings.list("Empty"), ElementsAre());
  EXPECT_EQ(settings.text("code"), "a;b#c=d");
  // Name in UTF-8 and Old in one byte both give \xE9, and the quotes keep Padded's spaces. The
  // expected text is split because the C after \xE9 would be read as another hex digit.
  EXPECT_EQ(settings.text("Name") + settings.text("Old") + settings.text("Padded"),
            "Caf\xE9"
            "Caf\xE9 x ");
  EXPECT_EQ(settings.text("Empty", "preset"), "");
  EXPECT_EQ(settings.text("Comment", "preset"), "preset");
  // Of two lines with one key the last counts.
  EXPECT_EQ(settings.number("Port"), Decimal(25));
  EXPECT_EQ(settings.yesOrNo("Secure"), true);
  EXPECT_THROW(settings.number("Code"), FileError);
  EXPECT_THAT(
      [] { IniFile::parse("a = 1\nsecret", "rvde.ini"); },
      ThrowsMessage<FileError>(testing::AllOf(HasSubstr("line 2"), testing::Not(HasSubstr("secret")))));
}

TEST(IniFile, StoresAValueInItsOwnLineAndLeavesTheOthers) {
  const ScratchFolder folder;
  const fs::path file = folder / "rvde.ini";
  writeFile(file, "; Code = old\r\n[Codes]\r\ncode = 1\r\nCODE = 2\r\nOther = x");
  IniFile settings = IniFile::read(file);
  // Replaces CODE = 2, the line that reading would use, and leaves the earlier code = 1 and the
  // commented one. The value has = signs of its own, so only the first = in a line may part key
  // from value.
  settings.store("Code", "$argon2id$v=19$m=8,t=1,p=1$c2FsdA$aGFzaA");
  settings.store("Added", "y");
  EXPECT_EQ(readFile(file),
            "; Code = old\r\n[Codes]\r\ncode = 1\r\nCode = $argon2id$v=19$m=8,t=1,p=1$c2FsdA$aGFzaA\r\n"
            "Other = x\nAdded = y\n");
  EXPECT_EQ(IniFile::read(file).text("code"), settings.text("CODE"));
  EXPECT_EQ(IniFile::read(file).text("added"), "y");

  IniFile inMemory;
  inMemory.store("code", "3");
  EXPECT_EQ(inMemory.text("code"), "3");
}

}  // namespace
}  // namespace rvde
