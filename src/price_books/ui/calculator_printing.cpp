/*
 * Turns the pricing calculator's rows and totals into a paginated report, a plain text or a
 * worksheet, and sends one of them to the destination picked in an options window. Report and text
 * share their columns, cells and totals, so both follow the same column order; the worksheet takes
 * its fields straight from the calculator's layout instead. The options window only answers a
 * code, and printcalculator() acts on it. Output to a file first asks for a folder and then writes
 * inside writeOut(), which turns an exception into a message.
 */
#include "price_books/ui/calculator_printing.h"

#include <fmt/core.h>

#include "documents/document_delivery.h"
#include "documents/pages/page_style.h"
#include "documents/ui/report_preview.h"
#include "platform/base/number_text.h"
#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/reports/page_images.h"
#include "price_books/pricing_calculator.h"
#include "schema/order_fields.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/preferences.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
namespace c = calculator;
using namespace pages;

/// One column of the printed grid: its heading, field, place on the page and width as text.
struct PrintedColumn {
  // The span counts for the report and the character width for the text file; the two are set
  // independently, so a changed column needs both looked at.
  std::string_view heading;
  Field field;
  Span span;
  int characters;
};

constexpr Type kRowType{.size = 7};

/// A long caption wraps before the page number, which stands at the right of its first line.
constexpr Span kCaptionSpan{0, kPageWidth - 80};

/// As the grid shows them; with the net add-on outside the markup's base, the markup comes before it.
std::vector<PrintedColumn> printedColumns(bool netAddOnInMarkup) {
  // Each span starts 2 beyond the end of the one before: "List $" covers 62 to 62 + 38 = 100, and
  // "List Add $" starts at 102. totalCells() fills places 1, 11, 12 and 13 by number, so inserting
  // or moving a column here means changing it too.
  std::vector<PrintedColumn> columns = {
      {"#", c::fitemno, {0, 12}, 4},
      {"Model", c::fmodelno, {14, 46}, 15},
      {"List $", c::fretail, {62, 38}, 10},
      {"List Add $", c::fupchgamt, {102, 42}, 10},
      {"Disc %", c::fdiscadj, {146, 30}, 7},
      {"Net Add $", c::fnetaddon, {178, 40}, 10},
      {"Markup $", c::fmarkup, {220, 38}, 10},
      {"Sell $", c::fnetprice, {260, 38}, 10},
      {"Purch $", c::fwhoprice, {300, 38}, 10},
      {"Gross $", c::fgrosspro, {340, 38}, 10},
      {"Gross %", c::fgrossprop, {380, 36}, 8},
      {"Qty", c::fqty, {418, 18}, 5},
      {"Sell Extend", c::fextended, {438, 48}, 12},
      {"Purch Extend", c::fwhoextend, {488, 52}, 12},
  };

  // The first swap exchanges the two columns, spans included; the second gives the spans back to
  // their places. The markup then stands at 178 and the net add-on at 220, and the page still
  // reads from left to right. With the first swap alone the text file would change order but the
  // printed page would not.
  if (!netAddOnInMarkup) std::swap(columns[5], columns[6]);
  if (!netAddOnInMarkup) std::swap(columns[5].span, columns[6].span);
  return columns;
}

// Tells amounts from whole numbers by the field's decimals. A numeric field without decimals, such
// as a count, is not an amount and is written without a fraction.
bool isAmount(const Field& field) {
  return field.type == FieldType::Number && field.decimals > 0;
}

// The text test comes first, since the two later ways read the value as a number. An amount gets
// two decimals whatever its field holds; a whole number such as 12 is written as "12".
std::string cellText(const Row& row, const PrintedColumn& column) {
  const Value value = row.value(column.field);
  if (column.field.type == FieldType::Text) return value.text();
  if (isAmount(column.field)) return groupedNumber(value.number(), 2);
  return std::to_string(value.number().toInt());
}

// Expects one cell for each column, as cells are read by the column's place. Amounts and the
// quantity stand at the right, other columns at the left; calculatorReport() repeats this rule for
// the headings, and the two must agree.
Block tableRow(const std::vector<PrintedColumn>& columns, const std::vector<std::string>& cells, Type type) {
  Block block;
  for (size_t place = 0; place < columns.size(); ++place) {
    const bool right = isAmount(columns[place].field) || columns[place].field == c::fqty;
    block.writeLine(columns[place].span, 3, cells[place], type.aligned(right ? Align::Right : Align::Left));
  }
  block.rule(kWholeWidth, block.height() + 2);
  return block;
}

