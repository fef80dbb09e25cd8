/*
 * Keeps a copy of each row that is about to be marked deleted, in a table of the same name in a
 * folder of its own. A removal locks the row, stores the copy, writes a line about it and only
 * then marks the row. The tables of copies stay open in a map between calls, so later rows of the
 * same table go straight to theirs. File faults are turned into TableError, so a caller has one
 * type to catch for both.
 */
#include "store/orphan_keeping.h"

#include <fmt/core.h>

#include <vector>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/data_directory.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using Kind = TableError::Kind;

constexpr FieldName kOrderNumber{"fwkorderno"};
constexpr FieldName kSerialNumber{"fserialno"};

std::string textOf(const Row& row, FieldName name) {
  // A table without the field gives an empty text, so rows of any table can be noted.
  return row.has(name) ? trim(row.value(name).text()) : std::string();
}

/// The fields of `from` that `to` lacks, such as those that an upgrade added since it was made.
std::vector<Field> missingFields(const Layout& from, const Layout& to) {
  std::vector<Field> missing;
  for (const Field& field : from.fields()) {
    if (!to.has(field)) missing.push_back(field);
  }
  return missing;
}

}  // namespace

OrphanKeeping::OrphanKeeping(const Session& session)
    : session_(session), folder_(session.gdatadir() / "ORPHANS") {}

bool OrphanKeeping::remove(Table& table, Row& row, std::string_view reason) {
  // Locked first, so that a row whose order someone is still entering is neither copied nor removed.
  if (!table.lock(row)) return false;
  // A throw from here leaves the row unmarked, as the marking comes after it.
  keep(table, row, reason);
  row.remove();
  table.unlock(row);
  return true;
}

void OrphanKeeping::keep(const Table& table, const Row& row, std::string_view reason) {
  Table& copies = copiesOf(table);
  copies.append(row);
  // Committed row by row, so the copy is stored before the caller marks the original.
  if (const CommitResult stored = copies.commit(); !stored) throw stored.failures.front().error;
  note(table, row, reason);
}

Table& OrphanKeeping::copiesOf(const Table& table) {
  const std::string name = lower(table.file().stem().string());
  // The key is the lower-case stem without the folder: KXWOM.DBF and kxwom.dbf share one entry.
  if (const auto open = copies_.find(name); open != copies_.end()) return open->second;

  const fs::path file = inAnyCase(folder_ / name);
  const OpenOptions options{.buffered = true, .clock = &session_.clock()};
  try {
    makeFolder(folder_);
  } catch (const FileError& fault) {
    throw TableError(Kind::WriteFailed, file, fault.what());
  }
  if (!Table::exists(file))
    return copies_.emplace(name, Table::create(file, table.layout(), {}, options)).first->second;
  // The table opened to read the layout is a temporary, gone before the exclusive opening below,
  // which in turn ends before the table is opened for keeping.
  if (const std::vector<Field> missing = missingFields(table.layout(), Table::open(file).layout());
      !missing.empty()) {
    Table::open(file, {.exclusive = true}).addFields(missing);
  }
  return copies_.emplace(name, Table::open(file, options)).first->second;
}

void OrphanKeeping::note(const Table& table, const Row& row, std::string_view reason) {
  const std::string line = fmt::format(
      "{}  {}  order {}  serial {}  {}", session_.clock().now().sortableText(),
      lower(table.file().stem().string()), textOf(row, kOrderNumber), textOf(row, kSerialNumber), reason);
  const fs::path list = folder_ / "orphans.txt";
  try {
    appendToFile(list, line + "\r\n");
  } catch (const FileError& fault) {
    throw TableError(Kind::WriteFailed, list, fault.what());
  }
  session_.prompts().log("Kept in ORPHANS: " + line);
}

}  // namespace rvde
