// The sheet as text: delimited, HTML, DIF and SYLK. Lines end in CR LF, as the office's programs expect.

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/sheets/sheet_cells.h"

namespace rvde {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string inQuotes(std::string_view text) {
  std::string doubled;
  for (char c : text) doubled += c == '"' ? std::string("\"\"") : std::string(1, c);
  return "\"" + doubled + "\"";
}

std::string delimitedField(const Value& value, int decimals) {
  if (value.type() == Value::Type::Text) return inQuotes(trimRight(value.text()));
  return cellText(value, decimals);
}

/// Puts `mark` in place of each line break of a text, whether it ends in CR LF, CR or LF alone.
std::string withLineBreaksAs(std::string_view text, std::string_view mark) {
  std::string marked;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\r' && c != '\n') {
      marked += c;
      continue;
    }
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    marked += mark;
  }
  return marked;
}

// Mends: a line break in a text (a PO number can carry one) would end the text's line, and what followed it
// would be read as records of their own: cells, numbers and expressions that a spreadsheet runs.

/// DIF has no way to hold a line break inside a string, so each one becomes a blank.
std::string difText(std::string_view text) {
  return inQuotes(withLineBreaksAs(text, " "));
}

/// SYLK doubles a semicolon and writes a line break as ESC, blank, colon, which the spreadsheets read back as
/// a line break inside the cell.
std::string sylkText(std::string_view text) {
  std::string doubled;
  for (char c : withLineBreaksAs(text, "\x1B :")) doubled += c == ';' ? std::string(";;") : std::string(1, c);
  return "\"" + doubled + "\"";
}

std::string htmlEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string delimitedBytes(const Sheet& sheet, char separator) {
  std::string bytes;
  if (sheet.namesFirst) {
    std::vector<std::string> names;
    for (const SheetColumn& column : sheet.columns) names.push_back(column.name);
    bytes += join(names, std::string(1, separator)) + std::string(kLineEnd);
  }
  for (const std::vector<Value>& row : sheet.rows) {
    std::string line;
    for (std::size_t column = 0; column < sheet.columns.size(); ++column) {
      if (column > 0) line += separator;
      line += delimitedField(cellOf(row, column), sheet.columns[column].decimals);
    }
    bytes += line + std::string(kLineEnd);
  }
  return bytes;
}

std::string htmlBytes(const Sheet& sheet) {
  std::string bytes = fmt::format(
      "<!DOCTYPE html>{0}<html>{0}<head>{0}<meta charset=\"windows-1252\">{0}<title>{1}</title>{0}</head>{0}"
      "<body>{0}<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">{0}<tr>",
      kLineEnd, htmlEscaped(sheet.title));
  for (const SheetColumn& column : sheet.columns) bytes += "<th>" + htmlEscaped(column.name) + "</th>";
  bytes += "</tr>" + std::string(kLineEnd);
  for (const std::vector<Value>& row : sheet.rows) {
    bytes += "<tr>";
    for (std::size_t column = 0; column < sheet.columns.size(); ++column) {
      const Value& value = cellOf(row, column);
      const bool isNumber = value.type() == Value::Type::Number;
      bytes += isNumber ? "<td align=\"right\">" : "<td>";
      bytes += htmlEscaped(trimRight(cellText(value, sheet.columns[column].decimals))) + "</td>";
    }
    bytes += "</tr>" + std::string(kLineEnd);
  }
  return bytes + fmt::format("</table>{0}</body>{0}</html>{0}", kLineEnd);
}

std::string difBytes(const Sheet& sheet) {
  std::string bytes;
  auto add = [&](std::string_view a, std::string_view b) {
    bytes += std::string(a) + "\r\n" + std::string(b) + "\r\n";
  };
  add("TABLE", "0,1");
  add("\"\"", "VECTORS");
  add(fmt::format("0,{}", sheet.columns.size()), "\"\"");
  add("TUPLES", fmt::format("0,{}", sheet.rows.size() + 1));
  add("\"\"", "DATA");
  add("0,0", "\"\"");
  add("-1,0", "BOT");
  for (const SheetColumn& column : sheet.columns) add("1,0", difText(column.name));
  for (const std::vector<Value>& row : sheet.rows) {
    add("-1,0", "BOT");
    for (std::size_t column = 0; column < sheet.columns.size(); ++column) {
      const Value& value = cellOf(row, column);
      if (value.type() == Value::Type::Number) {
        add("0," + value.number().text(), "V");
      } else if (value.type() == Value::Type::Logical) {
        add(value.logical() ? "0,1" : "0,0", value.logical() ? "TRUE" : "FALSE");
      } else {
        add("1,0", difText(trimRight(cellText(value))));
      }
    }
  }
  add("-1,0", "EOD");
  return bytes;
}

std::string sylkBytes(const Sheet& sheet) {
  std::string bytes = "ID;PRVDE;N;E\r\n";
  auto cell = [&](std::size_t row, std::size_t column, const std::string& content) {
    bytes += fmt::format("C;Y{};X{};K{}\r\n", row + 1, column + 1, content);
  };
  for (std::size_t column = 0; column < sheet.columns.size(); ++column)
    cell(0, column, sylkText(sheet.columns[column].name));
  for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
    for (std::size_t column = 0; column < sheet.columns.size(); ++column) {
      const Value& value = cellOf(sheet.rows[row], column);
      if (value.isNull()) continue;
      if (value.type() == Value::Type::Number) {
        cell(row + 1, column, value.number().text());
      } else if (value.type() == Value::Type::Logical) {
        cell(row + 1, column, value.logical() ? "TRUE" : "FALSE");
      } else {
        cell(row + 1, column, sylkText(trimRight(cellText(value))));
      }
    }
  }
  return bytes + "E\r\n";
}

}  // namespace rvde
