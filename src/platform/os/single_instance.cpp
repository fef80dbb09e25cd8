#include "platform/os/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <string>

#include "platform/base/text.h"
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

}  // namespace

std::optional<SingleInstance> SingleInstance::claim(std::string_view name, const fs::path& folder) {
  std::error_code noTemporaryFolder;
  const fs::path home = folder.empty() ? fs::temp_directory_path(noTemporaryFolder) : folder;
  SingleInstance instance;
  instance.lock_ = openLockFile(home / pathOfText(upper(name) + ".lock"));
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
