#pragma once

// The version record of a program file. Our program files are ELF files, and the record is a section of its
// own in the file that holds the version text, ended by a zero byte. A program places its record with
// versionRecordOf, and the record is read from the file as it lies on the disk, whatever is running.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// The name of the section that holds the record.
#define RVDE_VERSION_RECORD_SECTION ".fileversion"

namespace rvde {

/// The bytes of a record of `version`, `Size` being its length. A program places them in its file with
///   [[gnu::used, gnu::retain, gnu::section(RVDE_VERSION_RECORD_SECTION)]] constexpr auto record = ...;
template <std::size_t Size>
constexpr std::array<char, Size + 1> versionRecordOf(std::string_view version) {
  std::array<char, Size + 1> record{};
  for (std::size_t i = 0; i < Size && i < version.size(); ++i) record[i] = version[i];
  return record;
}

/// The version text of the record in `program`, trimmed. Empty when the file cannot be read, is no ELF file
/// or has no record.
std::string fileVersionOf(const std::filesystem::path& program);

}  // namespace rvde
