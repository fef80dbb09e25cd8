/*
 * Puts the header and the numbered rows together as one text and hands it to writeSupplierFile
 * with the naming rule. The contents are a function of the order number because that number stands
 * on each row.
 */
#include "purchasing/glass_order_file.h"

#include "purchasing/glass_order_fields.h"

namespace rvde {
namespace {

std::string glassOrderContents(const GlassOrderSource& source, const std::vector<GlassOrderRow>& rows,
                               const std::string& number) {
  const std::string start = glassStartText(source.customerNumber, number, source.today);
  std::string contents = glassOrderHeader() + "\r\n";
  int poLine = 0;
  for (const GlassOrderRow& row : rows) {
    // The start already holds four columns with their commas, so it must not pass through
    // glassField, which would blank them.
    std::vector<std::string> fields{start, std::to_string(++poLine)};
    for (const std::string& field : row) fields.push_back(glassField(field));
    contents += supplierLine(fields);
  }
  return contents;
}

}  // namespace

SupplierFile writeGlassOrderFile(const GlassOrderSource& source, const std::vector<GlassOrderRow>& rows) {
  const auto naming = [&](int attempt) { return glassOrderName(source.plantCode, source.today, attempt); };
  const auto contents = [&](const std::string& number) { return glassOrderContents(source, rows, number); };
  return writeSupplierFile(source.folder, naming, contents);
}

}  // namespace rvde
