#pragma once

// Tables and settings hold paths as people typed them: in Windows-1252, in any letter case, with either
// separator and perhaps a drive letter. Inside the program a path is real, and is never upper-cased or cut.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rvde {

/// Changes only the encoding and the separators. For stored text, use PathResolver.
std::filesystem::path pathOfText(std::string_view text);

/// For messages and logs. To fill a field, use `PathResolver::storedText`.
std::string textOfPath(const std::filesystem::path& path);

/// The path as the disk spells it, as far as it exists, and as given from there on. An exact match wins.
std::filesystem::path inAnyCase(const std::filesystem::path& path);

/// The file or folder as the disk spells it, or nothing when there is none.
std::optional<std::filesystem::path> findInAnyCase(const std::filesystem::path& path);

/// The path up to and with its last whole folder of that name, in any letter case.
std::optional<std::filesystem::path> upToFolder(const std::filesystem::path& path, std::string_view folder);

/// The folder above the last "Data" of a data directory. Without one, the folder above the data directory.
std::filesystem::path cutAtData(const std::filesystem::path& dataDirectory);

/// Whether a text from outside, such as an order number, can name a file without leaving its folder.
bool isPlainFileName(std::string_view text);

/// Turns stored path text into the real paths of one installation, and back.
class PathResolver {
 public:
  /// Without a drive root, it is the folder that holds the installation.
  explicit PathResolver(const std::filesystem::path& installation,
                        const std::filesystem::path& driveRoot = {});

  const std::filesystem::path& installation() const { return installation_; }
  const std::filesystem::path& driveRoot() const { return driveRoot_; }

  /// A drive letter or a leading backslash means the drive root, and a leading slash the computer's own root.
  /// Any other text starts from `base`, or from the installation. The result is spelled as `inAnyCase` does,
  /// has no closing separator, and need not exist. A blank text gives an empty path.
  std::filesystem::path resolve(std::string_view stored, const std::filesystem::path& base = {}) const;

  /// A text that resolves to `path`: "\KTR\Data" below the drive root, and the real path elsewhere. Nothing
  /// when it is longer than `width`, or when a character of the path cannot be stored.
  std::optional<std::string> storedText(const std::filesystem::path& path, size_t width) const;

  /// The folder above the last "KTR" of `path`. Without one, the folder above the installation.
  std::filesystem::path cutAtKtr(const std::filesystem::path& path) const;

  /// The folder above the first "KTR" of `path` below the drive root, for what is kept beside the outermost
  /// installation folder. Without one, the folder above the installation.
  std::filesystem::path cutAtFirstKtr(const std::filesystem::path& path) const;

 private:
  std::filesystem::path installation_;
  std::filesystem::path driveRoot_;
};

}  // namespace rvde
