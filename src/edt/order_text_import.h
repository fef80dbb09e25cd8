#pragma once

// Reads an EDT or transfer text file into a set of order tables, a row for each record it recognises.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class OrderTables;

/// The rows that one file added, so that two files holding the same order number stay apart.
struct ImportedRows {
  std::vector<Row> headers;
  std::vector<Row> lines;
  std::vector<Row> units;
  std::vector<Row> accessories;

  /// Why the file added nothing though it could be read: a record cut off or out of step, told in words
  /// that name the record. Empty for a whole file.
  std::string damage;
};

/// Adds the file's records to `into` in the order they stand, and answers the rows it added. Nothing is
/// numbered. A file that cannot be read adds nothing, and so does one with a record whose fields are not
/// whole triples of name, type and value closed by "|": one cut off on its way, or whose fields slipped,
/// would put values into the wrong fields or leave lines out. The last record may lack its line end.
ImportedRows importOrderText(const OrderTables& into, const std::filesystem::path& file);

/// `importOrderText` under the notice "Retrieving Order Entry data....". `fileName` is the file's name
/// without its folder, as the caller shows it. A damaged file is told of by that name, and answers false.
bool comimporttextorderfile(const OrderTables& into, const std::filesystem::path& file,
                            std::string_view fileName, ImportedRows* added = nullptr);

}  // namespace rvde
