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

/// Whether `path` is `folder` or lies below it, folder by folder in any letter case: the text of the one,
/// ending in a backslash, begins with that of the other.
bool liesIn(const std::filesystem::path& path, const std::filesystem::path& folder);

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

  // The cuts below read a path as its stored text would: below the drive root when it lies there, from the
  // computer's own root otherwise. They look for a piece of text in any letter case, so a cut may fall inside
  // a folder's name ("Data" inside "Database"); the folder then ends where the cut falls.

  /// The data root: the path before its first "\Data". Without one, the folder above the path.
  std::filesystem::path beforeFirstBackslashData(const std::filesystem::path& path) const;

  /// The path before its first "Data", also one inside a word: D:\Database\KTR\Data gives D:\. Without
  /// one, the folder above the path.
  std::filesystem::path beforeFirstData(const std::filesystem::path& path) const;

  /// The path before its first "DATA\": a folder ending in DATA counts, one that only begins with it does
  /// not. Without one, the folder above the path.
  std::filesystem::path beforeFirstDataBackslash(const std::filesystem::path& path) const;

  /// The path before its first "\KTR", also of a folder that only begins with KTR: F:\PLANT\KTR2\DATA gives
  /// F:\PLANT. Without one, the folder beside the installation that holds the path, the one above its data
  /// root: F:\ZIRUZ\DATA gives F:\, as the two plants' installations stand side by side there.
  std::filesystem::path beforeFirstBackslashKtr(const std::filesystem::path& path) const;

  /// The path before its second "KTR": F:\KTR\KTR2\DATA gives F:\KTR. With fewer, as
  /// `beforeFirstBackslashKtr`, so that the folder is the same one that a single installation would have.
  std::filesystem::path beforeSecondKtr(const std::filesystem::path& path) const;

  /// The path with every "DATA\" in it taken out: F:\KTR\DATA gives F:\KTR.
  std::filesystem::path withoutDataFolders(const std::filesystem::path& path) const;

 private:
  /// A path as stored text below `base`, each folder after a backslash.
  struct PathText {
    std::filesystem::path base;
    std::string text;
    std::filesystem::path folderOf(std::string_view folder) const;
  };
  PathText asText(const std::filesystem::path& path) const;

  /// The folder of the text before the `occurrence`th `piece`, in any letter case; nothing without one.
  std::optional<std::filesystem::path> before(const std::filesystem::path& path, std::string_view piece,
                                              int occurrence = 1) const;

  std::filesystem::path installation_;
  std::filesystem::path driveRoot_;
};

}  // namespace rvde
