/*
 * Turns a line's stored figures into the texts and rows that explain them, without writing to the
 * line. priceBreakdownText() joins a heading, the stored breakdown and its total, then the list
 * and net blocks where they are wanted; listedRows() collects text, total and quantity in one
 * pass, and that quantity sets the extended price. On the cost side costListRows() flattens a cost
 * sheet into rows that totalCost() can add up.
 */
#include "price_books/breakdown_texts.h"

#include <fmt/core.h>

#include "costing/cost_sheet.h"
#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "pricing/price_breakdown.h"
#include "pricing/series.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr size_t kDescriptionWidth = 130;
constexpr size_t kAmountWidth = 12;

/// A description padded to its column, though never cut, and an amount right-aligned beside it.
std::string rowLine(std::string_view description, std::string_view amount) {
  std::string line(description);
  // Growing is the one case handled, since resize() would cut a longer text; such a text pushes
  // its amount to the right instead.
  if (line.size() < kDescriptionWidth) line.resize(kDescriptionWidth, ' ');
  return line + fmt::format("{:>{}}", amount, kAmountWidth) + "\r";
}

std::string rowLine(std::string_view description, Decimal amount) {
  return rowLine(description, amount.text(2));
}

std::string blankLine() {
  return std::string(kDescriptionWidth + kAmountWidth, ' ') + "\r";
}

std::string heading(const Row& line) {
  std::string text = line[fmodelno] + "   ";
  if (!isBlank(line[fcolor])) text += line[fcolor] + "   ";
  return text + line[fhormfsize].text(4) + "  x  " + line[fvermfsize].text(4) + "   Qty " +
         std::to_string(line[fqty]) + "\r\r";
}

// `quantity` is the last one above 0 since the latest blank row: 5, then a blank row, then 2 gives
// 2.
struct ListedRows {
  std::string text;
  Decimal total;
  int quantity = 0;
};

/// On a glass unit's line an indented row details the one above it: shown, but not counted again.
ListedRows listedRows(const Row& line) {
  ListedRows listed;
  const std::string memo = line[fpricebd];
  // Mends: an empty breakdown would list, under this line's heading, the steps that pricing last left for
  // another line.
  if (isBlank(memo)) return listed;
  const bool glassUnit = containsAnyCase(line[fline], "IGU");
  // Mends: a step's text that holds a comma ("June 1, 2021 IGU 18% List Increase ...") would, cut at its
  // first comma, lose its words and be read with a wrong quantity and amount; each stored line is read from
  // its right. Its indentation stays, which is how a glass unit's detail rows are told from the rows they
  // detail.
  const PriceBreakdown breakdown = PriceBreakdown::fromMemo(memo);
  for (const BreakdownRow& row : breakdown.rows()) {
    // The leading blanks must survive on a glass unit's line, as the test for the total below
    // looks for them.
    const std::string text = glassUnit ? trimRight(row.text) : trim(row.text);
    if (isBlank(text)) {
      listed.text += blankLine();
      listed.quantity = 0;
      continue;
    }
    listed.text += row.amount == 0 ? rowLine(text, "") : rowLine(text, row.amount);
    // On a glass unit, "Glass" at 50.00 and "  Grid" at 10.00 are both listed but total 50.00. On
    // another line both lose their indentation and total 60.00.
    if (!glassUnit || !beginsWith(text, " ")) listed.total += row.amount;
    if (row.quantity > 0) listed.quantity = row.quantity;
  }
  return listed;
}

std::string listAddBlock(Decimal list, Decimal addOn) {
  return "\r" + rowLine("List Add", addOn) + "\r" +
         rowLine(fmt::format("Adjusted List Price ( {} + {} List Add )", list.text(2), addOn.text(2)),
                 list + addOn) +
         "\r";
}

