#include "platform/os/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "platform/os/owned_paths.h"
#include "platform/os/paths.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Read access is enough to lock, so another user's lock file serves as well as our own. In a folder that all
/// users share, the system refuses to open such a file with the request to create it.
OwnedDescriptor openLockFile(const fs::path& file) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  constexpr mode_t kAnyoneMayRead = 0644;
  OwnedDescriptor lock(open(file.c_str(), kFlags));
  return lock ? std::move(lock) : OwnedDescriptor(open(file.c_str(), kFlags | O_CREAT, kAnyoneMayRead));
}

/// The socket is named after the lock file's identity and has no file of its own that could be left behind.
sockaddr_un addressFor(const OwnedDescriptor& lock) {
  struct stat status {};
  fstat(lock.number(), &status);
  const std::string name = "rvde-" + std::to_string(status.st_dev) + "-" + std::to_string(status.st_ino);
  sockaddr_un address{.sun_family = AF_UNIX};
  name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
  return address;
}

/// A folder of the user's own in the temporary folder. Nothing when it cannot be had: its name is one that
/// anyone can foresee, and another user may have taken it first.
std::optional<fs::path> ownTemporaryFolder() {
  std::error_code noTemporaryFolder;
  const fs::path temporary = fs::temp_directory_path(noTemporaryFolder);
  if (noTemporaryFolder) return std::nullopt;
  const fs::path own = temporary / ("rvde-" + std::to_string(geteuid()));
  constexpr mode_t kOwnerOnly = 0700;
  mkdir(own.c_str(), kOwnerOnly);
  try {
    checkPrivateFolder(own);
  } catch (const FileError&) {
    return std::nullopt;
  }
  return own;
}

/// The folder rvde in the user's cache folder, made and checked as the keys folder is. Nothing when it
/// cannot be had.
std::optional<fs::path> ownCacheFolder() {
  try {
    const fs::path cache = userCacheFolder();
    return makeOwnFolders(cache, cache / "rvde");
  } catch (const FileError&) {
    return std::nullopt;
  }
}

/// The claim lies in the session's own runtime folder, or else in a folder of the user's own in the temporary
/// folder, or else in one in the user's cache folder. Nothing when none can be had.
// Mends: a lock in a folder that all users share could be taken by any of them, and would keep every other
// user's copy from starting; the claim is the user's, one a desktop session.
// Mends: another user who took the folder's name in the temporary folder first ended the guard, and every
// copy started; the user's home is no one else's to take.
std::optional<fs::path> ownRuntimeFolder() {
  // A relative one means nothing, as the desktop's own programs take it.
  if (const char* session = std::getenv("XDG_RUNTIME_DIR"); session && session[0] == '/') return session;
  if (std::optional<fs::path> temporary = ownTemporaryFolder()) return temporary;
  return ownCacheFolder();
}

}  // namespace

std::optional<SingleInstance> SingleInstance::claim(std::string_view name, const fs::path& folder) {
  SingleInstance instance;
  const std::optional<fs::path> home = folder.empty() ? ownRuntimeFolder() : folder;
  if (!home) return instance;
  instance.lock_ = openLockFile(*home / pathOfText(upper(name) + ".lock"));
  if (!instance.lock_) return instance;

  const sockaddr_un address = addressFor(instance.lock_);
  const auto* generic = reinterpret_cast<const sockaddr*>(&address);
  OwnedDescriptor local(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (flock(instance.lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    sendto(local.number(), "!", 1, MSG_NOSIGNAL, generic, sizeof address);
    return std::nullopt;
  }
  if (bind(local.number(), generic, sizeof address) == 0) instance.socket_ = std::move(local);
  return instance;
}

bool SingleInstance::takeRequests() {
  bool wasAsked = false;
  for (char request = 0; recv(socket_.number(), &request, 1, 0) >= 0;) wasAsked = true;
  return wasAsked;
}

}  // namespace rvde
