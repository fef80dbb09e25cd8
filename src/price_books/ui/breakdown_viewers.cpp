/*
 * Shows how one order line got its price, as text, and what its materials cost, as a list that can
 * be costed again, printed or written to a workbook. The cost window works from rows_, which
 * rebuild() derives from the held line, the order's cost sheet and the chosen quantity; the grid,
 * the total, the report and the workbook are all made from those rows. Ticking a box runs the
 * costing first and then rebuild(), while changing the quantity rebuilds from the cost sheet
 * already there. Both windows keep references to the session or the order, which must outlive
 * them.
 */
#include "price_books/ui/breakdown_viewers.h"

#include <fmt/core.h>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "documents/document_delivery.h"
#include "documents/pages/page_style.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/sheets/sheet.h"
#include "price_books/desktop_calculator.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;
namespace fs = std::filesystem;

// The price breakdown.

class PriceBreakdownForm : public Form {
 public:
  // The caption is made from the session parameter because the base is built before session_
  // exists. showText() is called once at the end, since the check box fills the text only when it
  // changes.
  PriceBreakdownForm(const Session& session, Row line)
      : Form(session.caption("Price Breakdown")), session_(session), line_(std::move(line)) {
    setSize(1180, 620);
    staysOnTop();
    layOut(Column{Grow{text_}, full_});
    text_.named("Breakdown").fixedPitch().readOnly();
    full_.named("Full Details").onChange([this] { showText(); });
    closeOnEscape();
    showText();
  }

 private:
  // Makes the whole text anew from the held line on each call, so the short and the full form
  // never mix.
  void showText() { text_.setText(priceBreakdownText(session_, line_, full_.isChecked())); }

  const Session& session_;
  Row line_;
  MemoBox text_;
  CheckBox full_{"Show Full Pricing Details ( All List Values and All Net Values )"};
};

// The material costs.

namespace costs {
inline constexpr TextField partno{"partno", 20};
inline constexpr TextField descr{"descr", 254};
// Wider than the costing's own figures, so that none is cut.
inline constexpr NumberField useage{"useage", 14, 4};
inline constexpr TextField ui{"ui", 4};
inline constexpr NumberField cost{"cost", 14, 4};
}  // namespace costs

// The layout is built on the first call and lives until the program ends, so a reference to it
// stays good for each window opened later.
const Layout& costLayout() {
  static const Layout layout{costs::partno, costs::descr, costs::useage, costs::ui, costs::cost};
  return layout;
}

using pages::Block;
using pages::Span;
using pages::TableColumn;

// Places and widths for the printed list, in the order in which costLine() receives its cells.
// Each column starts beyond the end of the one before: the description runs from 104 to 104 + 270
// = 374, and the quantity starts at 378.
constexpr TableColumn kCostColumns[] = {
    {"Part #", {0, 100}},
    {"Description", {104, 270}},
    {"Qty", {378, 60}, pages::Align::Right},
    {"U/I", {444, 30}},
    {"Costs", {478, 62}, pages::Align::Right},
};

class CostsForm : public Form {
 public:
  // The order of initialisation matters here. The base reads line for the caption before line_
  // takes it over by move, and serial_ is read from line_, not from the emptied parameter, so
  // line_ must stay declared ahead of serial_.
  CostsForm(const OpenOrder& order, Row line, CostSource source)
      : Form(captionOf(order.session(), line, source)),
        order_(order),
        line_(std::move(line)),
        serial_(line_[fserialno]),
        cursor_(Table::inMemory(costLayout())) {
    view_.source = source;
    // The price comes from the order's current line, not from the line passed in, so the window
    // expects both to be the same line. The extended price suits the whole quantity, which is what
    // showFor() sets for any choice but the second.
    salesPrice_ = order.currentLine().gextendedprice;
    setSize(1000, 640);
    staysOnTop();
    layOut(Column{
        priceLabel_,
        Grow{list_},
        Across{Element("Show Costs for "), showFor_, Space{}, Element("Total Costs:"), total_},
        Across{ignoreWaste_, ignoreStockGlass_, ignoreBuyOut_},
        Buttons{desktop_, print_, excel_, done_},
    });
    setUpControls();
    rebuild();
  }

