// An Excel 5 workbook of one sheet: the "Book" stream of BIFF5 records in a compound file. Text is stored as
// Windows-1252, which the workbook's code page says.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/sheets/compound_file.h"
#include "platform/sheets/sheet_cells.h"

namespace rvde {
namespace {

// Includes the heading row, which leaves 16,383 for data.
constexpr std::size_t kMostRows = 16384;
constexpr std::size_t kMostColumns = 256;
constexpr std::size_t kLongestText = 255;

// The cell formats after the fifteen style formats that every workbook starts with.
constexpr std::uint16_t kGeneralCell = 15;
// These numbers are positions in the list of formats that globals writes, so the order there and
// the values here must change together.
constexpr std::uint16_t kTwoDecimalsCell = 16;
constexpr std::uint16_t kDateCell = 17;
constexpr std::uint16_t kHeadingCell = 18;

/// Little-endian record data.
class Bytes {
 public:
  Bytes& u8(std::uint8_t value) {
    data_ += static_cast<char>(value);
    return *this;
  }
  // The low byte goes first: 0x0500 is stored as 00 05. The wider methods build on this one.
  Bytes& u16(std::uint16_t value) { return u8(value & 0xFF).u8(value >> 8); }
  Bytes& u32(std::uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
  Bytes& f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
  }
  // The length takes one byte, so the text may have at most 255 characters.
  Bytes& text8(std::string_view text) {
    u8(static_cast<std::uint8_t>(text.size()));
    data_ += text;
    return *this;
  }
  Bytes& text16(std::string_view text) {
    u16(static_cast<std::uint16_t>(text.size()));
    data_ += text;
    return *this;
  }
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

// A record is its id, the length of its body and the body. The first two make a head of 4 bytes,
// which globals counts on when it notes where the sheet's offset lies.
void record(std::string& stream, std::uint16_t id, const Bytes& body) {
  Bytes head;
  head.u16(id).u16(static_cast<std::uint16_t>(body.data().size()));
  stream += head.data() + body.data();
}

// Opens each of the stream's two parts, the globals and the worksheet; a record 0x000A closes
// each.
void beginning(std::string& stream, std::uint16_t kind) {
  record(stream, 0x0809, Bytes().u16(0x0500).u16(kind).u16(0x0DBB).u16(0x07CC));
}

void font(std::string& stream, bool bold) {
  record(stream, 0x0031,
         Bytes()
             .u16(200)
             .u16(0)
             .u16(0x7FFF)
             .u16(bold ? 700 : 400)
             .u16(0)
             .u8(0)
             .u8(0)
             .u8(0)
             .u8(0)
             .text8("Arial"));
}

/// A style format, or a cell format that takes its font and number format.
void format(std::string& stream, std::uint16_t fontIndex, std::uint16_t numberFormat, bool isStyle) {
  const std::uint16_t kind = isStyle ? 0xFFF5 : 0x0001;
  record(stream, 0x00E0,
         Bytes().u16(fontIndex).u16(numberFormat).u16(kind).u16(0x0020).u32(0x000020C0).u32(0));
}

// Writes the part that describes the whole workbook. The position of the sheet is not known yet,
// so a zero is written for it and sheetOffsetAt reports where workbookBytes must fill it in.
void globals(std::string& stream, std::string_view title, std::size_t& sheetOffsetAt) {
  beginning(stream, 0x0005);
  record(stream, 0x0042, Bytes().u16(1252));
  record(stream, 0x003D,
         Bytes().u16(0).u16(0).u16(0x3000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258));
  // Four fonts and a fifth for headings: the workbook never refers to the fourth.
  for (int i = 0; i < 4; ++i) font(stream, false);
  font(stream, true);
  // The style formats take positions 0 to 14, so the four cell formats after them get 15 to 18.
  for (int i = 0; i < 15; ++i) format(stream, 0, 0, true);
  format(stream, 0, 0, false);
  format(stream, 0, 2, false);
  format(stream, 0, 14, false);
  format(stream, 4, 0, false);
  record(stream, 0x0293, Bytes().u16(0x8000).u8(0).u8(0xFF));
  // Taken before the record is added: the offset is the first field after the 4-byte head.
  sheetOffsetAt = stream.size() + 4;
  record(stream, 0x0085, Bytes().u32(0).u16(0).text8(title.substr(0, 31)));
  record(stream, 0x000A, Bytes());
}

/// Days since December 30, 1899, as the workbook counts dates.
double serialOf(Date date) {
  // Starting at December 30 makes up for the February 29, 1900 that Excel counts though it never
  // was: March 1, 1900 is day 61 in both.
  return date.julianDay() - Date(1899, 12, 30).julianDay();
}

// Nulls, blank dates and empty texts write no record, which leaves the cell empty.
void cell(std::string& stream, std::uint16_t row, std::uint16_t column, const Value& value,
          const SheetColumn& kind) {
  switch (value.type()) {
    case Value::Type::Null:
      return;
    case Value::Type::Number: {
      // Only a column of exactly 2 decimals gets a fixed format; any other count is shown in the
      // general one.
      const std::uint16_t shape = kind.decimals == 2 ? kTwoDecimalsCell : kGeneralCell;
      const std::string digits = value.number().text();
      double number = 0;
      // Goes by way of the decimal digits, and from_chars reads them the same in any locale.
      std::from_chars(digits.data(), digits.data() + digits.size(), number);
      return record(stream, 0x0203, Bytes().u16(row).u16(column).u16(shape).f64(number));
    }
    case Value::Type::Logical:
      return record(stream, 0x0205, Bytes().u16(row).u16(column).u16(kGeneralCell).u8(value.logical()).u8(0));
    case Value::Type::Date:
    case Value::Type::DateTime:
      if (value.date().isBlank()) return;
      // Only the day is written, so a DateTime loses its time.
      return record(stream, 0x0203, Bytes().u16(row).u16(column).u16(kDateCell).f64(serialOf(value.date())));
    case Value::Type::Text: {
      // A text cell of this version holds 255 characters.
      const std::string text = trimRight(value.text()).substr(0, kLongestText);
      if (text.empty()) return;
      return record(stream, 0x0204, Bytes().u16(row).u16(column).u16(kGeneralCell).text16(text));
    }
  }
}

void worksheet(std::string& stream, const Sheet& sheet) {
  beginning(stream, 0x0010);
  const auto columns = static_cast<std::uint16_t>(sheet.columns.size());
  // The ends are exclusive and the heading counts as a row: 3 rows of data give 0 and 4.
  record(stream, 0x0200,
         Bytes().u16(0).u16(static_cast<std::uint16_t>(sheet.rows.size() + 1)).u16(0).u16(columns).u16(0));
  for (std::uint16_t column = 0; column < columns; ++column) {
    // The wider of the set width and the name, with 2 characters to spare: a width of 10 and a
    // name of 4 give 12. The record counts in 1/256 of a character, so 12 becomes 3,072. The cap
    // of 255 keeps the product within 16 bits, as 256 * 256 would wrap to 0.
    const int width =
        std::max(sheet.columns[column].width, static_cast<int>(sheet.columns[column].name.size())) + 2;
    record(stream, 0x007D,
           Bytes()
               .u16(column)
               .u16(column)
               .u16(static_cast<std::uint16_t>(std::min(width, 255) * 256))
               .u16(kGeneralCell)
               .u16(0)
               .u8(0));
  }
  record(stream, 0x023E, Bytes().u16(0x06B6).u16(0).u16(0).u32(0x40));
  for (std::uint16_t column = 0; column < columns; ++column) {
    const std::string name = sheet.columns[column].name.substr(0, kLongestText);
    record(stream, 0x0204, Bytes().u16(0).u16(column).u16(kHeadingCell).text16(name));
  }
  for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
    for (std::uint16_t column = 0; column < columns; ++column) {
      // Row 0 holds the headings, so the data moves down by one.
      cell(stream, static_cast<std::uint16_t>(row + 1), column, cellOf(sheet.rows[row], column),
           sheet.columns[column]);
    }
  }
  record(stream, 0x000A, Bytes());
}

}  // namespace

std::string workbookBytes(const Sheet& sheet) {
  // Must come first, since the code below narrows row and column numbers to 16 bits.
  if (sheet.rows.size() + 1 > kMostRows || sheet.columns.size() > kMostColumns) {
    throw std::length_error("An Excel 5 workbook holds 16,383 rows of 256 columns.");
  }
  std::string stream;
  std::size_t sheetOffsetAt = 0;
  globals(stream, sheet.title, sheetOffsetAt);
  const auto sheetOffset = static_cast<std::uint32_t>(stream.size());
  // The worksheet starts where the globals end, which is known only now. The four bytes go in low
  // byte first, over the zero that globals left, so nothing shifts.
  for (int i = 0; i < 4; ++i) stream[sheetOffsetAt + i] = static_cast<char>(sheetOffset >> (8 * i) & 0xFF);
  worksheet(stream, sheet);
  return compoundFile("Book", stream);
}

}  // namespace rvde