// Goes through the columns in the order given, which is what lets tableRow() and the text file
// match cells to columns by place alone.
std::vector<std::string> cellsOf(const Row& row, const std::vector<PrintedColumn>& columns) {
  std::vector<std::string> cells;
  for (const PrintedColumn& column : columns) cells.push_back(cellText(row, column));
  return cells;
}

/// The totals stand under the quantity and the two extensions.
std::vector<std::string> totalCells(const PricingCalculator& calculator,
                                    const std::vector<PrintedColumn>& columns) {
  // Starts with an empty cell for each column, so that the row fits tableRow() as any other. The
  // places set below hold in either column order, because printedColumns() exchanges only places 5
  // and 6.
  std::vector<std::string> cells(columns.size());
  cells[1] = "Totals";
  cells[11] = std::to_string(calculator.quantityTotal());
  cells[12] = groupedNumber(calculator.totals().gTotalOrder, 2);
  cells[13] = groupedNumber(calculator.totals().gTotalWho, 2);
  return cells;
}

std::string profitLine(const PricingCalculator& calculator) {
  return fmt::format("Gross Profit $ {}     Gross Profit % {}",
                     groupedNumber(calculator.totals().gTotalGrossPro, 2),
                     calculator.totals().gTotalGrossProP.text(2));
}

// Decides the order of two columns, so the report and the text file both ask here before they
// build their columns.
bool netAddOnInMarkup(const PricingCalculator& calculator) {
  return calculator.order().session().preferences().gincludenetaddoninmarkup;
}

// Takes the blanks out of the order number before the name is checked: "12 345" becomes
// "Profit12345".
std::string fileStem(const PricingCalculator& calculator) {
  return comvalidatename("Profit" + replaceAll(calculator.order().header()[fwkorderno], " ", ""));
}

std::optional<fs::path> chooseFolder(const Session& session) {
  const std::optional<fs::path> folder =
      session.prompts().chooseFolder({.title = "File Location",
                                      .instruction = "Select Directory",
                                      .start = session.installation().gdefaultpdfdirectory});
  // A cancelled choice and a path of blanks come to the same: no folder, and the callers stop
  // without a message.
  if (!folder || trim(textOfPath(*folder)).empty()) return std::nullopt;
  return pathOfText(trim(textOfPath(*folder)));
}

/// Writes one file under the notice, and clears it; answers whether it was written.
// Mends: a file that could not be written would pass for one that was made, and a PDF that is not there
// would be opened by name without a word; the user is told that it was not saved, and nothing is opened.
bool writeOut(const Session& session, std::string_view notice, const std::function<void()>& write) {
  Prompts& prompts = session.prompts();
  // Clears the notice on each way out, whether the writing succeeds or fails, so neither branch
  // has to do it.
  const OnLeaving clear([&prompts] { prompts.clearNotice(); });
  prompts.notice(notice);
  try {
    write();
    return true;
  } catch (const std::exception& fault) {
    prompts.tell("Pricing Calculator", fmt::format("The file was not saved.\r\r{}", fault.what()),
                 Icon::Stop);
    return false;
  }
}

// Works in two steps: the pages are saved as one image file, and that file is then converted to
// the PDF.
void savePdf(const PricingCalculator& calculator, const std::string& stem) {
  const Session& session = calculator.order().session();
  const std::optional<fs::path> folder = chooseFolder(session);
  if (!folder) return;
  // Declared outside the function below because the name is chosen inside it and is needed
  // afterwards to open the document.
  fs::path pdf;
  const bool written = writeOut(session, "Creating Report File...", [&] {
    const fs::path images = *folder / pathOfText(stem + ".tif");
    reports::savePageImages(pdfPagesOf(calculatorReport(calculator)), images);
    session.prompts().notice("Converting Report Data to \"PDF\" format...");
    pdf = freePdfIn(*folder, stem);
    // A conversion that answers false is made an exception here, so that it takes the same way as
    // a failed write: the user gets the message, and written stays false.
    if (!convertPageImages(session, images, pdf)) throw FileError(pdf, "did not appear");
  });
  if (written) static_cast<void>(session.programs().openDocument(pdf));
}

