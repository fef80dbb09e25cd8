#pragma once

// The insulated-glass order file: the glass vendor's header line, then one row for each lite ordered. A run
// gathers its rows first and puts the file in place before it marks any unit as ordered.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "purchasing/supplier_file.h"

namespace rvde {

/// The fields of one row from "JobName" on; the order number, dates and line number are the file's.
using GlassOrderRow = std::vector<std::string>;

struct GlassOrderSource {
  std::filesystem::path folder;
  std::string plantCode;
  /// The plant's customer number at the glass vendor.
  std::string customerNumber;
  Date today;
};

/// Writes the file under the day's first free name, with only the header when there are no rows, and answers
/// it. Throws FileError, naming the file, when it cannot be written; then no file is left.
SupplierFile writeGlassOrderFile(const GlassOrderSource& source, const std::vector<GlassOrderRow>& rows);

}  // namespace rvde
