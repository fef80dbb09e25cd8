/*
 * Reads, writes, lists and removes files through POSIX calls, and reports failures as FileError
 * with the system's reason. Whole-file writes go to a temporary file in the target's folder, which
 * is synced and then renamed or linked to the final name, so a reader finds the old contents or
 * the new but no half. Replacement carries those steps for ordinary files, while
 * writePrivateFileAt does the same relative to an open folder. appendToFile is different and
 * writes in place. Most paths go through inAnyCase before they reach the system.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/base/text.h"
#include "platform/os/descriptor.h"
#include "platform/os/paths.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

using Status = struct stat;

// The umask still takes its bits away from this when a file is made.
constexpr mode_t kAnyoneMayWrite = 0666;
// Leaves out the set-user, set-group and sticky bits, which are not carried over to a new file.
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kOwnerOnly = 0700;
constexpr mode_t kOwnerMayRead = 0600;

// The default for `error` is read from errno at the place of the call, so no other system call may
// come between the failure and this.
FileError failed(const fs::path& file, std::string_view verb, int error = errno) {
  return {file, "could not be " + std::string(verb) + ": " + std::strerror(error) + "."};
}

// Follows links. Every failure gives nothing, so a file that may not be looked at seems the same
// as one that is not there.
std::optional<Status> statusOf(const fs::path& path) {
  Status status{};
  return stat(inAnyCase(path).c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

OwnedDescriptor openToRead(const fs::path& file, int flags = 0) {
  OwnedDescriptor source(open(inAnyCase(file).c_str(), O_RDONLY | O_CLOEXEC | flags));
  // ELOOP means a link at the last part of the path only when O_NOFOLLOW was asked for; without
  // it, it means a circle of links and is reported as an ordinary failure.
  if (!source && errno == ELOOP && (flags & O_NOFOLLOW) != 0)
    throw FileError(file, "is a link, which is not followed.");
  if (!source) throw failed(file, "read");
  return source;
}

template <class Take>
void readPieces(const OwnedDescriptor& source, const fs::path& file, Take take) {
  char piece[64 * 1024];
  // Zero is the end of the file and ends the loop; -1 does not, so an interrupted read is tried
  // again. The view given to `take` is valid only during that call, as the next read overwrites
  // the piece.
  while (const ssize_t count = read(source.number(), piece, sizeof piece)) {
    if (count > 0) take(std::string_view(piece, count));
    if (count < 0 && errno != EINTR) throw failed(file, "read");
  }
}

void writeAll(const OwnedDescriptor& target, const fs::path& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take less than it was given: if 60 of 100 bytes go, the next round offers the
    // remaining 40.
    const ssize_t count = write(target.number(), bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) throw failed(file, "written");
  }
}

/// Positioned writes and a data sync, as the tables make them, so that a test's failing disk reaches them
/// too.
void writeAllAt(const OwnedDescriptor& target, const fs::path& file, std::string_view bytes) {
  // pwrite does not move the file's own position, so the offset is counted here.
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t count = pwrite(target.number(), bytes.data(), bytes.size(), offset);
    if (count > 0) {
      bytes.remove_prefix(count);
      offset += count;
    }
    if (count < 0 && errno != EINTR) throw failed(file, "written");
  }
}

/// A new file beside the one that it will replace. It vanishes unless it is swapped in.
class Replacement {
 public:
  // The temporary file lies in the same folder because rename and link work only within one file
  // system. O_EXCL makes a name already in use an error instead of opening somebody's file, and as
  // the constructor then throws, the destructor does not remove that file.
  explicit Replacement(const fs::path& file)
      : file_(inAnyCase(file)),
        aside_(file_.parent_path() / (".writing-" + std::to_string(std::random_device()()))),
        target_(open(aside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kAnyoneMayWrite)) {
    if (!target_) throw failed(file_, "written");
  }
  // After swapIn the temporary name is gone and this finds nothing; after linkIn it removes the
  // second name and leaves the file under its final one.
  ~Replacement() { unlink(aside_.c_str()); }

  void add(std::string_view bytes) { writeAll(target_, file_, bytes); }
  void addWhole(std::string_view bytes) { writeAllAt(target_, file_, bytes); }

  /// Some shared drives know no permissions, which must not stop the write.
  void takePermissions(const Status& model) { fchmod(target_.number(), model.st_mode & kPermissionBits); }

  // To be called after the last write, since writing sets the modification time anew.
  void takeDate(const Status& model) {
    const timespec times[] = {model.st_atim, model.st_mtim};
    if (futimens(target_.number(), times) != 0) throw failed(file_, "dated");
  }

  /// Links the file in beside whatever holds the name; false when something does.
  [[nodiscard]] bool linkIn() {
    // The bytes must be on the disk before the name appears. Unlike rename, link fails when the
    // name is taken, so the test and the placing are a single step.
    if (fdatasync(target_.number()) != 0) throw failed(file_, "written");
    if (link(aside_.c_str(), file_.c_str()) != 0) {
      if (errno == EEXIST) return false;
      throw failed(file_, "written");
    }
    syncFolder();
    return true;
  }

  void swapIn() {
    // Synced before the rename, so that a crash does not leave the final name on a file whose
    // bytes were never stored.
    if (fsync(target_.number()) != 0 || rename(aside_.c_str(), file_.c_str()) != 0)
      throw failed(file_, "written");
    syncFolder();
  }

 private:
  void syncFolder() const {
    // Syncing the folder stores the change of name itself. The "." turns the empty parent of a
    // bare file name into the current folder. A folder that cannot be opened is passed over, as
    // the file is already in place.
    const OwnedDescriptor folder(open((file_.parent_path() / ".").c_str(), O_RDONLY | O_CLOEXEC));
    if (folder) fsync(folder.number());
  }

  // The order of these members matters: each is initialised from the one before it.
  fs::path file_;
  fs::path aside_;
  OwnedDescriptor target_;
};

/// Whether the entry is of `type`, by what the folder listing already says where it can.
bool isOfType(const fs::directory_entry& entry, fs::file_type type, std::error_code& error) {
  // These follow links, so a link to a regular file counts as a regular file.
  return type == fs::file_type::regular     ? entry.is_regular_file(error)
         : type == fs::file_type::directory ? entry.is_directory(error)
                                            : entry.status(error).type() == type;
}

std::vector<fs::path> entriesIn(const fs::path& folder, std::string_view pattern, fs::file_type type) {
  // A "[" is made literal, so "A[1].*" becomes "A[[]1].*" and finds names with real brackets; only
  // "*" and "?" remain as wildcards. Pattern and names are both in capitals, which makes the match
  // blind to case.
  const std::string wanted = replaceAll(upper(pattern), "[", "[[]");
  std::vector<std::pair<std::string, fs::path>> entries;
  std::error_code error;
  // On an error the iterator becomes the end, so a missing or unreadable folder gives an empty
  // list, not an exception.
  for (fs::directory_iterator entry(inAnyCase(folder), error), end; entry != end; entry.increment(error)) {
    std::string name = upper(textOfPath(entry->path().filename()));
    const bool matches = fnmatch(wanted.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
    if (matches && isOfType(*entry, type, error)) entries.emplace_back(std::move(name), entry->path());
  }
  // Sorted by the names in capitals, since a folder lists its entries in no set order.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<fs::path> paths;
  paths.reserve(entries.size());
  for (auto& [name, path] : entries) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

// The base class is initialised first, so the text is built before `file` is moved away.
FileError::FileError(fs::path file, std::string_view problem)
    : std::runtime_error(textOfPath(file) + " " + std::string(problem)), file_(std::move(file)) {}

bool fileExists(const fs::path& file) {
  const std::optional<Status> status = statusOf(file);
  return status && S_ISREG(status->st_mode);
}

bool folderExists(const fs::path& folder) {
  const std::optional<Status> status = statusOf(folder);
  return status && S_ISDIR(status->st_mode);
}

std::optional<DateTime> fileDate(const fs::path& file) {
  const std::optional<Status> status = statusOf(file);
  std::tm local{};
  if (!status || localtime_r(&status->st_mtime, &local) == nullptr) return std::nullopt;
  // tm counts years from 1900 and months from 0: 124 and 2 stand for March 2024. The date is in
  // local time.
  const Date day(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return DateTime(day, local.tm_hour, local.tm_min, local.tm_sec);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view pattern) {
  return entriesIn(folder, pattern, fs::file_type::regular);
}

std::vector<fs::path> foldersIn(const fs::path& folder, std::string_view pattern) {
  return entriesIn(folder, pattern, fs::file_type::directory);
}

std::string readFile(const fs::path& file) {
  std::string bytes;
  readPieces(openToRead(file), file, [&](std::string_view piece) { bytes += piece; });
  return bytes;
}

std::string readFileThroughNoLink(const fs::path& file) {
  std::string bytes;
  readPieces(openToRead(file, O_NOFOLLOW), file, [&](std::string_view piece) { bytes += piece; });
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  Replacement replacement(file);
  // The old file's permissions go on while the new one is still empty. Without an old file, the
  // umask decides.
  if (const std::optional<Status> old = statusOf(file)) replacement.takePermissions(*old);
  replacement.add(bytes);
  replacement.swapIn();
}

bool placeNewFile(const fs::path& file, std::string_view bytes) {
  // Only a shortcut that spares the writing. Another program may still take the name afterwards,
  // and then linkIn answers false.
  if (statusOf(file)) return false;
  Replacement replacement(file);
  replacement.addWhole(bytes);
  return replacement.linkIn();
}

void appendToFile(const fs::path& file, std::string_view bytes) {
  // A log in a shared folder: whoever else may write there could put a link at its name, aimed at a file of
  // this user's.
  const OwnedDescriptor target(
      open(inAnyCase(file).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, kAnyoneMayWrite));
  if (!target && errno == ELOOP) throw FileError(file, "is a link, which is not followed.");
  if (!target) throw failed(file, "written");
  // O_APPEND puts each write at the end as it is at that moment, after whatever others have added.
  // A failure partway leaves the bytes already written.
  writeAll(target, file, bytes);
}

void copyFile(const fs::path& from, const fs::path& to) {
  const OwnedDescriptor source = openToRead(from);
  Status status{};
  // Asked of the open file and not of its path, so permissions and dates belong to the very file
  // that is read.
  if (fstat(source.number(), &status) != 0) throw failed(from, "read");

  Replacement replacement(to);
  replacement.takePermissions(status);
  readPieces(source, from, [&](std::string_view piece) { replacement.add(piece); });
  // After all the pieces, or the copy would carry the time of writing.
  replacement.takeDate(status);
  replacement.swapIn();
}

void eraseFile(const fs::path& file) {
  // A file that is already gone counts as erased.
  if (unlink(inAnyCase(file).c_str()) != 0 && errno != ENOENT) throw failed(file, "erased");
}

bool createNewFile(const fs::path& file) {
  // O_EXCL tests and creates in one step, so of several callers only one gets true. The path is
  // used as spelled, without inAnyCase.
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kAnyoneMayWrite);
  if (descriptor < 0) {
    if (errno == EEXIST) return false;
    throw failed(file, "created");
  }
  close(descriptor);
  return true;
}

fs::path makeFolder(const fs::path& folder) {
  fs::path spelled = inAnyCase(folder);
  std::error_code error;
  // Missing parents are made too, and a folder that is already there is no error. The caller gets
  // the spelling that was really used.
  fs::create_directories(spelled, error);
  if (error) throw failed(folder, "created", error.value());
  return spelled;
}

fs::path makeTemporaryFolder(std::string_view prefix) {
  std::string pattern = fs::temp_directory_path() / (std::string(prefix) + "XXXXXX");
  // mkdtemp writes the chosen letters over the X's in `pattern`, which then holds the folder's
  // real name. The folder is open to its owner alone.
  if (mkdtemp(pattern.data()) == nullptr) throw failed(pattern, "created");
  return pattern;
}

void writePrivateFile(const fs::path& file, std::string_view bytes, bool runnable) {
  const fs::path spelled = inAnyCase(file);
  const OwnedDescriptor folder(
      open((spelled.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) throw failed(file, "written");
  // The open folder is handed on, so that the temporary file and the rename both concern this one
  // folder even if its path comes to mean another.
  writePrivateFileAt(folder, spelled, bytes, runnable);
}

void writePrivateFileAt(const OwnedDescriptor& folder, const fs::path& file, std::string_view bytes,
                        bool runnable) {
  const mode_t mode = runnable ? kOwnerOnly : kOwnerMayRead;
  const std::string aside = ".writing-" + std::to_string(std::random_device()());
  // Made for the user alone, so that no one else can open it before it is closed to them; never through a
  // link that someone put at the name.
  const OwnedDescriptor target(
      openat(folder.number(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!target) throw failed(file, "written");
  // Removes the temporary file when a later step throws. It refers to `folder` and `aside`, which
  // both outlive it.
  struct Aside {
    const OwnedDescriptor& folder;
    const std::string& name;
    bool swappedIn = false;
    ~Aside() {
      if (!swappedIn) unlinkat(folder.number(), name.c_str(), 0);
    }
  } kept{folder, aside};
  // The umask may have taken the user's own right to run it.
  if (fchmod(target.number(), mode) != 0) throw failed(file, "written");
  writeAll(target, file, bytes);
  // Only the last part of `file` names the target, within `folder`; the full path serves the error
  // texts.
  const std::string name = file.filename().string();
  if (fsync(target.number()) != 0 ||
      renameat(folder.number(), aside.c_str(), folder.number(), name.c_str()) != 0)
    throw failed(file, "written");
  // The temporary name no longer exists from here on, so there is nothing left to remove.
  kept.swappedIn = true;
  fsync(folder.number());
}

}  // namespace rvde
