#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/tables/table_error.h"

namespace rvde::storage {

using Offset = std::int64_t;

enum class LockMode { Released, Shared, Alone };

/// The bytes of one file, on the disk or in memory. Faults throw TableError.
class ByteFile {
 public:
  virtual ~ByteFile() = default;

  /// False when the file ends before `bytes` is full.
  [[nodiscard]] virtual bool read(Offset offset, std::span<char> bytes) const = 0;
  virtual void write(Offset offset, std::string_view bytes) = 0;
  virtual Offset size() const = 0;
  virtual void truncate(Offset size) = 0;

  /// Returns once all that was written is on the disk.
  virtual void sync() {}

  /// Sets this opener's lock on one byte, without waiting. False when another opener's lock is in the way.
  virtual bool tryLock(Offset /*offset*/, LockMode /*mode*/) { return true; }

  /// Whether this is the file that now goes by that name.
  virtual bool isAt(const std::filesystem::path& /*file*/) const { return true; }

  /// Gives the file these permissions, where the disk knows any.
  virtual void takePermissions(unsigned /*mode*/) {}
};

/// An error of the operating system as ours: a full disk is told apart, and all else is of the given kind.
TableError tableErrorOf(std::error_code error, TableError::Kind otherwise,
                        const std::filesystem::path& table);

std::unique_ptr<ByteFile> newMemoryFile();

enum class IfMissing { AnswerNothing, Create };

/// What to do with a link at the name. Refused, it is a fault of kind ReadFailed that names the link.
enum class IfLink { Follow, Refuse };

/// Faults name `table`. A file that may not be written is opened for reading.
std::unique_ptr<ByteFile> openDiskFile(const std::filesystem::path& file, const std::filesystem::path& table,
                                       IfMissing ifMissing = IfMissing::AnswerNothing,
                                       IfLink ifLink = IfLink::Follow);

/// A new, empty file at `file`, made afresh: whatever stood at the name is removed first, so that a link
/// that another user of a shared folder put there is never written through. Faults name `table`.
std::unique_ptr<ByteFile> createFreshDiskFile(const std::filesystem::path& file,
                                              const std::filesystem::path& table);

/// A new, empty file at a name that no file holds, made afresh and never through a link: a link at the name,
/// which another user of a shared folder may have put there, is removed first. Nothing where a file holds the
/// name already, which is then left as it is. Faults name `table`.
std::unique_ptr<ByteFile> createNewDiskFile(const std::filesystem::path& file,
                                            const std::filesystem::path& table);

/// Whether the name is that of a link, which leads anywhere or nowhere.
bool isLink(const std::filesystem::path& file);

/// Makes the renames in a file's folder last.
void syncFolderOf(const std::filesystem::path& file);

/// Writes `from` over the start of `to`.
void copyBytes(const ByteFile& from, ByteFile& to);

}  // namespace rvde::storage