 private:
  // Static because it runs while the base is being built, before any member can be used.
  static std::string captionOf(const Session& session, const Row& line, CostSource source) {
    const std::string kind = source == CostSource::BillOfMaterials
                                 ? " Current Bill of Materials Costs - Model "
                                 : " Inventory Transaction File Costs - Model ";
    return session.caption(kind) + fmt::format("{} {} - {} x {}", trim(line[fmodelno]), trim(line[fcolor]),
                                               line[fhormfsize].text(), line[fvermfsize].text());
  }

  void setUpControls() {
    const bool bom = view_.source == CostSource::BillOfMaterials;
    // The description row and the empty one show no figures.
    const auto figure = [](const NumberField& field) {
      // The inner function takes the field by value, as it is kept by the grid after
      // setUpControls() has returned. A row without a part number gives an empty text instead of a
      // zero.
      return [field](const Row& row) { return isBlank(row[costs::partno]) ? Value("") : Value(row[field]); };
    };
    list_.named("Costs").columns({{.heading = "Part #", .field = costs::partno, .width = 20},
                                  {.heading = "Description", .field = costs::descr, .width = 50},
                                  {.heading = "Qty",
                                   .value = figure(costs::useage),
                                   .width = 12,
                                   .align = Align::Right,
                                   .decimals = 4},
                                  {.heading = "U/I", .field = costs::ui, .width = 5},
                                  {.heading = "Costs",
                                   .value = figure(costs::cost),
                                   .width = 12,
                                   .align = Align::Right,
                                   .decimals = 4}});
    // The order of the captions is tied to showFor(), which takes choice 2 as the single item.
    // With a quantity of 3 the first caption reads " Total Quantity Ordered ( 3 )".
    showFor_.named("Show Costs for")
        .captions({fmt::format(" Total Quantity Ordered ( {} )", line_[fqty]), " 1 Item"})
        .across()
        .onChange([this] { showFor(); });
    ignoreWaste_.named("Ignore Waste").onChange([this] { recost(); });
    // Stock glass and bought-out parts can be left out only for the bill of materials; for the
    // other source both boxes are disabled and so stay as they started, while the waste box works
    // for either.
    ignoreStockGlass_.named("Ignore Stock Glass").enabled(bom).onChange([this] { recost(); });
    ignoreBuyOut_.named("Ignore Buy Out").enabled(bom).onChange([this] { recost(); });
    total_.named("Total Costs").mask("9,999,999.99").readOnly().tabStop(false);
    print_.key(Key::F6).accessKey('P').onRun([this] { print(); });
    excel_.accessKey('S').onRun([this] { sendToExcel(); });
    desktop_.onRun([this] { showdesktopcalculator(order_.session()); });
    done_.key(Key::F2).accessKey('D').cancels().primary().onRun([this] { close(); });
  }

  // Switches the sales price together with the quantity, so that the label compares like with
  // like: the extended price against the cost of the whole quantity, or the price of one window
  // against the cost of one. No new cost run is needed, as costListRows() is told which of the two
  // to work out.
  void showFor() {
    view_.wholeQuantity = showFor_.choice() != 2;
    const CurrentLine& current = order_.currentLine();
    salesPrice_ = view_.wholeQuantity ? current.gextendedprice : current.gpriceperwindow;
    rebuild();
  }