std::string netBlock(const Session& session, const Row& line, int quantity) {
  const Decimal list = line[fretail] + line[fupchgamt];
  // A manual discount goes before the line's standard one, and the session's pseudo discount for
  // the product line steps in where both are 0. A list price of 200 at 45 gives a factor of 0.55
  // and a net price of 110.
  Decimal discount = line[fdiscadj] != 0 ? line[fdiscadj] : line[fdiscount];
  if (discount == 0) discount = pseudoDiscountOf(session.pseudoDiscounts(), line[fline]);
  const Decimal factor = (100 - discount) / 100;
  const Decimal net = list * factor;
  const Decimal netAddOn = line[fnetaddon];
  // The extended price multiplies the figure as printed, so that the sum on the page can be
  // checked by hand. 99.99 x 0.55 is 54.9945, printed as 54.99; three of them come to 164.97,
  // where the unrounded net would give 164.98.
  const std::string adjusted = (net + netAddOn).text(2);
  return rowLine(fmt::format("Net Price ( {} x {} )", list.text(2), factor.text(4)), net) + "\r" +
         rowLine("Net Add", netAddOn) + "\r" +
         rowLine(fmt::format("Adjusted Net Price ( {} + {} Net Add )", net.text(2), netAddOn.text(2)),
                 adjusted) +
         "\r" +
         rowLine(fmt::format("Extended Net Price ( {} x {} )", adjusted, quantity),
                 roundToCents(*Decimal::parse(adjusted) * quantity));
}

// Text that is no number, and a cell of another type, count as 0, so a sheet's caption rows do not
// disturb the sum.
Decimal numberOf(const Value& value) {
  if (value.type() == Value::Type::Number) return value.number();
  if (value.type() != Value::Type::Text) return 0;
  return Decimal::parse(trim(value.text())).value_or(0);
}

std::string textOf(const Value& value) {
  return value.type() == Value::Type::Text ? trim(value.text()) : std::string();
}

}  // namespace

// The total is added up from the breakdown's rows, while the blocks after it start from the stored
// fretail. They agree as long as the memo belongs to that price.
std::string priceBreakdownText(const Session& session, const Row& line, bool fullDetails) {
  const ListedRows listed = listedRows(line);
  std::string text = heading(line) + listed.text + "\r" + rowLine("Total List Price", listed.total);
  const Decimal addOn = line[fupchgamt];
  if (addOn != 0 || fullDetails) text += listAddBlock(line[fretail], addOn);
  if (fullDetails) text += netBlock(session, line, listed.quantity);
  return text;
}

std::vector<CostListRow> costListRows(const Row& line, const CostSheet& sheet, bool wholeQuantity) {
  std::vector<CostListRow> rows;
  rows.push_back({.description = fmt::format("{} - {} - {} x {}", trim(line[fmodelno]), trim(line[fcolor]),
                                             line[fhormfsize].text(4), line[fvermfsize].text(4))});
  rows.emplace_back();
  // Cells 0 to 4 go by position into part number, description, usage, unit and cost.
  for (const CostSheet::Entry& entry : wholeQuantity ? sheet.total : sheet.perUnit) {
    rows.push_back(
        {textOf(entry[0]), textOf(entry[1]), numberOf(entry[2]), textOf(entry[3]), numberOf(entry[4])});
  }
  return rows;
}

Decimal totalCost(const std::vector<CostListRow>& rows) {
  // Starts from Decimal's default of zero, which is also the answer for an empty list.
  Decimal total;
  for (const CostListRow& row : rows) total += row.cost;
  return total;
}

std::string costPriceLabel(Decimal salesPrice, Decimal costs) {
  return fmt::format("Sales Price {} - Material Costs {} = {} Gross Profit", salesPrice.text(2),
                     costs.text(4), (salesPrice - costs).text(4));
}

std::string costReportTitle(const Session& session, const Row& line, const CostView& view) {
  const bool actual = view.source == CostSource::Actual;
  // A model that is not found leaves its line of the title blank, which keeps the number of lines
  // the same.
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, line[fmodelno]);
  // The remainder leaves quantities below 10000 as they are; 10012 shows as 12.
  const std::string quantity =
      view.wholeQuantity ? fmt::format("Total Quantity Ordered ({})", line[fqty] % 10000) : "1 Item Only";
  return fmt::format("{}\r{} - {}\r{}\r{}  x  {}    (Net Frame)\r{} - {} - {}",
                     actual ? "Inventory Transaction File" : "Bill of Materials List", trim(line[fmodelno]),
                     trim(line[fcolor]), model ? trim((*model)[kxwin::fdescript]) : std::string(),
                     comtofraction(line[fhormfsize]), comtofraction(line[fvermfsize]),
                     actual ? "Inventory Transaction File" : "Bill of Materials File", quantity,
                     view.ignoreWaste ? "Waste Values NOT Included" : "Includes Waste Values");
}

}  // namespace rvde