// Serves the outputs that need no conversion; the caller supplies only the writing, and gets the
// full path, such as "Profit12345.xls" in the folder picked. The file is not opened afterwards,
// unlike the PDF.
void saveFile(const PricingCalculator& calculator, const std::string& stem, std::string_view notice,
              std::string_view extension, const std::function<void(const fs::path&)>& write) {
  const Session& session = calculator.order().session();
  const std::optional<fs::path> folder = chooseFolder(session);
  if (!folder) return;
  const fs::path file = *folder / pathOfText(stem + std::string(extension));
  static_cast<void>(writeOut(session, notice, [&] { write(file); }));
}

// The print options window.

class PrintOptionsForm : public forms::Form {
 public:
  explicit PrintOptionsForm(const Session& session)
      : Form(session.caption("Pricing Calculator Print Options")) {
    using namespace forms;
    layOut(Column{destination_, Buttons{print_, cancel_}});
    destination_.named("Destination").across();
    print_.key(Key::F8).accessKey('P').primary().onRun([this] { accept(); });
    // chosen_ is cleared before the window closes, and nothing sets it again, so a cancelled
    // window answers empty whichever button is selected.
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] {
      chosen_ = false;
      close();
    });
    // The close box keeps the destination chosen, as Print does.
    onCloseRequest([this] { accept(); });
  }

  // Meant to be read after the window has run. Choices count from 1, so choice 3 takes kCodes[2],
  // "PDF"; a choice outside 1 to 5 gives an empty text. The codes must stay in the order of the
  // buttons in destination_ and be spelled as printcalculator() compares them.
  CalculatorDestination chosen() const {
    if (!chosen_) return {};
    static constexpr std::string_view kCodes[] = {"PRINTER", "SCREEN", "PDF", "EXCEL", "TEXT"};
    const int choice = destination_.choice();
    return choice >= 1 && choice <= 5 ? std::string(kCodes[choice - 1]) : std::string();
  }

  bool chosen_ = true;

 private:
  forms::RadioGroup destination_{"Printer", "Screen", "PDF File", "Excel", "Text"};
  forms::Button print_{"[F8]   Print"};
  forms::Button cancel_{"[F12]   Cancel"};
};

}  // namespace

// Asks but prints nothing; the form is still alive when its answer is read.
CalculatorDestination comprintcalculator(const PricingCalculator& calculator) {
  PrintOptionsForm form(calculator.order().session());
  form.run();
  return form.chosen();
}

reports::Report calculatorReport(const PricingCalculator& calculator) {
  const std::vector<PrintedColumn> columns = printedColumns(netAddOnInMarkup(calculator));
  // Fourteen columns fill the page: their headings are set in the rows' own size, so that they stand apart.
  Block headings;
  // The grey band is drawn before the headings, which are then written on it 4 down.
  headings.fill(kWholeWidth, 0, 16, reports::kBandGrey);
  for (const PrintedColumn& column : columns) {
    const bool right = isAmount(column.field) || column.field == c::fqty;
    headings.writeLine(column.span, 4, column.heading,
                       {.size = kRowType.size, .bold = true, .align = right ? Align::Right : Align::Left});
  }
  // Fetched once and captured by value, for use in the heading of each page.
  const std::string caption = calculator.caption();
  reports::Contents contents{.title = "Pricing Calculator",
                             .heading =
                                 [caption](std::string_view pageNumber) {
                                   Block block;
                                   const double below = block.write(kCaptionSpan, 0, caption, kStrong);
                                   block.writeLine(kWholeWidth, 0, std::string(pageNumber),
                                                   kQuiet.aligned(Align::Right));
                                   // A caption may take more than one line, so the gap is measured
                                   // from where it ends: the block is brought to 6 below the
                                   // caption, not below the page number's single line.
                                   block.addSpace(below - block.height() + 6);
                                   return block;
                                 },
                             .columnHeadings = headings};
  Block formula;
  formula.write(kWholeWidth, 0, calculator.formulaLine(), kQuiet);
  formula.addSpace(4);
  contents.opening = formula;
  for (const Row& row : calculator.rows())
    contents.body.push_back(tableRow(columns, cellsOf(row, columns), kRowType));
  // The totals and the profit under them go to a page together.
  Type totalType = kRowType;
  totalType.bold = true;
  // One block cannot be torn apart by a page break as two entries could, hence the profit line is
  // written into the totals' block rather than added after it.
  Block totals = tableRow(columns, totalCells(calculator, columns), totalType);
  totals.write(kWholeWidth, totals.height() + 4, profitLine(calculator), kStrong);
  contents.closing.push_back(totals);
  return reports::paginate(contents);
}

