/*
 * Writes a small table in several exchange formats and checks it through readers outside this
 * program. readBack saves the sheet to a scratch folder, has a Python script read it with the
 * named reader and returns the rows as text with bars between the cells. Where the exact bytes
 * matter, the tests look at sheetBytes directly.
 */
#include "platform/sheets/sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;

/// Two rows of an order export: a text with a quote, a comma and an accented letter, an amount, a date, a
/// flag, and an empty cell.
Sheet orderRows() {
  // Texts are held in code page 1252, where \xE9 is the accented e, and some carry the trailing
  // blanks of fixed-width fields. The second row has an empty date, which must stay an empty cell
  // and not shift the flag after it.
  return {
      .title = "Order 1000",
      .columns = {{.name = "ORDERNO", .width = 8},
                  {.name = "DESCRIPT", .width = 30},
                  {.name = "PRICE", .type = Value::Type::Number, .width = 10, .decimals = 2},
                  {.name = "SHIPDATE", .type = Value::Type::Date},
                  {.name = "TEMPERED", .type = Value::Type::Logical}},
      .rows = {{"1000    ", "Slider 36\" x 48, caf\xE9 white  ", Decimal(245.5), Date(2026, 12, 28), true},
               {"1000    ", "Picture", Decimal(-12), Value(), false}}};
}

/// The rows as another program reads them.
std::string readBack(const Sheet& sheet, SheetFormat format, std::string_view reader) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder / ("order" + extensionOf(format));
  writeSheet(sheet, format, file);
  const std::filesystem::path out = folder / "rows.txt";
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_sheet.py").string(),
                             std::string(reader), file.string(), out.string()}});
  // A reader that fails yields its problem as the text, so the comparison that fails shows the
  // cause.
  return read ? readFile(out) : read.problem;
}

TEST(Sheets, DelimitedTextReadsBackFieldForFieldWithoutAHeading) {
  // The trailing blanks are gone, and the accented letter appears as the two bytes of UTF-8
  // because the reader has converted it. The price keeps the two decimals of its column.
  const std::string expected =
      "1000|Slider 36\" x 48, caf\xC3\xA9 white|245.50|12/28/2026|T\n"
      "1000|Picture|-12.00||F\n";
  EXPECT_EQ(readBack(orderRows(), SheetFormat::CommaDelimited, "csv"), expected);
  EXPECT_EQ(readBack(orderRows(), SheetFormat::TabDelimited, "tab"), expected);
  EXPECT_EQ(readBack(orderRows(), SheetFormat::BlankDelimited, "blank"), expected);
  // In the file itself the letter is still the single byte \xE9. A quote inside a text is doubled,
  // and amounts, dates and flags stand without quotes.
  EXPECT_THAT(sheetBytes(orderRows(), SheetFormat::CommaDelimited),
              HasSubstr("\"1000\",\"Slider 36\"\" x 48, caf\xE9 white\",245.50,12/28/2026,T\r\n"));
}

TEST(Sheets, DelimitedTextCanBeginWithTheColumnNames) {
  Sheet sheet = orderRows();
  sheet.namesFirst = true;
  EXPECT_EQ(readBack(sheet, SheetFormat::CommaDelimited, "csv"),
            "ORDERNO|DESCRIPT|PRICE|SHIPDATE|TEMPERED\n"
            "1000|Slider 36\" x 48, caf\xC3\xA9 white|245.50|12/28/2026|T\n"
            "1000|Picture|-12.00||F\n");
}

TEST(Sheets, AWorkbookOpensWithItsHeadingsTypesAndCodePage) {
  // The cells are typed, so the price comes back as the number 245.5 without its second decimal,
  // the date as a date and the flag as a boolean. The headings appear although namesFirst is not
  // set.
  EXPECT_EQ(readBack(orderRows(), SheetFormat::Excel5, "xls"),
            "sheet=Order 1000|codepage=1252\n"
            "ORDERNO|DESCRIPT|PRICE|SHIPDATE|TEMPERED\n"
            "1000|Slider 36\" x 48, caf\xC3\xA9 white|245.5|2026-12-28|True\n"
            "1000|Picture|-12.0||False\n");
}

TEST(Sheets, TheOfficeSuiteOpensEveryFormat) {
  for (const auto& [format, name] :
       {std::pair{SheetFormat::Excel5, "workbook"}, std::pair{SheetFormat::Dif, "DIF"},
        std::pair{SheetFormat::Sylk, "SYLK"}, std::pair{SheetFormat::Html, "HTML"}}) {
    SCOPED_TRACE(name);
    const std::string rows = readBack(orderRows(), format, "office");
    // The match stops before the accented letter and goes on after it, so this test does not
    // settle how that letter is read.
    EXPECT_THAT(rows, HasSubstr("ORDERNO|DESCRIPT|PRICE|SHIPDATE|TEMPERED\n1000|Slider 36\" x 48, caf"))
        << rows;
    EXPECT_THAT(rows, HasSubstr(" white|245.5")) << rows;
    EXPECT_THAT(rows, HasSubstr("|12/28/2026|")) << rows;
    EXPECT_THAT(rows, HasSubstr("1000|Picture|-12")) << rows;
  }
}

/// A purchase-order number that carries a line break, followed by what the format would read as records of
/// their own: an expression cell in SYLK, a number cell and a text cell in DIF.
TEST(Sheets, ALineBreakInATextStaysInsideItsCellInDifAndSylk) {
  struct Case {
    SheetFormat format;
    std::string text;
    std::string expected;
  };
  // SYLK can keep the break within the cell, while DIF gets a blank in its place. CR and LF
  // together count as one break in both.
  for (const Case& test :
       {Case{SheetFormat::Sylk, "PO 7\r\nC;Y3;X1;K5;E2+3", "PO 7\nC;Y3;X1;K5;E2+3|rush\n"},
        Case{SheetFormat::Dif, "PO 7 \"\r\n0,42\r\nV\r\n1,0\r\n\"x", "PO 7 \" 0,42 V 1,0 \"x|rush\n"}}) {
    SCOPED_TRACE(extensionOf(test.format));
    const Sheet sheet{.columns = {{.name = "PONUMBER"}, {.name = "NOTE"}}, .rows = {{test.text, "rush"}}};
    // The whole text is compared, so a cell or row that broke out of the order number would show.
    EXPECT_EQ(readBack(sheet, test.format, "office"), "PONUMBER|NOTE\n" + test.expected);
  }
  // A lone CR or LF is a line break as well.
  const Sheet lone{.columns = {{.name = "A\nB"}}, .rows = {{"one\rtwo\nthree"}}};
  // Within a SYLK text the break is written as escape, blank and colon; a raw CR LF would end the
  // record there.
  EXPECT_THAT(sheetBytes(lone, SheetFormat::Sylk),
              HasSubstr("K\"A\x1B :B\"\r\nC;Y2;X1;K\"one\x1B :two\x1B :three\"\r\n"));
  EXPECT_THAT(sheetBytes(lone, SheetFormat::Dif),
              HasSubstr("\"A B\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"one two three\"\r\n"));
}

TEST(Sheets, AWorkbookRefusesMoreRowsThanItCanHold) {
  Sheet big = orderRows();
  // With the heading row these make 16,384 rows, the most a sheet of this format holds. One more
  // must throw and not lose rows silently.
  big.rows.assign(16383, big.rows.front());
  EXPECT_NO_THROW(sheetBytes(big, SheetFormat::Excel5));
  big.rows.push_back(big.rows.front());
  EXPECT_THROW(sheetBytes(big, SheetFormat::Excel5), std::length_error);
}

}  // namespace
}  // namespace rvde
