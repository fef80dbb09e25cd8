/*
 * Turns an order's rated units into a table, and that table into pages that show how the weighted
 * averages add up. weightedDetailRows stores each unit with its three ratings multiplied by its
 * share of the area; weightedDetailReport prints those rows and sums them into a closing line. The
 * report reads nothing but the table, so the letterhead's values travel in the rows beside the
 * figures.
 */
#include "documents/weighted_rating_detail.h"

#include <array>

#include "documents/pages/page_style.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "ratings/rated_units.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace pages;
using namespace weighted_nfrc_detail;

// A span is a left edge and a width, with 2 between neighbours: Item ends at 6 + 22 = 28 and Model
// starts at 30. Cells are matched by position, so a column moved or added here needs the same
// change in pieceLine, averagesLine and kLocationColumn.
constexpr TableColumn kColumns[] = {
    {"Item", {6, 22}},
    {"Model", {30, 58}},
    {"Size", {90, 76}},
    {"Location", {168, 68}},
    {"Sq. In.", {238, 42}, Align::Right},
    {"Share", {282, 36}, Align::Right},
    {"U-Value", {320, 36}, Align::Right},
    {"SHGC", {358, 28}, Align::Right},
    {"VT", {388, 22}, Align::Right},
    {"Wtd. U", {412, 34}, Align::Right},
    {"Wtd. SHGC", {448, 48}, Align::Right},
    {"Wtd. VT", {498, 36}, Align::Right},
};

using Cells = std::array<std::string, std::size(kColumns)>;

void describe(Row row, const RatedUnit& unit) {
  row.set(fitemno, unit.itemNumber);
  row.set(fmodelno, unit.model);
  row.set(fwinsize, unit.size);
  row.set(flocation, unit.location);
  row.set(farea, unit.area);
  row.set(fareapct, unit.share);
  row.set(fuvalres, unit.uValue);
  row.set(fshgres, unit.solarHeatGain);
  row.set(fvltres, unit.visibleTransmittance);
  // The products use the unit's own ratings, not the two-decimal columns above. A U-value of 0.30
  // on a share of 0.25 gives 0.075.
  row.set(fwauval, unit.uValue * unit.share);
  row.set(fwashg, unit.solarHeatGain * unit.share);
  row.set(fwavlt, unit.visibleTransmittance * unit.share);
}

/// A location of many words wraps in its column; a figure is shrunk to fit, which it always does.
constexpr size_t kLocationColumn = 3;

Block tableLine(const Cells& cells, const Type& type) {
  Block block;
  for (size_t place = 0; place < cells.size(); ++place) {
    const Type aligned = type.aligned(kColumns[place].align);
    if (place == kLocationColumn) {
      block.write(kColumns[place].span, 4, cells[place], aligned);
    } else {
      block.writeLine(kColumns[place].span, 4, cells[place], aligned);
    }
  }
  // Drawn last, so that the height already includes a location that wrapped onto more lines.
  block.rule(kWholeWidth, block.height() + 3);
  return block;
}

std::string percent(Decimal share) {
  return (share * 100).text(2) + "%";
}

Block pieceLine(const Row& row) {
  return tableLine(
      {std::to_string(row[fitemno]), row[fmodelno], row[fwinsize], row[flocation], groupedNumber(row[farea]),
       percent(row[fareapct]), row[fuvalres].text(2), row[fshgres].text(2), row[fvltres].text(2),
       row[fwauval].text(4), row[fwashg].text(4), row[fwavlt].text(4)},
      {.size = 8});
}

Block averagesLine(const Table& rows) {
  const auto sum = [&rows](const NumberField& field) {
    Decimal total;
    for (const Row& row : rows.rows()) total += row[field];
    return total;
  };
  return tableLine({"", "", "Weighted Average", "", groupedNumber(sum(farea)), percent(sum(fareapct)), "", "",
                    "", sum(fwauval).text(3), sum(fwashg).text(3), sum(fwavlt).text(3)},
                   {.size = 8, .bold = true});
}

Letterhead letterheadOf(const Row& row) {
  Letterhead head{.name = row[fmcompany],
                  .details = {"Dealer:  " + row[fdealerno]},
                  .title = "Weighted NFRC Detail",
                  .number = "No. " + row[fwkorderno]};
  if (!isBlank(row[fjobname])) head.details.push_back("Job:  " + row[fjobname]);
  if (!isBlank(row[fpono])) head.details.push_back("PO:  " + row[fpono]);
  return head;
}

}  // namespace

Table weightedDetailRows(const OpenOrder& order) {
  Table rows = Table::inMemory(Layout{fdealerno, fmcompany, fwkorderno, fjobname, fpono, fitemno, fmodelno,
                                      fwinsize, flocation, farea, fareapct, fuvalres, fshgres, fvltres,
                                      fwauval, fwashg, fwavlt});
  // The row starts from the order's header, which supplies the letterhead fields that describe
  // does not set.
  for (const RatedUnit& unit : order.group<RatedUnits>().gweightednfrc)
    describe(rows.append(order.header()), unit);
  return rows;
}

reports::Report weightedDetailReport(const Table& rows) {
  // Needs a first row to read. The heading below refers to this local, so the pages must be made
  // before the function returns.
  const Letterhead head = letterheadOf(rows.rows().first().value());
  reports::Contents contents{
      .title = head.title,
      .heading = [&head](std::string_view pageNumber) { return letterhead(head, pageNumber); },
      .columnHeadings = columnHeadings(kColumns)};
  for (const Row& row : rows.rows()) contents.body.push_back(pieceLine(row));
  contents.body.push_back(averagesLine(rows));
  return reports::paginate(contents);
}

}  // namespace rvde
