/*
 * Turns stored DOS-style path text into real paths and back, mostly by tables of cases. A
 * PathResolver knows the program's folder and the drive it lies on. Its resolve finds the real
 * spelling, the cut methods then shorten that result, and storedText goes the other way.
 */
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

  // Drive letters and share marks fall away, and both slashes part folders. DATA\New\Order.TXT has
  // no slash in front, so it starts in KTR: DATA takes the spelling on disk, and names not found
  // there stay as given. In m:\..\..\ktr the climbing stops at the drive.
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
  // \KTR\Data has 9 characters: a limit of 9 takes it, and 8 gives nullopt, not a shortened path.
  EXPECT_EQ(paths.storedText("/srv/KTR/Data", 9), "\\KTR\\Data");
  EXPECT_EQ(paths.storedText("/srv/KTR/Data", 8), std::nullopt);
  EXPECT_EQ(paths.storedText("/srv", 60), "\\");
  // /srv2 begins with the same letters as the drive /srv but lies outside it, so nothing is cut
  // off.
  EXPECT_EQ(paths.storedText("/srv2/Data", 60), "/srv2/Data");
  EXPECT_EQ(paths.storedText("/srv/\xE7\xAA\x93", 60), std::nullopt);
}

/// Each rule cuts the stored text where its own piece of text first stands, letters in any case.
TEST(Paths, EachCutIsMadeWhereItsPieceOfTextStands) {
  const PathResolver paths("/drive/KTR", "/drive");
  using Cut = fs::path (PathResolver::*)(const fs::path&) const;
  const Cut dataRoot = &PathResolver::beforeFirstBackslashData;
  const Cut data = &PathResolver::beforeFirstData;
  const Cut dataFolder = &PathResolver::beforeFirstDataBackslash;
  const Cut ktr = &PathResolver::beforeFirstBackslashKtr;
  const Cut secondKtr = &PathResolver::beforeSecondKtr;
  const Cut withoutData = &PathResolver::withoutDataFolders;
  const struct {
    Cut cut;
    const char* stored;
    const char* expected;
  } cases[] = {
      {dataRoot, "F:\\KTR\\DATA\\", "/drive/KTR"},
      {dataRoot, "F:\\KTR\\Data\\Old\\data\\", "/drive/KTR"},
      {dataRoot, "F:\\Plant\\Database\\KTR\\Data\\", "/drive/Plant"},
      {dataRoot, "F:\\KTR\\Tables\\", "/drive/KTR"},
      {data, "D:\\Database\\KTR\\Data\\", "/drive"},
      {data, "D:\\KTR\\data\\", "/drive/KTR"},
      {data, "D:\\New\\MyData\\", "/drive/New/My"},
      {data, "D:\\New\\Tables\\", "/drive/New"},
      {dataFolder, "F:\\KTR\\Database\\DATA\\", "/drive/KTR/Database"},
      {dataFolder, "F:\\KTR\\OldData\\", "/drive/KTR/Old"},
      {ktr, "F:\\PLANT\\KTR2\\DATA\\", "/drive/PLANT"},
      {ktr, "F:\\KTR\\KTR\\DATA\\", "/drive"},
      {ktr, "f:\\Plant\\ktr\\old\\KTR\\Data", "/drive/Plant"},
      {ktr, "F:\\ZIRUZ\\DATA\\", "/drive"},
      {ktr, "F:\\MYKTR\\DATA\\", "/drive"},
      {secondKtr, "F:\\KTR\\KTR2\\DATA\\", "/drive/KTR"},
      {secondKtr, "F:\\KTR\\KTR\\DATA\\", "/drive/KTR"},
      {secondKtr, "F:\\PLANT\\KTR\\DATA\\", "/drive/PLANT"},
      {secondKtr, "F:\\ZIRUZ\\DATA\\", "/drive"},
      {withoutData, "F:\\KTR\\DATA\\", "/drive/KTR"},
      {withoutData, "F:\\SRV\\DATA\\KTR\\data\\", "/drive/SRV/KTR"},
      {withoutData, "F:\\KTR\\Database\\", "/drive/KTR/Database"},
  };
  for (const auto& each : cases)
    EXPECT_EQ((paths.*each.cut)(paths.resolve(each.stored)), each.expected) << each.stored;
  EXPECT_EQ(paths.beforeFirstBackslashKtr("/KTR/srv/KTR/Data"), "/")
      << "off the drive, the whole path is searched";
}

TEST(Paths, APlainFileNameCannotLeaveItsFolder) {
  EXPECT_TRUE(isPlainFileName("Q 1024.txt"));
  for (const char* name : {"", "..", "../a", "a\\b", "C:a", "a\nb"})
    EXPECT_FALSE(isPlainFileName(name)) << name;
}

}  // namespace
}  // namespace rvde