reports::Report pdfPagesOf(reports::Report report) {
  // A report of 650 pages loses its last 50; one of exactly 600 or fewer is returned as it came.
  // Only the PDF is shortened, as paper and preview take the report directly.
  if (report.pages.size() > kMostPdfPages) {
    report.pages.erase(report.pages.begin() + kMostPdfPages, report.pages.end());
  }
  return report;
}

// Sets the same columns as the report in fixed widths, for a font of even pitch. Text fields stand
// at the left and all others at the right.
std::string calculatorText(const PricingCalculator& calculator) {
  const std::vector<PrintedColumn> columns = printedColumns(netAddOnInMarkup(calculator));
  const auto line = [&columns](const std::vector<std::string>& cells) {
    std::string text;
    for (size_t place = 0; place < columns.size(); ++place) {
      const int width = columns[place].characters;
      const bool left = columns[place].field.type == FieldType::Text;
      // The width is a minimum: fmt pads a short cell but does not cut a long one, which pushes
      // the rest of its line to the right. The added blank keeps neighbouring cells apart even
      // then.
      text +=
          (left ? fmt::format("{:<{}}", cells[place], width) : fmt::format("{:>{}}", cells[place], width)) +
          " ";
    }
    // Drops the padding after the last filled cell, so lines end where their text does.
    return trimRight(text) + "\r\n";
  };
  std::vector<std::string> headings;
  for (const PrintedColumn& column : columns) headings.emplace_back(column.heading);
  std::string text = calculator.caption() + "\r\n" + calculator.formulaLine() + "\r\n\r\n" + line(headings);
  for (const Row& row : calculator.rows()) text += line(cellsOf(row, columns));
  text += "\r\n" + line(totalCells(calculator, columns)) + profitLine(calculator) + "\r\n";
  return text;
}

Sheet calculatorSheet(const PricingCalculator& calculator) {
  Sheet sheet;
  sheet.namesFirst = true;
  // Columns and cells both follow the order of the layout's fields, which is what matches a value
  // to its name. Here the order does not depend on the net add-on preference.
  for (const Field& field : c::layout().fields()) {
    const Value::Type type = field.type == FieldType::Text      ? Value::Type::Text
                             : field.type == FieldType::Logical ? Value::Type::Logical
                                                                : Value::Type::Number;
    // The width covers the name as well, because the names stand in the first row: a field 5 wide
    // with a name of 9 letters gets 9. The cast gives std::max two arguments of one type.
    sheet.columns.push_back(
        {field.name(), type, std::max(field.width, static_cast<int>(field.name().size())), field.decimals});
  }
  for (const Row& row : calculator.rows()) {
    std::vector<Value> cells;
    for (const Field& field : c::layout().fields()) cells.push_back(row.value(field));
    sheet.rows.push_back(std::move(cells));
  }
  return sheet;
}

// An empty or unknown destination matches no branch and does nothing, so the answer of a cancelled
// options window can be passed straight in.
void printcalculator(const PricingCalculator& calculator, std::string_view destination) {
  const Session& session = calculator.order().session();
  const std::string stem = fileStem(calculator);
  if (destination == "PRINTER") printOnPaper(session.prompts(), calculatorReport(calculator));
  if (destination == "SCREEN") previewReport(session, calculatorReport(calculator));
  if (destination == "PDF") savePdf(calculator, stem);
  if (destination == "EXCEL") {
    saveFile(calculator, stem, "Creating Excel File...", ".xls", [&](const fs::path& file) {
      writeSheet(calculatorSheet(calculator), SheetFormat::Excel5, file);
    });
  }
  if (destination == "TEXT") {
    saveFile(calculator, stem, "Creating Report File...", ".txt",
             [&](const fs::path& file) { writeFile(file, calculatorText(calculator)); });
  }
}

}  // namespace rvde
