#pragma once

// Rows of named, typed columns, written for the spreadsheets and other programs of the office: an Excel 5
// workbook, delimited text, HTML, DIF or SYLK.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/value.h"

namespace rvde {

struct SheetColumn {
  std::string name;
  Value::Type type = Value::Type::Text;

  /// In characters, for the workbook's column.
  int width = 10;

  /// For numbers.
  int decimals = 0;
};

/// Texts are the program's Windows-1252. A null cell is left empty.
struct Sheet {
  std::string title = "Sheet1";
  std::vector<SheetColumn> columns;
  std::vector<std::vector<Value>> rows;

  /// Delimited text begins with a line of the column names, as other programs' reports expect.
  bool namesFirst = false;
};

enum class SheetFormat {
  /// A workbook of version 5.0, the column names in its first row.
  Excel5,
  /// Text fields in double quotes, separated by commas, tabs or single blanks, with no heading line.
  CommaDelimited,
  TabDelimited,
  BlankDelimited,
  /// A page with one table, the column names in its heading.
  Html,
  /// Data Interchange Format and Symbolic Link, the column names in the first row.
  Dif,
  Sylk,
};

/// The usual extension: ".xls", ".csv", ".txt", ".htm", ".dif", ".slk".
std::string extensionOf(SheetFormat format);

/// The file's bytes. Throws std::length_error where the workbook cannot hold the sheet (16,384 rows and
/// 256 columns).
std::string sheetBytes(const Sheet& sheet, SheetFormat format);

/// Appears whole or not at all; throws FileError naming the file.
void writeSheet(const Sheet& sheet, SheetFormat format, const std::filesystem::path& file);

}  // namespace rvde
