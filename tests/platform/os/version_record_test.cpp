#include "platform/os/version_record.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "platform/os/files.h"
#include "support/program_files.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using testing::HasSubstr;

/// What binutils' own reader finds in the record, so that the written file is a real program file.
std::string readelfRecord(const std::filesystem::path& file) {
  const std::string command = "readelf --string-dump=" RVDE_VERSION_RECORD_SECTION " '" + file.native() + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  for (char buffer[256]; pipe && fgets(buffer, sizeof buffer, pipe.get());) text += buffer;
  return text;
}

TEST(VersionRecord, IsReadTrimmedFromTheProgramFile) {
  const ScratchFolder folder;
  writeProgramFile(folder / "rvde", " 1.5.90 ");
  EXPECT_THAT(readelfRecord(folder / "rvde"), HasSubstr("1.5.90"));
  EXPECT_EQ(fileVersionOf(folder / "rvde"), "1.5.90");

  // A record is read in its own section only, and ends at its zero byte.
  writeProgramFile(folder / "other", "1.5.90", ".comment");
  EXPECT_EQ(fileVersionOf(folder / "other"), "");
  writeProgramFile(folder / "longer", std::string("1.6.0\0 1.5.200", 14));
  EXPECT_EQ(fileVersionOf(folder / "longer"), "1.6.0");
}

TEST(VersionRecord, IsEmptyWhenTheFileCannotBeRead) {
  const ScratchFolder folder;
  writeFile(folder / "text", "1.5.200\r\n");
  writeFile(folder / "cut", std::string("\x7f"
                                        "ELF\x02\x01\x01",
                                        7) +
                                std::string(100, '\xff'));
  makeFolder(folder / "folder");
  for (const char* name : {"none", "text", "cut", "folder"})
    EXPECT_EQ(fileVersionOf(folder / name), "") << name;
}

}  // namespace
}  // namespace rvde