  /// Costs the line again with the boxes as they are now.
  void recost() {
    view_.ignoreWaste = ignoreWaste_.isChecked();
    // Fetches the line again by its serial number, as the order is the authority and line_ is a
    // held row. If the line has left the order, nothing is costed and the list stays as it was.
    const std::optional<Row> line = order_.line(serial_);
    if (!line) return;
    // Mends: the bill of materials run adds each part to the line's material cost; each box ticked would add
    // the line's costs once more to the figure that the pricing panel shows.
    order_.currentLine().gmat_cost = 0;
    CostRun run(order_, {.ignoreWasteAdd = ignoreWaste_.isChecked(),
                         .ignoreStockGlass = ignoreStockGlass_.isChecked(),
                         .ignoreBuyOut = ignoreBuyOut_.isChecked()});
    const bool bom = view_.source == CostSource::BillOfMaterials;
    // The line is named to the run as order number, point and trimmed serial number, so order
    // 12345 with serial 7 gives "12345.7". The outcome of the run is dropped, and rebuild() shows
    // whatever cost sheet the order then holds.
    static_cast<void>(run.run(fmt::format("{}.{}", order_.number(), trim(serial_)),
                              bom ? "UNRECORDED_COST_ARRAY" : "BUILD_COST_ARRAY"));
    line_ = *line;
    rebuild();
  }

  // Must follow any cost run, because it reads the cost sheet from the order rather than being
  // handed it. rows_ keeps the figures for the total, the report and the workbook; cursor_ holds a
  // copy for the grid, whose columns need table fields.
  void rebuild() {
    rows_ = costListRows(line_, costSheetOf(order_), view_.wholeQuantity);
    // Without emptying the table first, each rebuild would put the new rows under the old ones.
    cursor_.zap();
    for (const CostListRow& row : rows_) {
      Row shown = cursor_.append();
      shown.set(costs::partno, row.partNumber);
      shown.set(costs::descr, row.description);
      shown.set(costs::useage, row.usage);
      shown.set(costs::ui, row.unit);
      shown.set(costs::cost, row.cost);
    }
    list_.setRows(cursor_, cursor_.rows());
    // Summed from rows_, not from the table, so the widths and decimals of the grid's fields have
    // no part in the total.
    const Decimal total = totalCost(rows_);
    total_.setNumber(total);
    priceLabel_.setText(costPriceLabel(salesPrice_, total));
  }

  reports::Report costReport() const {
    const std::string title = costReportTitle(order_.session(), line_, view_);
    const std::string label = priceLabel_.text();
    // The heading is a function because the page number is known only once the report is split
    // into pages. The title is captured by value, so the function does not lean on this method's
    // local.
    reports::Contents contents{.title = "Material Costs",
                               .heading =
                                   [title](std::string_view pageNumber) {
                                     Block block;
                                     block.write(pages::kWholeWidth, 0, title, pages::kStrong);
                                     block.writeLine(pages::kWholeWidth, 0, std::string(pageNumber),
                                                     pages::kQuiet.aligned(pages::Align::Right));
                                     block.addSpace(8);
                                     return block;
                                   },
                               .columnHeadings = pages::columnHeadings(kCostColumns)};
    for (const CostListRow& row : rows_) {
      // A zero usage or cost is left blank on paper, as for a description row, so that it does not
      // read as a real figure.
      contents.body.push_back(
          costLine({row.partNumber, row.description, row.usage == 0 ? "" : row.usage.text(4), row.unit,
                    row.cost == 0 ? "" : row.cost.text(4)},
                   pages::kPlain));
    }
    contents.closing.push_back(
        costLine({"", "Total Costs", "", "", totalCost(rows_).text(4)}, pages::kStrong));
    Block labelBlock;
    labelBlock.write(pages::kWholeWidth, 6, label, pages::kStrong);
    contents.closing.push_back(labelBlock);
    return reports::paginate(contents);
  }

  // Sets one row of the printed list. The cells must be in the order of kCostColumns, which has
  // one entry for each of the five; the same spans serve the headings, which keeps both in line.
  static Block costLine(const std::array<std::string, 5>& cells, pages::Type type) {
    Block block;
    for (size_t place = 0; place < cells.size(); ++place) {
      block.writeLine(kCostColumns[place].span, 3, cells[place], type.aligned(kCostColumns[place].align));
    }
    // The rule goes in after the cells, because the block's height is known only then.
    block.rule(pages::kWholeWidth, block.height() + 2);
    return block;
  }

