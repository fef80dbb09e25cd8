#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace rvde {

/// A fault in a table's files, its locks or what was asked of it. `what()` is fit to show, and names the
/// file.
class TableError : public std::runtime_error {
 public:
  enum class Kind {
    Missing,
    InUse,
    NotATable,
    BadMemo,
    DamagedIndex,
    DiskFull,
    ReadFailed,
    WriteFailed,
    RowLocked,
    NoSuchField,
    NoSuchTag,
    NumberTooWide,
    Misuse,
  };

  TableError(Kind kind, std::filesystem::path file, std::string_view detail = {});

  Kind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  Kind kind_;
  std::filesystem::path file_;
};

}  // namespace rvde
