#include "edt/order_text_import.h"

#include <fmt/format.h>

#include "edt/edt_text.h"
#include "orders/please_wait.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

std::string readOrNothing(const std::filesystem::path& file) {
  try {
    return readFile(file);
  } catch (const FileError&) {
    return {};
  }
}

Table& tableFor(const OrderTables& tables, EdtTarget target) {
  switch (target) {
    case EdtTarget::Header:
      return tables.headers();
    case EdtTarget::Line:
      return tables.lines();
    case EdtTarget::Unit:
      return tables.units();
    default:
      return tables.accessories();
  }
}

std::vector<Row>& rowsFor(ImportedRows& rows, EdtTarget target) {
  switch (target) {
    case EdtTarget::Header:
      return rows.headers;
    case EdtTarget::Line:
      return rows.lines;
    case EdtTarget::Unit:
      return rows.units;
    default:
      return rows.accessories;
  }
}

/// A record as the writer makes it: the tag, then name, one type letter and value for each field, each
/// closed by "|".
// Mends: a record cut off in transit, or whose fields slipped out of step (a type of more than one letter),
// would be taken for a whole order missing part of its fields or with values in the wrong fields. The whole
// file is left unread, not only the order that holds such a record: the dealer is asked to send the file
// again, and the orders of it that had been read would then come in a second time.
bool isWhole(std::string_view line) {
  const std::vector<std::string> parts = split(withoutChars(line, "\r\n"), '|');
  if (parts.size() < 2 || !parts.back().empty() || (parts.size() - 2) % 3 != 0) return false;
  for (size_t type = 2; type < parts.size(); type += 3) {
    if (parts[type].size() != 1) return false;
  }
  return true;
}

void removeAll(std::vector<Row>& rows) {
  for (Row& row : rows) row.remove();
  rows.clear();
}

void dropRead(ImportedRows& added, std::string damage) {
  for (std::vector<Row>* rows : {&added.headers, &added.lines, &added.units, &added.accessories}) {
    removeAll(*rows);
  }
  added.damage = std::move(damage);
}

std::string damageText(const std::filesystem::path& file, int record) {
  return fmt::format(
      "Record {} of {} does not hold its fields whole: it was cut off, or its fields slipped "
      "out of step.",
      record, textOfPath(file.filename()));
}

}  // namespace

ImportedRows importOrderText(const OrderTables& into, const std::filesystem::path& file) {
  ImportedRows added;
  int record = 0;
  // A line may be of any length; its CR is taken off with its LF.
  for (const std::string& line : split(readOrNothing(file), '\n')) {
    ++record;
    const EdtRecord read = readEdtRecord(line);
    if (read.target == EdtTarget::None) continue;
    if (!isWhole(line)) {
      dropRead(added, damageText(file, record));
      break;
    }
    Row row = tableFor(into, read.target).append();
    fillFromEdt(row, read.entries);
    rowsFor(added, read.target).push_back(row);
  }
  return added;
}

bool comimporttextorderfile(const OrderTables& into, const std::filesystem::path& file,
                            std::string_view fileName, ImportedRows* added) {
  PleaseWait wait(into.session().prompts(), "Retrieving Order Entry data....");
  ImportedRows rows = importOrderText(into, file);
  const bool whole = rows.damage.empty();
  if (!whole) {
    wait.close();
    into.session().prompts().tell("Damaged Order File",
                                  fmt::format("None of the orders in {} has been read.\r\r{}\r\rPlease have "
                                              "the file sent again.",
                                              fileName, rows.damage),
                                  Icon::Stop);
  }
  if (added) *added = std::move(rows);
  return whole;
}

}  // namespace rvde
