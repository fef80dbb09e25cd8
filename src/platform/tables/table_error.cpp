/*
 * Builds the one-sentence message that a TableError carries, from its kind, its file and an
 * optional detail. The kind picks the predicate, and the constructor hands the finished sentence
 * to runtime_error.
 */
#include "platform/tables/table_error.h"

#include <string>

#include "platform/base/encoding.h"

namespace rvde {
namespace {

std::string_view complaintOf(TableError::Kind kind) {
  using enum TableError::Kind;
  switch (kind) {
    case Missing:
      return "does not exist";
    case InUse:
      return "is in use";
    case NotATable:
      return "is not a table, or is damaged";
    case BadMemo:
      return "has a missing or damaged memo file";
    case DamagedIndex:
      return "has a missing or damaged index";
    case DiskFull:
      return "cannot be written because the disk is full";
    case ReadFailed:
      return "cannot be read";
    case WriteFailed:
      return "cannot be written";
    case RowLocked:
      return "has a record that is locked by another user";
    case NoSuchField:
      return "lacks a field";
    case NoSuchTag:
      return "lacks an index tag";
    case NumberTooWide:
      return "has no room for a number";
    // Shares the general sentence after the switch, which also keeps a value outside the
    // enumerators from running off the end.
    case Misuse:
      break;
  }
  return "cannot do what was asked";
}

// InUse on a.dbf without detail gives "The table a.dbf is in use." The detail is appended without
// the conversion that the file name gets.
std::string messageOf(TableError::Kind kind, const std::filesystem::path& file, std::string_view detail) {
  std::string message = file.empty() ? "The table " : "The table " + fromUtf8(file.string()) + " ";
  message += complaintOf(kind);
  if (!detail.empty()) message.append(": ").append(detail);
  return message + ".";
}

}  // namespace

// The base is initialized before the members, so the message is built before `file` is moved from.
TableError::TableError(Kind kind, std::filesystem::path file, std::string_view detail)
    : std::runtime_error(messageOf(kind, file, detail)), kind_(kind), file_(std::move(file)) {}

}  // namespace rvde
