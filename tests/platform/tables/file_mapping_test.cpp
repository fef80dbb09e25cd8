/*
 * Checks that a mapping of a file shows later writes to it, and that a read beyond the file's
 * present end returns false.
 */
#include "platform/tables/storage/file_mapping.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/os/descriptor.h"
#include "platform/os/files.h"
#include "support/project_folders.h"

namespace rvde::storage {
namespace {

constexpr Offset kSize = 1 << 16;

TEST(FileMapping, ReadsWhatWasWrittenAndFailsRatherThanCrashWhereTheFileWasCut) {
  const ScratchFolder folder;
  writeFile(folder / "lines.dbf", std::string(kSize, 'r'));
  const OwnedDescriptor file(open((folder / "lines.dbf").c_str(), O_RDWR | O_CLOEXEC));
  ASSERT_TRUE(file);
  FileMapping mapping(file.number());

  std::string bytes(kSize / 2, ' ');
  ASSERT_TRUE(mapping.read(kSize / 4, bytes, kSize));
  EXPECT_EQ(bytes, std::string(kSize / 2, 'r'));
  // Written through the descriptor, not the mapping. The byte lies at 32,768 and the read starts
  // at 16,384, hence the index kSize / 4.
  ASSERT_EQ(pwrite(file.number(), "w", 1, kSize / 2), 1);
  ASSERT_TRUE(mapping.read(kSize / 4, bytes, kSize));
  EXPECT_EQ(bytes[kSize / 4], 'w');

  // Past the file's end, and in pages that a cut took away, though they are still mapped.
  EXPECT_FALSE(mapping.read(kSize / 2 + 1, bytes, kSize));
  ASSERT_EQ(ftruncate(file.number(), 0), 0);
  // The size passed in is out of date by now. Touching a mapped page beyond the file's end raises
  // SIGBUS, which the read has to turn into false.
  EXPECT_FALSE(mapping.read(0, bytes, kSize));
  EXPECT_FALSE(mapping.read(0, bytes, 0));
}

}  // namespace
}  // namespace rvde::storage
