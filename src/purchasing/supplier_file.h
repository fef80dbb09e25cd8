#pragma once

// The purchase-order files that a plant sends its glass, screen and paint suppliers. Each is comma-separated
// Windows-1252 text with a header line, every line ended by CR LF. Values are never quoted, but for the paint
// file's quoted texts, so a comma or a line break in a value becomes a blank. A file never replaces an
// earlier one: each kind has its own rule for the names to try, and the order number goes with the name
// taken.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

/// One name that a purchase-order file may take, and the order number that its rows then carry.
struct SupplierFileName {
  std::string name;
  std::string number;
};

/// The `attempt`th name to try (0 first) of one kind of file; an empty name and number when its kind has no
/// more names.
using SupplierNaming = std::function<SupplierFileName(int attempt)>;

/// The file in place, and the order number its rows carry.
struct SupplierFile {
  std::filesystem::path path;
  std::string number;
};

/// The whole contents of a file, given the order number of the name being tried.
using SupplierFileContents = std::function<std::string(const std::string& number)>;

/// Puts a new file in `folder` under the first free name of `naming`, in any letter case. When another
/// station takes a name between the look and the write, the next name is tried and the contents built again.
/// The file is there whole or not at all. Throws FileError, naming the file, when it cannot be written, when
/// a name holds a folder separator or "..", or when the names run out.
SupplierFile writeSupplierFile(const std::filesystem::path& folder, const SupplierNaming& naming,
                               const SupplierFileContents& contents);

/// The day a supplier is asked to deliver: the third Monday-to-Friday day after today, today not counted.
Date neededDate(Date today);

/// MM/DD/YYYY; empty for the blank date.
std::string supplierDate(Date date);

/// A size in inches with four decimals (three from 100 on), trailing zeros dropped but the point kept:
/// 23.0625, 23.5, "24." and "100.063".
std::string supplierSize(Decimal inches);

/// A screen's size for the screen vendor: four decimals at any size, trailing zeros dropped but the point
/// kept (35.25, "36.", 100.0625).
std::string screenSizeText(Decimal inches);

/// A value as an unquoted field: commas, carriage returns and line feeds become blanks.
std::string plainField(std::string_view value);

/// A value in double quotes, inner quotes doubled.
std::string quotedField(std::string_view value);

/// The fields joined by commas, with CR LF behind.
std::string supplierLine(const std::vector<std::string>& fields);

}  // namespace rvde
