/*
 * Picks the writer for a sheet format and supplies the two helpers that the writers share, one to
 * fetch a cell and one to turn it into text. writeSheet gets the complete bytes from sheetBytes
 * and hands them to writeFile.
 */
#include "platform/sheets/sheet.h"

#include "platform/os/files.h"
#include "platform/sheets/sheet_cells.h"

namespace rvde {

// The reference points into the row or to a static null, so it must not outlive the row.
const Value& cellOf(const std::vector<Value>& row, std::size_t column) {
  static const Value kNull;
  return column < row.size() ? row[column] : kNull;
}

std::string cellText(const Value& value, int decimals) {
  switch (value.type()) {
    case Value::Type::Null:
      return "";
    case Value::Type::Logical:
      return value.logical() ? "T" : "F";
    case Value::Type::Number:
      // A negative count leaves the number in its own form. 0 is a real request for no decimals,
      // and it is also the default of a SheetColumn.
      return decimals >= 0 ? value.number().text(decimals) : value.number().text();
    case Value::Type::Text:
      return value.text();
    case Value::Type::Date:
      return value.date().isBlank() ? "" : value.date().text();
    case Value::Type::DateTime:
      return value.dateTime().isBlank() ? "" : value.dateTime().text();
  }
  return "";
}

std::string extensionOf(SheetFormat format) {
  switch (format) {
    case SheetFormat::Excel5:
      return ".xls";
    case SheetFormat::CommaDelimited:
      return ".csv";
    case SheetFormat::TabDelimited:
    case SheetFormat::BlankDelimited:
      return ".txt";
    case SheetFormat::Html:
      return ".htm";
    case SheetFormat::Dif:
      return ".dif";
    case SheetFormat::Sylk:
      return ".slk";
  }
  return "";
}

// The three delimited formats differ only in the separator.
std::string sheetBytes(const Sheet& sheet, SheetFormat format) {
  switch (format) {
    case SheetFormat::Excel5:
      return workbookBytes(sheet);
    case SheetFormat::CommaDelimited:
      return delimitedBytes(sheet, ',');
    case SheetFormat::TabDelimited:
      return delimitedBytes(sheet, '\t');
    case SheetFormat::BlankDelimited:
      return delimitedBytes(sheet, ' ');
    case SheetFormat::Html:
      return htmlBytes(sheet);
    case SheetFormat::Dif:
      return difBytes(sheet);
    case SheetFormat::Sylk:
      return sylkBytes(sheet);
  }
  return "";
}

void writeSheet(const Sheet& sheet, SheetFormat format, const std::filesystem::path& file) {
  // The bytes are made before writeFile is called, so a sheet too large for the workbook throws
  // without touching the file.
  writeFile(file, sheetBytes(sheet, format));
}

}  // namespace rvde
