/*
 * Gives tables one interface to bytes in memory or on disk, and turns system errors into
 * TableError. The open functions settle links, missing files and access rights, then hand the
 * descriptor to a `DiskFile`, which closes it. Reads and writes carry their own offset, so no file
 * position is shared between calls. Many steps report through `errno`, so no other system call may
 * come between a failure and the code that reads it.
 */
#include "platform/tables/storage/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/tables/storage/file_mapping.h"

namespace rvde::storage {
namespace {

using Kind = TableError::Kind;

[[noreturn]] void failWithErrno(Kind kind, const std::filesystem::path& table) {
  throw tableErrorOf({errno, std::generic_category()}, kind, table);
}

// Inherits the base class's `sync` and `tryLock`, so every lock is granted.
class MemoryFile final : public ByteFile {
 public:
  bool read(Offset offset, std::span<char> bytes) const override {
    if (offset + std::ssize(bytes) > size()) return false;
    bytes_.copy(bytes.data(), bytes.size(), offset);
    return true;
  }

  void write(Offset offset, std::string_view bytes) override {
    // A gap is filled with zero bytes: four bytes written at 12 into a file of 10 make it 16 long,
    // with 10 and 11 zero.
    if (offset + std::ssize(bytes) > size()) bytes_.resize(offset + bytes.size());
    bytes.copy(bytes_.data() + offset, bytes.size());
  }

  Offset size() const override { return std::ssize(bytes_); }
  void truncate(Offset size) override { bytes_.resize(size); }

 private:
  std::string bytes_;
};

class DiskFile final : public ByteFile {
 public:
  // Takes over the descriptor. `table` serves just to name the table in errors.
  DiskFile(int descriptor, std::filesystem::path table)
      : descriptor_(descriptor), table_(std::move(table)), mapping_(descriptor) {}
  ~DiskFile() override { ::close(descriptor_); }

  bool read(Offset offset, std::span<char> bytes) const override {
    // Long reads try the mapping first and fall through to `pread` when it declines.
    if (bytes.size() >= FileMapping::kLeastBytes && mapping_.read(offset, bytes, size())) return true;
    while (!bytes.empty()) {
      const ssize_t count = ::pread(descriptor_, bytes.data(), bytes.size(), offset);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) failWithErrno(Kind::ReadFailed, table_);
      // The file ended early. The front of the caller's buffer may have been overwritten by then.
      if (count == 0) return false;
      bytes = bytes.subspan(count);
      offset += count;
    }
    return true;
  }

  void write(Offset offset, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
      if (count < 0 && errno == EINTR) continue;
      // Zero counts as a failure too, or the loop would spin without getting further.
      if (count <= 0) failToWrite();
      bytes.remove_prefix(count);
      offset += count;
    }
  }

  Offset size() const override { return status().st_size; }

  void truncate(Offset size) override {
    if (::ftruncate(descriptor_, size) != 0) failToWrite();
  }

  void sync() override {
    if (::fdatasync(descriptor_) != 0) failToWrite();
    // A deleted file takes writes without complaint, but nobody will ever read them.
    if (status().st_nlink == 0) {
      // `fstat` has just succeeded and set no error, so one is supplied for `failToWrite` to
      // report.
      errno = ENOENT;
      failToWrite();
    }
  }

  // These locks belong to the opener and not to the process, so one process can open a table twice.
  bool tryLock(Offset offset, LockMode mode) override {
    // The members not named are zero, which F_OFD_SETLK demands of `l_pid`.
    flock range{.l_whence = SEEK_SET, .l_start = offset, .l_len = 1};
    range.l_type = mode == LockMode::Alone ? F_WRLCK : mode == LockMode::Shared ? F_RDLCK : F_UNLCK;
    if (::fcntl(descriptor_, F_OFD_SETLK, &range) == 0) return true;
    // A conflict is an ordinary answer, and a failed release is not raised. Other errors throw,
    // such as EBADF when a file open for reading is to be locked alone.
    if (errno == EAGAIN || errno == EACCES || mode == LockMode::Released) return false;
    failToWrite();
  }

  // Compares device and inode, so it turns false once another file has been renamed over the name,
  // although this descriptor still reaches the old one.
  bool isAt(const std::filesystem::path& file) const override {
    const struct stat ours = status();
    struct stat theirs {};
    return ::stat(file.c_str(), &theirs) == 0 && theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino;
  }

  // Some shared drives know no permissions, and a file that another user made keeps his: neither stops a
  // write.
  void takePermissions(unsigned mode) override { static_cast<void>(::fchmod(descriptor_, mode)); }

