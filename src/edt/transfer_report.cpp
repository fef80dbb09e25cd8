/*
 * Builds the printed list of moved orders as a ruled table of four columns. ExportImportReport
 * gathers a heading, a row of column headings and one block for each order, then has them split
 * into pages; column headings and orders go through the same line function, so they share their
 * positions.
 */
#include "edt/transfer_report.h"

#include <fmt/core.h>

#include <array>

#include "platform/base/text.h"
#include "platform/os/paths.h"

namespace rvde {
namespace {

using namespace reports;

// Each span is a start and a width, with 6 units between columns: 0 to 30, 36 to 336, 342 to 426,
// and 432 to the page's edge.
constexpr std::array<Span, 4> kColumns{Span{0, 30}, Span{36, 300}, Span{342, 84},
                                       Span{432, kPageWidth - 432}};
constexpr std::array<std::string_view, 4> kHeadings{"#", "Result", "P.O. #", "Job Name"};

Block line(const std::array<std::string, 4>& cells, const Type& type) {
  Block block;
  double bottom = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Type aligned = type.aligned(i == 0 ? Align::Right : Align::Left);
    // The lowest end of the four cells decides where the rule goes, so a cell that runs over
    // several lines is not struck through.
    bottom = std::max(bottom, block.write(kColumns[i], 3, cells[i], aligned));
  }
  block.rule(kWholeWidth, bottom + 3);
  return block;
}

}  // namespace

Report ExportImportReport(const TransferOutcome& outcome, const std::filesystem::path& folder,
                          std::string_view printedOn) {
  Contents contents;
  contents.title = "Transfer Quotes/Work Orders";
  const std::string location = textOfPath(folder);
  const std::string date(printedOn);
  // The lambda holds its own strings, because printedOn is only a view and the heading may be
  // asked for later, once for each page number.
  contents.heading = [location, date](std::string_view pageNumber) {
    Block block;
    const double below =
        block.write(kWholeWidth, 0, "Transfer Quotes/Work Orders", {.size = 14, .bold = true});
    block.writeLine(kWholeWidth, 4, std::string(pageNumber), Type{}.aligned(Align::Right));
    const double after =
        block.write(kWholeWidth, below + 2, "Transfer File Location: " + location, {.colour = kQuietText});
    block.write(kWholeWidth, after, date, {.colour = kQuietText});
    block.addSpace(8);
    return block;
  };
  contents.columnHeadings = line({std::string(kHeadings[0]), std::string(kHeadings[1]),
                                  std::string(kHeadings[2]), std::string(kHeadings[3])},
                                 {.bold = true});
  int number = 0;
  for (const TransferredRow& row : outcome.rows) {
    contents.body.push_back(
        line({std::to_string(++number), row.result, trim(row.pono), trim(row.jobname)}, {}));
  }
  if (outcome.rows.empty()) contents.body.push_back(line({"", "", "", ""}, {}));
  return paginate(contents);
}

}  // namespace rvde
