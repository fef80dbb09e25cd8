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
};

/// Adds the file's records to `into` in the order they stand, and answers the rows it added. Nothing is
/// checked or numbered; a file that cannot be read adds nothing.
ImportedRows importOrderText(const OrderTables& into, const std::filesystem::path& file);

/// `importOrderText` under the notice "Retrieving Order Entry data....". Always true; `fileName` is the
/// file's name without its folder, as the caller shows it.
bool comimporttextorderfile(const OrderTables& into, const std::filesystem::path& file,
                            std::string_view fileName, ImportedRows* added = nullptr);

}  // namespace rvde
