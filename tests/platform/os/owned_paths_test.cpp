#include "platform/os/owned_paths.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/files.h"
#include "support/child_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The user's configuration folder, and the folder for the program below it, as the user's desktop left them.
struct Configuration {
  explicit Configuration(mode_t mode) {
    fs::create_directories(program);
    chmod(top.c_str(), mode);
  }

  ScratchFolder folder;
  fs::path top = folder / ".config";
  fs::path program = top / "rvde";
};

/// Whether the user's first group is one of his own, named as he is and with nobody else in it.
bool hasGroupOfHisOwn() {
  const passwd* user = getpwuid(geteuid());
  const group* own = user != nullptr ? getgrgid(user->pw_gid) : nullptr;
  return own != nullptr && std::string_view(own->gr_name) == user->pw_name && own->gr_mem[0] == nullptr;
}

TEST(OwnedPaths, AFolderThatOnlyTheUsersOwnGroupMayWriteInIsTaken) {
  if (!hasGroupOfHisOwn()) GTEST_SKIP() << "the user of the tests has no group of his own";
  // As a desktop makes it under the umask 002 that such a user is given.
  const Configuration configuration(0775);
  ASSERT_EQ(chown(configuration.top.c_str(), geteuid(), getegid()), 0);

  EXPECT_NO_THROW(checkOwnFolders(configuration.top, configuration.program));
  EXPECT_EQ(makeOwnFolders(configuration.top, configuration.program / "keys"),
            configuration.program / "keys");
}

TEST(OwnedPaths, AFolderThatOthersMayWriteInIsRefused) {
  const Configuration everyone(0777);
  EXPECT_THAT([&] { checkOwnFolders(everyone.top, everyone.program); },
              ThrowsMessage<FileError>(HasSubstr("may be written in by other users (mode 0777)")));

  // A group that others share, or that is nobody's.
  const Configuration shared(0775);
  constexpr gid_t kNobodysGroup = 65533;
  if (chown(shared.top.c_str(), geteuid(), kNobodysGroup) != 0) GTEST_SKIP() << "no other group to give";
  EXPECT_THAT([&] { checkOwnFolders(shared.top, shared.program); },
              ThrowsMessage<FileError>(HasSubstr("may be written in by other users (mode 0775)")));
}

// Root may write anywhere already, so a folder of root's lets no one else in, as when a program run with sudo
// made the configuration folder; a folder of any other user's does.
TEST(OwnedPaths, AFolderOfRootsIsTakenAboveTheUsersOwnAndOneOfAnotherUsersIsNot) {
  if (geteuid() != 0) GTEST_SKIP() << "only root makes folders for root and for others";
  constexpr uid_t kUser = 65534;
  constexpr uid_t kAnother = 65533;
  const Configuration byRoot(0755);
  const Configuration byAnother(0755);
  for (const Configuration* each : {&byRoot, &byAnother}) {
    fs::permissions(each->folder.path(), fs::perms(0755));
    ASSERT_EQ(chown(each->program.c_str(), kUser, kUser), 0);
    ASSERT_EQ(chmod(each->program.c_str(), 0700), 0);
  }
  ASSERT_EQ(chown(byAnother.top.c_str(), kAnother, kAnother), 0);

  const pid_t user = startProcess([&] {
    if (seteuid(kUser) != 0) return false;
    checkOwnFolders(byRoot.top, byRoot.program);
    try {
      checkOwnFolders(byAnother.top, byAnother.program);
    } catch (const FileError& refused) {
      return std::string_view(refused.what()).find("belongs to another user (uid 65533)") !=
             std::string_view::npos;
    }
    return false;
  });
  EXPECT_EQ(statusOf(user), 0);
}

}  // namespace
}  // namespace rvde