 private:
  struct stat status() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) failWithErrno(Kind::ReadFailed, table_);
    return status;
  }

  [[noreturn]] void failToWrite() const {
    // `openDiskFile` may have fallen back to reading without telling the caller, so the first
    // write is where that shows.
    if (errno == EBADF) throw TableError(Kind::WriteFailed, table_, "it is read-only");
    failWithErrno(Kind::WriteFailed, table_);
  }

  int descriptor_;
  std::filesystem::path table_;
  mutable FileMapping mapping_;
};

}  // namespace

TableError tableErrorOf(std::error_code error, Kind otherwise, const std::filesystem::path& table) {
  // A used-up quota counts as a full disk.
  if (error.value() == ENOSPC || error.value() == EDQUOT) return {Kind::DiskFull, table};
  return {otherwise, table, error.message()};
}

std::unique_ptr<ByteFile> newMemoryFile() {
  return std::make_unique<MemoryFile>();
}

std::unique_ptr<ByteFile> openDiskFile(const std::filesystem::path& file, const std::filesystem::path& table,
                                       IfMissing ifMissing, IfLink ifLink) {
  const bool creating = ifMissing == IfMissing::Create;
  // O_NOFOLLOW concerns just the last part of the path; links among the folders are still
  // followed.
  const int flags = O_CLOEXEC | (ifLink == IfLink::Refuse ? O_NOFOLLOW : 0);
  int descriptor = ::open(file.c_str(), O_RDWR | flags | (creating ? O_CREAT : 0), 0666);
  if (descriptor < 0 && errno == ELOOP && ifLink == IfLink::Refuse) {
    throw TableError(Kind::ReadFailed, table, file.filename().string() + " is a link, which is not followed");
  }
  // A caller that asked for creation gets an error here and not a file open for reading.
  if (descriptor < 0 && creating) failWithErrno(Kind::WriteFailed, table);
  if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // If this fails as well, it has set `errno` anew, and the tests below judge this attempt and
    // not the first.
    descriptor = ::open(file.c_str(), O_RDONLY | flags);
  }
  if (descriptor >= 0) return std::make_unique<DiskFile>(descriptor, table);
  // A folder missing from the path, or a plain file in its place, counts as a missing file.
  if (errno == ENOENT || errno == ENOTDIR) return nullptr;
  failWithErrno(Kind::ReadFailed, table);
}

std::unique_ptr<ByteFile> createFreshDiskFile(const std::filesystem::path& file,
                                              const std::filesystem::path& table) {
  // Whoever may write in the folder may put something at the name again between the two steps.
  constexpr int kTries = 5;
  for (int tries = 0; tries < kTries; ++tries) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) failWithErrno(Kind::WriteFailed, table);
    // O_EXCL makes the open fail if anything holds the name, so a descriptor means that this call
    // made the file. EEXIST leads to another round, and after five the table is reported as in
    // use.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) return std::make_unique<DiskFile>(descriptor, table);
    if (errno != EEXIST) failWithErrno(Kind::WriteFailed, table);
  }
  throw TableError(Kind::InUse, table);
}

std::unique_ptr<ByteFile> createNewDiskFile(const std::filesystem::path& file,
                                            const std::filesystem::path& table) {
  // Whoever may write in the folder may put a link at the name again between the two steps.
  constexpr int kTries = 5;
  for (int tries = 0; tries < kTries; ++tries) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) return std::make_unique<DiskFile>(descriptor, table);
    if (errno != EEXIST) failWithErrno(Kind::WriteFailed, table);
    // Unlike `createFreshDiskFile`, this opens first and removes nothing but a link, so a file
    // that holds the name is left alone.
    if (!isLink(file)) return nullptr;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) failWithErrno(Kind::WriteFailed, table);
  }
  throw TableError(Kind::InUse, table);
}

bool isLink(const std::filesystem::path& file) {
  struct stat status {};
  // `lstat` looks at the link itself, so one that leads nowhere still counts. A missing name gives
  // false.
  return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

void syncFolderOf(const std::filesystem::path& file) {
  // A bare file name has no parent path, and its folder is the current one.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  // Some network shares cannot sync a folder, and do not need to.
  ::fsync(descriptor);
  ::close(descriptor);
}

void copyBytes(const ByteFile& from, ByteFile& to) {
  // Pieces of 262144 bytes bound the memory used: 600000 bytes go as two full pieces and one of
  // 75712. The size is taken once, so bytes added to `from` meanwhile are not copied.
  constexpr Offset kPiece = 1 << 18;
  const Offset size = from.size();
  std::string piece;
  for (Offset offset = 0; offset < size; offset += kPiece) {
    piece.resize(std::min(kPiece, size - offset));
    if (!from.read(offset, piece)) return;
    to.write(offset, piece);
  }
}

}  // namespace rvde::storage
