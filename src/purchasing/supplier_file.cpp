#include "purchasing/supplier_file.h"

#include "platform/base/text.h"
#include "platform/os/files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Far more than a plant writes in a day; it only stops a naming rule that never frees a name.
constexpr int kMostAttempts = 100000;

/// A name made from order data may not reach outside the folder.
void checkName(const fs::path& folder, const std::string& name) {
  const bool reachesOut = name.empty() || contains(name, "/") || contains(name, "\\") || contains(name, "..");
  if (reachesOut) throw FileError(folder / name, "names no file in the purchase-order folder.");
}

}  // namespace

SupplierFile writeSupplierFile(const fs::path& folder, const SupplierNaming& naming,
                               const SupplierFileContents& contents) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    const SupplierFileName candidate = naming(attempt);
    if (candidate.name.empty() && candidate.number.empty()) break;
    checkName(folder, candidate.name);
    const fs::path file = folder / candidate.name;
    if (fileExists(file)) continue;
    if (placeNewFile(file, contents(candidate.number))) return {file, candidate.number};
  }
  throw FileError(folder / naming(0).name, "has no free name left.");
}

Date neededDate(Date today) {
  Date day = today;
  for (int workdays = 0; workdays < 3;) {
    day = day + 1;
    const bool weekend = day.weekday() == Weekday::Saturday || day.weekday() == Weekday::Sunday;
    if (!weekend) ++workdays;
  }
  return day;
}

std::string supplierDate(Date date) {
  return date.isBlank() ? std::string() : date.text();
}

namespace {

std::string sizeWithDecimals(Decimal inches, int decimals) {
  std::string text = round(inches, decimals).text(decimals);
  while (text.ends_with('0')) text.pop_back();
  return text;
}

}  // namespace

std::string supplierSize(Decimal inches) {
  return sizeWithDecimals(inches, inches >= Decimal(100) ? 3 : 4);
}

std::string screenSizeText(Decimal inches) {
  return sizeWithDecimals(inches, 4);
}

// Mends: the purchase-order files quote nothing, so a comma or a line break in a value would shift the
// vendor's columns after it, or start a line of its own; each becomes a blank.
std::string plainField(std::string_view value) {
  std::string field(value);
  for (char& c : field) {
    if (c == ',' || c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

std::string quotedField(std::string_view value) {
  return "\"" + replaceAll(value, "\"", "\"\"") + "\"";
}

std::string supplierLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line + "\r\n";
}

}  // namespace rvde
