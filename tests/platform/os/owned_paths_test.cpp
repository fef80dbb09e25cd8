#include "platform/os/owned_paths.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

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

/// An access list for the folder as setfacl makes it: the owner's, the group's and the others' rights as the
/// mode has them, `named` (kind 2 a user, 8 a group; its rights; its id) and the mask. False where the file
/// system keeps no lists.
struct AccessEntry {
  std::uint16_t kind;
  std::uint16_t rights;
  std::uint32_t id;
};
bool giveAccessList(const fs::path& path, AccessEntry named, std::uint16_t mask) {
  constexpr std::uint32_t kUndefinedId = 0xFFFFFFFF;
  std::vector<AccessEntry> entries{{0x01, 07, kUndefinedId},
                                   named,
                                   {0x04, 05, kUndefinedId},
                                   {0x10, mask, kUndefinedId},
                                   {0x20, 05, kUndefinedId}};
  // The kernel takes the entries in the order of their kinds only.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.kind < b.kind; });
  std::vector<unsigned char> bytes;
  const auto put = [&](std::uint32_t value, int count) {
    for (int at = 0; at < count; ++at) bytes.push_back(static_cast<unsigned char>(value >> (8 * at)));
  };
  put(2, 4);
  for (const AccessEntry& entry : entries) {
    put(entry.kind, 2);
    put(entry.rights, 2);
    put(entry.id, 4);
  }
  return setxattr(path.c_str(), "system.posix_acl_access", bytes.data(), bytes.size(), 0) == 0;
}

// With an access list the group's bits show the list's mask: 0775 for a folder of the user's own group that
// the list opens to someone else's writes.
TEST(OwnedPaths, AFolderThatTheAccessListOpensToAnotherUserIsRefused) {
  if (!hasGroupOfHisOwn()) GTEST_SKIP() << "the user of the tests has no group of his own";
  struct Case {
    std::string_view given;
    AccessEntry named;
    std::uint16_t mask;
    std::string_view said;
  };
  const Case cases[] = {
      {"a user who may write", {0x02, 07, 65534}, 07, "is open to uid 65534 through its access list"},
      {"a group that may write", {0x08, 03, 65533}, 07, "is open to gid 65533 through its access list"},
      {"a user the mask keeps out", {0x02, 07, 65534}, 05, ""},
      {"a user who may only look", {0x02, 05, 65534}, 07, ""},
  };
  for (const Case& each : cases) {
    const Configuration configuration(0755);
    ASSERT_EQ(chown(configuration.top.c_str(), geteuid(), getegid()), 0);
    if (!giveAccessList(configuration.top, each.named, each.mask))
      GTEST_SKIP() << "the scratch folder's file system keeps no access lists: " << std::strerror(errno);
    if (each.said.empty()) {
      EXPECT_NO_THROW(checkOwnFolders(configuration.top, configuration.program)) << each.given;
      continue;
    }
    try {
      checkOwnFolders(configuration.top, configuration.program);
      ADD_FAILURE() << "taken with " << each.given;
    } catch (const FileError& refused) {
      EXPECT_EQ(refused.file(), configuration.top) << each.given;
      EXPECT_THAT(refused.what(), HasSubstr(each.said)) << each.given;
    }
  }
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
