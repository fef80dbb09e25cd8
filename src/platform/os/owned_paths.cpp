#include "platform/os/owned_paths.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/os/descriptor.h"
#include "platform/os/files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

using Status = struct stat;

constexpr mode_t kOwnerOnly = 0700;
constexpr mode_t kOthersMayWrite = 0002;
constexpr mode_t kGroupMayWrite = 0020;
constexpr mode_t kOthersBits = 0077;

constexpr std::string_view kLinkText =
    "is a link, which may lead to what someone else chose: it is not followed.";

FileError failed(const fs::path& path, std::string_view verb, int error = errno) {
  return {path, fmt::format("could not be {}: {}.", verb, std::strerror(error))};
}

std::string modeText(const Status& status) {
  return fmt::format("{:04o}", status.st_mode & 07777);
}

/// The folders below `top` on the way to `folder`, from the top down.
std::vector<fs::path> foldersBelow(const fs::path& top, const fs::path& folder) {
  const fs::path relative = folder.lexically_relative(top);
  if (relative.empty() || *relative.begin() == "..")
    throw FileError(folder, "is not in " + top.string() + ".");
  std::vector<fs::path> folders;
  fs::path at = top;
  for (const fs::path& part : relative) {
    if (part == "." || part.empty()) continue;
    at /= part;
    folders.push_back(at);
  }
  return folders;
}

/// Nothing when the path is missing.
std::optional<Status> statusOf(const fs::path& path, bool followLink) {
  Status status{};
  const int done = followLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  if (done == 0) return status;
  if (errno == ENOENT) return std::nullopt;
  throw failed(path, "examined");
}

void checkKind(const fs::path& path, const Status& status, bool wantFolder) {
  if (S_ISLNK(status.st_mode)) {
    throw FileError(path, kLinkText);
  }
  if (wantFolder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)) {
    throw FileError(path, wantFolder ? "is no folder." : "is no plain file.");
  }
}

void checkOwner(const fs::path& path, const Status& status) {
  if (status.st_uid != geteuid()) {
    throw FileError(path, fmt::format("belongs to another user (uid {}), who could put what he likes there.",
                                      status.st_uid));
  }
}

void checkKindAndOwner(const fs::path& path, const Status& status, bool wantFolder) {
  checkKind(path, status, wantFolder);
  checkOwner(path, status);
}

/// Whether the group is this user's alone, as the group of his own that each user is given: nobody else has
/// it for his first group, and nobody else is a member. Under the usual umask 002 of such a user, his folders
/// are open to its writes, which lets no one else in.
bool isOwnGroup(gid_t group) {
  const passwd* user = getpwuid(geteuid());
  const struct group* entry = getgrgid(group);
  if (user == nullptr || entry == nullptr || user->pw_gid != group) return false;
  const std::string name = user->pw_name;
  for (char** member = entry->gr_mem; *member != nullptr; ++member) {
    if (*member != name) return false;
  }
  bool isAlone = true;
  setpwent();
  while (const passwd* account = getpwent()) {
    if (account->pw_gid == group && account->pw_uid != geteuid()) isAlone = false;
  }
  endpwent();
  return isAlone;
}

bool othersMayWrite(const Status& status) {
  if ((status.st_mode & kOthersMayWrite) != 0) return true;
  return (status.st_mode & kGroupMayWrite) != 0 && !isOwnGroup(status.st_gid);
}

void checkOwnFolder(const fs::path& folder, const Status& status) {
  checkKind(folder, status, true);
  // Root may write anywhere already, so a folder of root's lets no one else in: one made by a program that
  // was run with sudo is as safe as the user's own.
  constexpr uid_t kRoot = 0;
  if (status.st_uid != kRoot) checkOwner(folder, status);
  if (othersMayWrite(status)) {
    throw FileError(folder, fmt::format("may be written in by other users (mode {}), who could put a file "
                                        "of their own below it: close it with chmod go-w.",
                                        modeText(status)));
  }
}

/// Each folder is checked before the next is made in it: one made through a link would already be in
/// someone else's folder.
void makeOwnFolder(const fs::path& folder, bool followLink) {
  if (mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) throw failed(folder, "created");
  const std::optional<Status> status = statusOf(folder, followLink);
  if (!status) throw failed(folder, "created", ENOENT);
  checkOwnFolder(folder, *status);
}

std::string readAll(const OwnedDescriptor& source, const fs::path& file) {
  std::string bytes;
  char piece[4096];
  while (const ssize_t count = read(source.number(), piece, sizeof piece)) {
    if (count > 0) bytes.append(piece, count);
    if (count < 0 && errno != EINTR) throw failed(file, "read");
  }
  return bytes;
}

}  // namespace

void checkOwnFolders(const fs::path& top, const fs::path& folder) {
  const std::optional<Status> topStatus = statusOf(top, true);
  if (!topStatus) return;
  // The top may be a link the user made to where he keeps his configuration: its target is what counts.
  checkOwnFolder(top, *topStatus);
  for (const fs::path& below : foldersBelow(top, folder)) {
    // Nothing can be taken from below a folder that is missing, and whoever makes it makes it his own.
    const std::optional<Status> status = statusOf(below, false);
    if (!status) return;
    checkOwnFolder(below, *status);
  }
}

fs::path makeOwnFolders(const fs::path& top, const fs::path& folder) {
  // Above the top, as the desktop makes a home's folders: they are not this program's to judge.
  std::error_code unmade;
  fs::create_directories(top.parent_path(), unmade);
  if (unmade) throw failed(top.parent_path(), "created", unmade.value());
  makeOwnFolder(top, true);
  for (const fs::path& below : foldersBelow(top, folder)) makeOwnFolder(below, false);
  checkPrivateFolder(folder);
  return folder;
}

void checkPrivateFolder(const fs::path& folder) {
  const std::optional<Status> status = statusOf(folder, false);
  if (!status) throw FileError(folder, "is missing.");
  checkKindAndOwner(folder, *status, true);
  if ((status->st_mode & kOthersBits) != 0) {
    throw FileError(folder, fmt::format("is open to other users (mode {}): it must be this user's alone, "
                                        "as chmod 700 makes it.",
                                        modeText(*status)));
  }
}

std::string readPrivateFile(const fs::path& file) {
  // Not blocking, so that a pipe in the file's place is refused rather than waited on.
  const OwnedDescriptor source(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!source && errno == ELOOP) throw FileError(file, kLinkText);
  if (!source && errno == ENOENT) throw FileError(file, "is missing.");
  if (!source) throw failed(file, "read");
  Status status{};
  if (fstat(source.number(), &status) != 0) throw failed(file, "read");
  checkKindAndOwner(file, status, false);
  if ((status.st_mode & kOthersBits) != 0) {
    throw FileError(file, fmt::format("may be read or written by other users (mode {}): it must be this "
                                      "user's alone, as chmod 600 makes it.",
                                      modeText(status)));
  }
  return readAll(source, file);
}

}  // namespace rvde
