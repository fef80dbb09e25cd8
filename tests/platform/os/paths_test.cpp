#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

TEST(Paths, StoredTextBecomesTheRealPath) {
  const ScratchFolder drive;
  const fs::path cafe = drive / "KTR/Data/Caf\xC3\xA9";
  fs::create_directories(cafe);
  const PathResolver paths(drive / "KTR/");

  const std::pair<std::string, fs::path> cases[] = {
      {"C:\\KTR\\DATA\\   ", drive / "KTR/Data"},
      {"\\ktr/data\\CAF\xC9", cafe},
      {"DATA\\New\\Order.TXT", drive / "KTR/Data/New/Order.TXT"},
      {"..\\ZIRUZ", drive / "ZIRUZ"},
      {"\\\\plant\\share", drive / "plant/share"},
      {"m:\\..\\..\\ktr", drive / "KTR"},
      {"C:", drive.path()},
      {textOfPath(drive / "ktr/data"), drive / "KTR/Data"},
      {"   ", ""},
  };
  for (const auto& [stored, real] : cases) EXPECT_EQ(paths.resolve(stored).string(), real.string()) << stored;
  EXPECT_EQ(paths.resolve("caf\xE9", drive / "KTR/Data"), cafe);
  EXPECT_EQ(PathResolver(drive / "KTR", "/mnt/plant").resolve("M:\\EDT"), "/mnt/plant/EDT");
}

TEST(Paths, APathThatCannotBeStoredWholeIsRefused) {
  const PathResolver paths("/srv/KTR");
  EXPECT_EQ(paths.storedText("/srv/KTR/Data", 9), "\\KTR\\Data");
  EXPECT_EQ(paths.storedText("/srv/KTR/Data", 8), std::nullopt);
  EXPECT_EQ(paths.storedText("/srv", 60), "\\");
  EXPECT_EQ(paths.storedText("/srv2/Data", 60), "/srv2/Data");
  EXPECT_EQ(paths.storedText("/srv/\xE7\xAA\x93", 60), std::nullopt);
}

TEST(Paths, CutsAreMadeAtTheLastWholeFolder) {
  const PathResolver paths("/opt/windows");
  EXPECT_EQ(paths.cutAtKtr("/KTR/old/ktr/KTRARCH/Data"), "/KTR/old");
  EXPECT_EQ(paths.cutAtKtr("/srv/KTRARCH"), "/opt");
  EXPECT_EQ(cutAtData("/data/KTR/DATA/Database/"), "/data/KTR");
  EXPECT_EQ(cutAtData("/srv/KTR/tables/"), "/srv/KTR");
}

TEST(Paths, ACutAtTheFirstKtrIsMadeBelowTheDriveRoot) {
  const PathResolver paths("/drive/KTR", "/drive");
  const struct {
    const char* stored;
    const char* expected;
  } cases[] = {
      {"F:\\KTR\\KTR\\DATA\\", "/drive"},
      {"f:\\ktr\\data", "/drive"},
      {"\\Plant\\KTR\\old\\ktr\\Data", "/drive/Plant"},
      {"F:\\KTRARCH\\DATA", "/drive"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(paths.cutAtFirstKtr(paths.resolve(each.stored)), each.expected) << each.stored;
  EXPECT_EQ(paths.cutAtFirstKtr("/KTR/srv/KTR/Data"), "/") << "off the drive, the whole path is searched";
}

TEST(Paths, APlainFileNameCannotLeaveItsFolder) {
  EXPECT_TRUE(isPlainFileName("Q 1024.txt"));
  for (const char* name : {"", "..", "../a", "a\\b", "C:a", "a\nb"})
    EXPECT_FALSE(isPlainFileName(name)) << name;
}

}  // namespace
}  // namespace rvde