  void print() {
    // Rebuilds first, so that the paper shows the order's cost sheet as it stands now, and
    // costReport() reads the rows and the label just made.
    rebuild();
    printOnPaper(order_.session().prompts(), costReport());
  }

  Sheet costSheet() const {
    Sheet sheet;
    sheet.namesFirst = true;
    sheet.columns = {{"partno", Value::Type::Text, 20},
                     {"descr", Value::Type::Text, 60},
                     {"useage", Value::Type::Number, 12, 4},
                     {"ui", Value::Type::Text, 4},
                     {"cost", Value::Type::Number, 12, 4}};
    // The values go in by position, in the order of the columns above. Unlike the printed list,
    // the sheet keeps zeros as numbers.
    for (const CostListRow& row : rows_) {
      sheet.rows.push_back({row.partNumber, row.description, row.usage, row.unit, row.cost});
    }
    return sheet;
  }

  void sendToExcel() {
    const Session& session = order_.session();
    Prompts& prompts = session.prompts();
    // Blanks are taken out before the name is checked. Order "12 345", item 3, comes to
    // "Costs_12345_3.xls" if comvalidatename() leaves both parts unchanged.
    const std::string order = comvalidatename(replaceAll(order_.number(), " ", ""));
    const std::string item = comvalidatename(std::to_string(line_[fitemno]));
    rebuild();
    const fs::path file =
        session.installation().gkesdir / "Reports" / pathOfText("Costs_" + order + "_" + item + ".xls");
    try {
      writeSheet(costSheet(), SheetFormat::Excel5, file);
    } catch (const std::exception& fault) {
      // Mends: a workbook that could not be written, as where the Reports folder is missing, would be offered
      // to the user as saved.
      return prompts.tell("Excel File", fmt::format("The costs were not saved.\r\r{}", fault.what()),
                          Icon::Stop);
    }
    const bool view =
        prompts.show({"Excel File",
                      "Costs for this line item have been saved to the following Excel file/location:\r\r" +
                          textOfPath(file) + "\r\rDo you want to view this file in Excel now?",
                      Icon::Information, Choices::YesNo, Answer::Yes}) == Answer::Yes;
    // Reached only after the workbook was written, since the failure branch above returns. Whether
    // the program for it could be started is not reported.
    if (view) static_cast<void>(session.programs().openDocument(file));
  }

  const OpenOrder& order_;
  Row line_;
  // Kept apart from line_ as the key for finding the line in the order again.
  std::string serial_;
  CostView view_;
  Decimal salesPrice_;
  std::vector<CostListRow> rows_;
  Table cursor_;

  Label priceLabel_;
  DataGrid list_;
  RadioGroup showFor_;
  CheckBox ignoreWaste_{"Ignore Added Waste Values ( Does not include Burn-In )"};
  // The blanks and quotes are the screen's own.
  CheckBox ignoreStockGlass_{"Ignore \"Stock\"  glass costing"};
  CheckBox ignoreBuyOut_{"Ignore \"Buy Out\" costing"};
  NumberBox total_{2};
  Button desktop_{"Calculator"};
  Button print_{"[F6]  Print"};
  Button excel_{"[F7]  Send to Excel"};
  Button done_{"[F2]    Done"};
};

}  // namespace

// Looks the line up by serial number and shows the order's own row, so what the caller's copy
// holds besides that number does not matter.
void compricetape(const OpenOrder& order, const Row& line) {
  const std::optional<Row> stored = order.line(line[fserialno]);
  if (!stored) return;
  PriceBreakdownForm(order.session(), *stored).run();
}

// Opens on the caller's copy of the line; the first recost() replaces it with the order's row. The
// window is a temporary that lives until run() returns.
void comshowcosts(const OpenOrder& order, const Row& line, CostSource source) {
  CostsForm(order, line, source).run();
}

}  // namespace rvde
