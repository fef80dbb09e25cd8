#include "platform/os/owned_paths.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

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

/// The names of the folders below `top` on the way to `folder`, from the top down.
std::vector<fs::path> foldersBelow(const fs::path& top, const fs::path& folder) {
  const fs::path relative = folder.lexically_relative(top);
  if (relative.empty() || *relative.begin() == "..")
    throw FileError(folder, "is not in " + top.string() + ".");
  std::vector<fs::path> names;
  for (const fs::path& part : relative) {
    if (part != "." && !part.empty()) names.push_back(part);
  }
  return names;
}

/// Nothing when the path is missing.
std::optional<Status> statusOf(const fs::path& path, bool followLink) {
  Status status{};
  const int done = followLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  if (done == 0) return status;
  if (errno == ENOENT) return std::nullopt;
  throw failed(path, "examined");
}

Status statusOf(const OwnedDescriptor& open, const fs::path& path) {
  Status status{};
  if (fstat(open.number(), &status) != 0) throw failed(path, "examined");
  return status;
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

// An access list, as the kernel keeps it in the attribute "system.posix_acl_access": a version, then entries
// of a kind, rights (4 read, 2 write, 1 enter or run) and the user or group they name, in little-endian.
constexpr std::uint32_t kAccessListVersion = 2;
constexpr std::uint16_t kNamedUser = 0x02;
constexpr std::uint16_t kNamedGroup = 0x08;
constexpr std::uint16_t kMask = 0x10;
constexpr unsigned kAnyRight = 07;
constexpr unsigned kWriteRight = 02;

std::uint32_t littleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int at = count - 1; at >= 0; --at) value = (value << 8) | bytes[at];
  return value;
}

std::vector<unsigned char> accessListOf(const OwnedDescriptor& open, const fs::path& path) {
  std::vector<unsigned char> list(4096);
  const ssize_t size = fgetxattr(open.number(), "system.posix_acl_access", list.data(), list.size());
  // A file system that keeps no lists, or a file that has none, is judged by its mode alone.
  if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return {};
  if (size < 0) throw failed(path, "examined");
  list.resize(static_cast<std::size_t>(size));
  return list;
}

/// Whom besides its owner and this user the access list gives any of `rights`, as the mask lets them through
/// ("uid 65534", "gid 100"); empty when nobody. The user's own group counts as the user, as in
/// `othersMayWrite`.
std::string otherInAccessList(const OwnedDescriptor& open, const fs::path& path, const Status& status,
                              unsigned rights) {
  const std::vector<unsigned char> list = accessListOf(open, path);
  constexpr std::size_t kHeader = 4;
  constexpr std::size_t kEntry = 8;
  if (list.size() < kHeader) return {};
  if (littleEndian(list.data(), 4) != kAccessListVersion || (list.size() - kHeader) % kEntry != 0)
    throw FileError(path, "has an access list that could not be read: it is not taken.");
  struct Entry {
    std::uint16_t kind;
    unsigned rights;
    std::uint32_t id;
  };
  std::vector<Entry> entries;
  unsigned mask = kAnyRight;
  for (std::size_t at = kHeader; at < list.size(); at += kEntry) {
    const Entry entry{static_cast<std::uint16_t>(littleEndian(&list[at], 2)), littleEndian(&list[at + 2], 2),
                      littleEndian(&list[at + 4], 4)};
    if (entry.kind == kMask) mask = entry.rights;
    entries.push_back(entry);
  }
  for (const Entry& entry : entries) {
    if ((entry.rights & mask & rights) == 0) continue;
    const bool isOwner = entry.id == status.st_uid || entry.id == geteuid();
    if (entry.kind == kNamedUser && !isOwner) return fmt::format("uid {}", entry.id);
    if (entry.kind == kNamedGroup && !isOwnGroup(entry.id)) return fmt::format("gid {}", entry.id);
  }
  return {};
}

