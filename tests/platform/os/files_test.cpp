#include "platform/os/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/ini_file.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AreFoundInAnyLetterCase) {
  const ScratchFolder folder;
  const std::string bytes = std::string(200'000, '\0') + "\r\n\xFF";
  writeFile(makeFolder(folder / "Logs") / "rvde.log", "old");
  writeFile(folder / "LOGS/RVDE.LOG", bytes);
  appendToFile(folder / "logs/Rvde.log", "more");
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
  copyFile(folder / "b", folder / "B");
  EXPECT_THROW(copyFile(folder.path(), folder / "b"), FileError);
  EXPECT_THROW(copyFile(folder / "a", folder / "none/b"), FileError);
  EXPECT_EQ(readFile(folder / "b"), "new");
  EXPECT_EQ(fileDate(folder / "b"), fileDate(folder / "a"));
  EXPECT_THAT(filesIn(folder.path()), ElementsAre(folder / "a", folder / "b"));
}

TEST(IniFile, ReadsWhatPeopleWrite) {
  const IniFile settings = IniFile::parse(
      "\xEF\xBB\xBF; Comment = 1\r\n[Accounts]\r\n\tDealers = A 1 ,, B\r\n# more\r\n\r\nCode=a;b#c=d\n"
      "Name = Caf\xC3\xA9\nOld = Caf\xE9\nPadded = \" x \"\nEmpty =\nPort = 21\nPort = 25\nSecure = Yes");
  EXPECT_THAT(settings.list("DEALERS"), ElementsAre("A 1", "B"));
  EXPECT_THAT(settings.list("Empty"), ElementsAre());
  EXPECT_EQ(settings.text("code"), "a;b#c=d");
  EXPECT_EQ(settings.text("Name") + settings.text("Old") + settings.text("Padded"),
            "Caf\xE9"
            "Caf\xE9 x ");
  EXPECT_EQ(settings.text("Empty", "preset"), "");
  EXPECT_EQ(settings.text("Comment", "preset"), "preset");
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
