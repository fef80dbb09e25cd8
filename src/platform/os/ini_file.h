#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// A settings file that people edit, in UTF-8 or Windows-1252:
///
///     [Accounts]
///     ; Dealers who pay no delivery fee.
///     NoDeliveryFee = ASHMEDOW, VORH
///
/// Headings only group the lines for the reader, so a name means the same anywhere, in any letter case, and
/// its last line holds. A comment is a whole line that begins with ";" or "#"; a value may hold both. A value
/// loses the blanks around it unless it stands in double quotes.
class IniFile {
 public:
  IniFile() = default;

  /// A missing file holds no settings. Throws FileError for one that is unreadable or has a senseless line.
  static IniFile read(const std::filesystem::path& file);

  /// `file` is only named in errors.
  static IniFile parse(std::string_view content, const std::filesystem::path& file = {});

  bool has(std::string_view name) const;

  /// `otherwise` stands for a setting that is absent, not for one that is empty.
  std::string text(std::string_view name, std::string_view otherwise = {}) const;

  /// The trimmed pieces between commas, without empty ones.
  std::vector<std::string> list(std::string_view name) const;

  /// Nothing for a setting that is absent or empty. Throws FileError for one that is not of the kind.
  std::optional<Decimal> number(std::string_view name) const;
  std::optional<bool> yesOrNo(std::string_view name) const;

  /// Changes the value in memory only.
  void set(std::string_view name, std::string_view value);

  /// Changes the value, and writes it into the file in the place of its last line, or at the end. The other
  /// lines stay as they are. Throws FileError when the file cannot be written.
  void store(std::string_view name, std::string_view value);

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace rvde