void checkAccessList(const OwnedDescriptor& open, const fs::path& path, const Status& status, unsigned rights,
                     std::string_view harm) {
  const std::string other = otherInAccessList(open, path, status, rights);
  if (other.empty()) return;
  throw FileError(path, fmt::format("is open to {} through its access list (getfacl shows it), {}: take the "
                                    "list off with setfacl -b.",
                                    other, harm));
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

/// With an access list the group's bits of the mode show its mask, which may open the folder to another
/// user while its group is the user's own.
void checkOwnFolder(const OwnedDescriptor& open, const fs::path& folder) {
  const Status status = statusOf(open, folder);
  checkOwnFolder(folder, status);
  checkAccessList(open, folder, status, kWriteRight, "who could put a file of his own below it");
}

void checkPrivate(const OwnedDescriptor& open, const fs::path& path, bool wantFolder) {
  const Status status = statusOf(open, path);
  checkKindAndOwner(path, status, wantFolder);
  checkAccessList(open, path, status, kAnyRight, "and it must be this user's alone");
  if ((status.st_mode & kOthersBits) == 0) return;
  if (wantFolder) {
    throw FileError(path, fmt::format("is open to other users (mode {}): it must be this user's alone, "
                                      "as chmod 700 makes it.",
                                      modeText(status)));
  }
  throw FileError(path, fmt::format("may be read or written by other users (mode {}): it must be this "
                                    "user's alone, as chmod 600 makes it.",
                                    modeText(status)));
}

/// Each folder is checked before the next is made in it: one made through a link would already be in
/// someone else's folder.
void makeOwnFolder(const fs::path& folder, bool followLink) {
  if (mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) throw failed(folder, "created");
  const std::optional<Status> status = statusOf(folder, followLink);
  if (!status) throw failed(folder, "created", ENOENT);
  checkOwnFolder(folder, *status);
}

/// The folder `name` in the open folder `above`, never through a link; nothing when it is missing.
std::optional<OwnedDescriptor> openFolderIn(const OwnedDescriptor& above, const fs::path& name,
                                            const fs::path& path) {
  OwnedDescriptor folder(
      openat(above.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder) return folder;
  if (errno == ENOENT) return std::nullopt;
  if (errno != ELOOP && errno != ENOTDIR) throw failed(path, "examined");
  Status status{};
  if (fstatat(above.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    throw failed(path, "examined");
  checkKind(path, status, true);
  // Swapped back between the two looks: what stood there a moment ago was a link.
  throw FileError(path, kLinkText);
}

std::string readAll(const OwnedDescriptor& source, const fs::path& file, std::size_t mostBytes) {
  std::string bytes;
  char piece[4096];
  while (const ssize_t count = read(source.number(), piece, sizeof piece)) {
    if (count > 0) bytes.append(piece, count);
    if (count < 0 && errno != EINTR) throw failed(file, "read");
    if (bytes.size() > mostBytes)
      throw FileError(file, fmt::format("grew past {} bytes while it was read.", mostBytes));
  }
  return bytes;
}

}  // namespace

OwnFolder::OwnFolder(fs::path path, OwnedDescriptor folder)
    : path_(std::move(path)), folder_(std::move(folder)) {}

std::optional<OwnFolder> OwnFolder::open(const fs::path& top, const fs::path& folder) {
  // The top may be a link the user made to where he keeps his configuration: its target is what counts.
  OwnedDescriptor at(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!at && errno == ENOENT) return std::nullopt;
  if (!at && errno == ENOTDIR) throw FileError(top, "is no folder.");
  if (!at) throw failed(top, "examined");
  checkOwnFolder(at, top);
  // Each folder is opened in the one above it, which is checked already, and is checked itself as it was
  // opened: a folder swapped for a link after its check leads nowhere else.
  fs::path path = top;
  for (const fs::path& name : foldersBelow(top, folder)) {
    path /= name;
    std::optional<OwnedDescriptor> below = openFolderIn(at, name, path);
    // Nothing can be taken from below a folder that is missing, and whoever makes it makes it his own.
    if (!below) return std::nullopt;
    checkOwnFolder(*below, path);
    at = std::move(*below);
  }
  return OwnFolder(folder, std::move(at));
}

void OwnFolder::checkPrivate() const {
  rvde::checkPrivate(folder_, path_, true);
}

bool OwnFolder::holds(const fs::path& name) const {
  Status status{};
  if (fstatat(folder_.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
  if (errno == ENOENT) return false;
  throw failed(path_ / name, "examined");
}

std::string OwnFolder::readPrivateFile(const fs::path& name, std::size_t mostBytes) const {
  const fs::path file = path_ / name;
  // Not blocking, so that a pipe in the file's place is refused rather than waited on.
  const OwnedDescriptor source(
      openat(folder_.number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!source && errno == ELOOP) throw FileError(file, kLinkText);
  if (!source && errno == ENOENT) throw FileError(file, "is missing.");
  if (!source) throw failed(file, "read");
  rvde::checkPrivate(source, file, false);
  // Refused before it is read: a file far larger than it can be is not this program's.
  const Status status = statusOf(source, file);
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    throw FileError(file, fmt::format("holds {} bytes, more than the {} it can: it is not read.",
                                      status.st_size, mostBytes));
  }
  return readAll(source, file, mostBytes);
}

void OwnFolder::writePrivateFile(const fs::path& name, std::string_view bytes) const {
  writePrivateFileAt(folder_, path_ / name, bytes);
}

void checkOwnFolders(const fs::path& top, const fs::path& folder) {
  static_cast<void>(OwnFolder::open(top, folder));
}

fs::path makeOwnFolders(const fs::path& top, const fs::path& folder) {
  // Above the top, as the desktop makes a home's folders: they are not this program's to judge.
  std::error_code unmade;
  fs::create_directories(top.parent_path(), unmade);
  if (unmade) throw failed(top.parent_path(), "created", unmade.value());
  makeOwnFolder(top, true);
  fs::path path = top;
  for (const fs::path& name : foldersBelow(top, folder)) makeOwnFolder(path /= name, false);
  const std::optional<OwnFolder> made = OwnFolder::open(top, folder);
  if (!made) throw FileError(folder, "is missing.");
  made->checkPrivate();
  return folder;
}

void checkPrivateFolder(const fs::path& folder) {
  const OwnedDescriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (open) return checkPrivate(open, folder, true);
  if (errno == ENOENT) throw FileError(folder, "is missing.");
  const std::optional<Status> status = statusOf(folder, false);
  if (!status) throw FileError(folder, "is missing.");
  checkKind(folder, *status, true);
  throw failed(folder, "examined");
}

}  // namespace rvde
