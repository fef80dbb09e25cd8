#include "edt/order_text_import.h"

#include "edt/edt_text.h"
#include "orders/please_wait.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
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

}  // namespace

ImportedRows importOrderText(const OrderTables& into, const std::filesystem::path& file) {
  ImportedRows added;
  // A line may be of any length; its CR is taken off with its LF.
  for (const std::string& line : split(readOrNothing(file), '\n')) {
    const EdtRecord record = readEdtRecord(line);
    if (record.target == EdtTarget::None) continue;
    Row row = tableFor(into, record.target).append();
    fillFromEdt(row, record.entries);
    rowsFor(added, record.target).push_back(row);
  }
  return added;
}

bool comimporttextorderfile(const OrderTables& into, const std::filesystem::path& file,
                            std::string_view /*fileName*/, ImportedRows* added) {
  PleaseWait wait(into.session().prompts(), "Retrieving Order Entry data....");
  ImportedRows rows = importOrderText(into, file);
  if (added) *added = std::move(rows);
  return true;
}

}  // namespace rvde
