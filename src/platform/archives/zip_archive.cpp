#include "platform/archives/zip_archive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/os/descriptor.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kAnyoneMayWrite = 0666;
constexpr mode_t kAnyoneMayEnter = 0777;

/// A name inside the archive that stays inside the folder it is extracted to.
bool isSafeEntry(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  return name.find("..") == std::string_view::npos;
}

/// Closes the archive however the unpacking ends.
struct OpenArchive {
  zip_t* zip;
  ~OpenArchive() { zip_discard(zip); }
};

/// A file written beside the name it is to take, which vanishes unless it takes it.
struct Aside {
  const OwnedDescriptor& folder;
  std::string name = ".unpacking-" + std::to_string(std::random_device()());
  bool placed = false;
  ~Aside() {
    if (!placed) unlinkat(folder.number(), name.c_str(), 0);
  }
};

/// The folder `name` inside `above`, made when it is missing, and never reached through a link.
OwnedDescriptor folderInside(const OwnedDescriptor& above, const std::string& name) {
  if (mkdirat(above.number(), name.c_str(), kAnyoneMayEnter) != 0 && errno != EEXIST)
    return OwnedDescriptor();
  return OwnedDescriptor(
      openat(above.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool writeAll(const OwnedDescriptor& file, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(file.number(), bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// Mends: an archive that another installation sent was written through any link planted at an entry's
// name or at its folder's, and nothing bounded what it unpacked to, so that a small one could fill the disk.

/// One archive on its way into a folder, with what it has unpacked so far.
struct Unpacking {
  zip_t* zip;
  const fs::path& archive;
  const Extraction& how;
  OwnedDescriptor root;
  std::uint64_t bytes = 0;

  [[noreturn]] void giveUp(std::string_view what) const {
    throw ArchiveError(fmt::format("The archive {} unpacks to more than {}.", archive.string(), what));
  }

  void checkEntries(std::uint64_t count) const {
    if (count > how.mostEntries) giveUp(fmt::format("{} entries", how.mostEntries));
  }

  /// What the archive says of its entries, before a byte is written; what they really unpack to is
  /// counted as they are written.
  void checkDeclaredBytes(zip_int64_t count) const {
    std::uint64_t declared = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
      zip_stat_t stat;
      if (zip_stat_index(zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0)
        declared += stat.size;
      if (declared > how.mostBytes) giveUp(bytesAllowed());
    }
  }

  std::string bytesAllowed() const { return fmt::format("{} bytes", how.mostBytes); }

  bool unpackEntry(zip_int64_t index) {
    const char* stored = zip_get_name(zip, index, 0);
    const std::string name = stored == nullptr ? "" : stored;
    if (!isSafeEntry(name)) return true;
    const bool isFolder = name.back() == '/';
    if (isFolder && !how.respectPaths) return true;
    const fs::path inside = how.respectPaths ? fs::path(name) : fs::path(name).filename();
    std::vector<std::string> folders;
    for (const fs::path& part : inside.parent_path()) {
      if (!part.empty() && part != ".") folders.push_back(part.string());
    }
    if (isFolder && !inside.filename().empty()) folders.push_back(inside.filename().string());
    const std::optional<OwnedDescriptor> folder = folderOf(folders);
    if (!folder) return false;
    return isFolder || writeEntry(index, *folder, inside.filename().string());
  }

  /// Each folder on the way made or opened inside the one above, so that none is a link planted there.
  std::optional<OwnedDescriptor> folderOf(const std::vector<std::string>& folders) const {
    OwnedDescriptor folder(dup(root.number()));
    for (const std::string& name : folders) {
      folder = folderInside(folder, name);
      if (!folder) return std::nullopt;
    }
    return folder;
  }

  bool writeEntry(zip_int64_t index, const OwnedDescriptor& folder, const std::string& name) {
    zip_file_t* entry = zip_fopen_index(zip, index, 0);
    if (entry == nullptr) return false;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> closing(entry, zip_fclose);
    Aside aside{folder};
    const OwnedDescriptor file(openat(folder.number(), aside.name.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kAnyoneMayWrite));
    if (!file) return false;
    std::vector<char> buffer(1 << 16);
    zip_int64_t read = 0;
    while ((read = zip_fread(entry, buffer.data(), buffer.size())) > 0) {
      bytes += static_cast<std::uint64_t>(read);
      if (bytes > how.mostBytes) giveUp(bytesAllowed());
      if (!writeAll(file, buffer.data(), static_cast<std::size_t>(read))) return false;
    }
    if (read < 0) return false;
    // The new file takes the name in place of whatever held it, a link included, which is not followed.
    if (renameat(folder.number(), aside.name.c_str(), folder.number(), name.c_str()) != 0) return false;
    aside.placed = true;
    return true;
  }
};

/// The library leaves no file for an archive without entries; others expect one that lists none.
/// A new file at `target`, never through a link: in a transfer folder that others share, a link at the name
/// is someone else's doing and may lead to a file of this user's, so it is taken away first.
OwnedDescriptor newFileThroughNoLink(const fs::path& target) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  OwnedDescriptor file(::open(target.c_str(), kFlags, kAnyoneMayWrite));
  std::error_code unreadable;
  if (file || errno != EEXIST || !fs::is_symlink(target, unreadable) || ::unlink(target.c_str()) != 0)
    return file;
  return OwnedDescriptor(::open(target.c_str(), kFlags, kAnyoneMayWrite));
}

void writeEmptyArchive(const fs::path& archive) {
  const OwnedDescriptor out = newFileThroughNoLink(archive);
  if (!out) return;
  const char endOfDirectory[22] = {'P', 'K', 5, 6};
  static_cast<void>(writeAll(out, endOfDirectory, sizeof endOfDirectory));
}

}  // namespace

struct ZipWriter::State {
  fs::path file;
  zip_t* archive = nullptr;
};

ZipWriter::ZipWriter(const fs::path& archive) : state_(std::make_unique<State>()) {
  state_->file = archive;
  int error = 0;
  state_->archive = zip_open(archive.c_str(), ZIP_CREATE, &error);
  if (state_->archive == nullptr) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    const std::string text = zip_error_strerror(&reason);
    zip_error_fini(&reason);
    throw ArchiveError("The archive " + archive.string() + " cannot be opened: " + text);
  }
}

ZipWriter::~ZipWriter() {
  if (state_->archive != nullptr) zip_discard(state_->archive);
}

bool ZipWriter::add(const fs::path& file) {
  std::error_code unreadable;
  if (!fs::is_regular_file(file, unreadable)) return false;
  zip_source_t* source = zip_source_file(state_->archive, file.c_str(), 0, -1);
  if (source == nullptr) return false;
  const std::string name = file.filename().string();
  if (zip_file_add(state_->archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool ZipWriter::close() {
  const bool empty = zip_get_num_entries(state_->archive, 0) == 0;
  const bool written = zip_close(state_->archive) == 0;
  if (!written) zip_discard(state_->archive);
  state_->archive = nullptr;
  std::error_code unreadable;
  if (written && empty && !fs::exists(state_->file, unreadable)) writeEmptyArchive(state_->file);
  return written;
}

bool extractZip(const fs::path& archive, const fs::path& folder, const Extraction& how) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (zip == nullptr) return false;
  const OpenArchive closing{zip};
  if (!how.password.empty()) zip_set_default_password(zip, how.password.c_str());
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0) return false;
  Unpacking unpacking{zip, archive, how, OwnedDescriptor()};
  unpacking.checkEntries(static_cast<std::uint64_t>(count));
  unpacking.checkDeclaredBytes(count);
  std::error_code unmade;
  fs::create_directories(folder, unmade);
  unpacking.root = OwnedDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!unpacking.root) return false;
  bool whole = true;
  for (zip_int64_t index = 0; index < count && whole; ++index) whole = unpacking.unpackEntry(index);
  return whole;
}

}  // namespace rvde
