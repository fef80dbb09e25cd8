/*
 * Adds up the net money of work orders and the frame area of an order's windows. The sums for one
 * order and for a whole dealer share amountOf, which multiplies the quantity that counts by the
 * net price of one. Areas are summed in square inches and turned into square feet once, at the
 * end.
 */
#include "orders/order_amounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The dealers' balances were started after this order.
constexpr int kLastUncountedOrder = 14900;

/// Of one window or accessory.
Decimal netPrice(const Row& item, Decimal listPrice) {
  const Decimal gross = listPrice + item[fupchgamt];
  // A non-zero adjustment replaces the discount instead of adding to it. The net add-on is not
  // discounted: 100 plus an upcharge of 20, less 10 percent, plus 5 net makes 113.
  const Decimal discount = item[fdiscadj] != 0 ? item[fdiscadj] : item[fdiscount];
  return gross - gross * discount / 100 + item[fnetaddon];
}

// favailinv is the quantity still to be invoiced: of 5 windows with 2 left, Yes counts 3, No 2 and
// Either 5.
int windowsCounted(const Row& line, Invoiced part) {
  if (part == Invoiced::Yes) return line[fqty] - line[favailinv];
  return part == Invoiced::No ? line[favailinv] : line[fqty];
}

// An accessory is invoiced as a whole, so it counts with its full quantity or not at all.
int accessoriesCounted(const Row& accessory, Invoiced part) {
  const bool counts = part == Invoiced::Either || accessory[finvoiced] == (part == Invoiced::Yes);
  return counts ? accessory[fqty] : 0;
}

Decimal amountOf(const OrderTables& tables, const Row& header, Invoiced part) {
  Decimal amount;
  if (tables.isQuotes() || header[fdealerno].empty() || val(header[fwkorderno]) <= kLastUncountedOrder)
    return amount;
  for (const Row& line : tables.linesOf(header)) {
    // Held at zero, so that a line with more left to invoice than its quantity does not lower the
    // total.
    amount += std::max(windowsCounted(line, part), 0) * netPrice(line, line[fretail]);
  }
  // Settles: an accessory line's famount is its extended amount, the whole quantity at the net price, so
  // priced by it the quantity would count twice; the list price of one is fprice.
  for (const Row& accessory : tables.accessoriesOf(header)) {
    amount += std::max(accessoriesCounted(accessory, part), 0) * netPrice(accessory, accessory[fprice]);
  }
  return amount;
}

Decimal frameArea(const Row& unit) {
  return unit[fhormfsize] * unit[fvermfsize];
}

Decimal squareInchesOfOne(const OpenOrder& order, const Row& line) {
  // A line with ftbar set counts by its own frame even when it has units.
  if (line[fnumunits] <= 0 || line[ftbar]) return frameArea(line);
  Decimal area;
  for (const Row& unit : order.unitsOf(line)) area += frameArea(unit);
  return area;
}

}  // namespace

Decimal compullorderamounts(const OpenOrder& order, Invoiced part) {
  return amountOf(order.tables(), order.header(), part);
}

Decimal compullorderamounts(const OrderTables& tables, std::string_view dealerNumber, Invoiced part) {
  Decimal amount;
  for (const Row& header : tables.headers().rowsWith(kxwom::FDEALERNO, dealerNumber)) {
    amount += amountOf(tables, header, part);
  }
  return amount;
}

// Rounds only the total, so that small windows do not add up rounding errors. Two windows of 48 by
// 36 make 3456 square inches, or 24 square feet.
Decimal totalordersquarefeet(const OpenOrder& order) {
  Decimal squareInches;
  for (const Row& line : order.lines()) squareInches += squareInchesOfOne(order, line) * line[fqty];
  return round(max(squareInches, 0) / 144, 2);
}

void tellSquareFeet(const OpenOrder& order) {
  const Decimal area = totalordersquarefeet(order);
  if (area <= 0) return;
  order.session().prompts().tell("Total Order Window Square Feet",
                                 fmt::format("Total window square feet for this {}:\r\r\t{:>12}",
                                             properCase(order.gdoctype()), groupedNumber(area)));
}

}  // namespace rvde
