#pragma once

// What the user of this workstation keeps from the others who use it. A secret is only as safe as the folders
// above it: whoever may write in one of them can swap the file, or plant a link in its place, and hand the
// program a secret of his own choosing. So, as a secure shell does with its keys, a path is taken only when
// every folder on it is the user's own and closed to others' writes, and refused otherwise: it is never
// mended quietly, since the user must hear that someone may have been at it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/descriptor.h"

namespace rvde {

/// Throws FileError, naming the first path that is wrong and how, unless `top` and every folder below it down
/// to `folder` belongs to this user (or to root) and no one else may write in it, by its mode or by its
/// access list: a group that holds this user alone counts as the user. Below `top` no folder may be a link;
/// `top` itself may be one, as the user's own choice of where his configuration lives.
void checkOwnFolders(const std::filesystem::path& top, const std::filesystem::path& folder);

/// A folder held open once `checkOwnFolders` took the way to it, each folder opened in the one above it and
/// checked as it was opened. What is read or written in it is read or written there, in the folder that was
/// checked, even where someone swaps a folder on the way for a link in the meantime.
class OwnFolder {
 public:
  /// Nothing when a folder on the way is missing. Throws FileError as `checkOwnFolders`.
  static std::optional<OwnFolder> open(const std::filesystem::path& top, const std::filesystem::path& folder);

  /// Throws FileError unless the folder is this user's alone: no one else may enter it.
  void checkPrivate() const;

  /// Whether anything at all holds the name, a link that leads nowhere included.
  bool holds(const std::filesystem::path& name) const;

  /// The file, read through no link, when it is this user's alone: a plain file that no one else may read or
  /// write. Throws FileError otherwise, for a file that is missing, and for one longer than `mostBytes`,
  /// before a byte of it is read.
  std::string readPrivateFile(const std::filesystem::path& name, std::size_t mostBytes) const;

  /// Replaces the file as `writePrivateFile` does, in this folder.
  void writePrivateFile(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  OwnFolder(std::filesystem::path path, OwnedDescriptor folder);

  std::filesystem::path path_;
  OwnedDescriptor folder_;
};

/// Makes the folders from `top` down to `folder` that are missing, each for this user alone, then checks the
/// path as `checkOwnFolders` does, and `folder` as `checkPrivateFolder`. Answers `folder`. Throws FileError.
std::filesystem::path makeOwnFolders(const std::filesystem::path& top, const std::filesystem::path& folder);

/// Throws FileError unless the folder is this user's alone: no link, and no one else may enter it.
void checkPrivateFolder(const std::filesystem::path& folder);

}  // namespace rvde
