#pragma once

// Another account of this computer, as anyone who may write in the shared table and transfer folders would
// be. Only root can act as one, so the tests that need one skip under any other user.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/child_process.h"

namespace rvde {

/// The account of nobody, which every system has and which owns nothing of this user's.
constexpr uid_t kAnotherUser = 65534;

inline bool canActAsAnotherUser() {
  return geteuid() == 0;
}

/// Runs `work` in a process of its own as that account; answers whether it did not fail.
inline bool asAnotherUser(const std::function<bool()>& work) {
  return statusOf(startProcess(
             [&] { return setgid(kAnotherUser) == 0 && setuid(kAnotherUser) == 0 && work(); })) == 0;
}

/// A folder that every user may write in and delete from, as shared folders are usually set up: no sticky
/// bit. Every user may pass through the folders above it.
inline void openToEveryone(const std::filesystem::path& folder) {
  chmod(folder.c_str(), 0777);
  for (std::filesystem::path above = folder.parent_path(); above != above.root_path();
       above = above.parent_path()) {
    struct stat status {};
    if (stat(above.c_str(), &status) == 0 && (status.st_mode & S_IXOTH) == 0)
      chmod(above.c_str(), (status.st_mode & 07777) | S_IXOTH);
  }
}

/// The other account puts a link at `name`, in place of whatever stood there, that leads to `target`.
inline bool plantLink(const std::filesystem::path& name, const std::filesystem::path& target) {
  return asAnotherUser([&] {
    std::error_code none;
    std::filesystem::remove(name, none);
    return symlink(target.c_str(), name.c_str()) == 0;
  });
}

}  // namespace rvde
