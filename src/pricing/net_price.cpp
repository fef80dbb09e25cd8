/*
 * Prices a window line or an accessory from its stored row and keeps the results in the order's
 * CurrentLine. The unit price must be stored before the extended price is worked out, and that
 * before the gross profit, as each step reads the figure left by the one before. The
 * free-of-charge test stands apart and reads the row alone.
 */
#include "pricing/net_price.h"

#include "pricing/markup_amount.h"
#include "pricing/markup_formulas.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/preferences.h"

namespace rvde {
namespace {

bool unitPriceHasNetAddOn(const OpenOrder& order) {
  return order.session().preferences().gincludenetaddoninmarkup;
}

// The first source that is not 0 wins, so 0 counts as none given. With `fdiscadj` 0, a manual
// override of 10 and `fdiscount` 60, the result is 10.
Decimal discountInForce(const CurrentLine& current, const Row& line) {
  for (const Decimal discount :
       {line[fdiscadj], current.gdiscountmanualoverride, current.goptiondiscountoverride, line[fdiscount]}) {
    if (discount != 0) return discount;
  }
  return current.gdiscount;
}

bool showsMarkups(const OpenOrder& order) {
  if (!order.session().login().authorityIn("SUPER STAFF ADMIN DEALER VIEW")) return false;
  const std::vector<MarkupFormula>& formulas = order.group<Markups>().glinemu;
  // A quote passes whatever its formulas. The empty test must come before `front()`.
  return order.isQuote() || (!formulas.empty() && !formulas.front().application.empty());
}

Decimal windowPrice(const OpenOrder& order, const Row& line) {
  CurrentLine& current = order.currentLine();
  current.gfinaldiscount = discountInForce(current, line);
  const bool markedUp = showsMarkups(order);
  // Raised before the discount, so the discount reduces this markup too. `priceperwindow` reloads
  // `gretail` from the row first, which keeps repeated pricing from adding it twice.
  if (markedUp) current.gretail += roundToCents(comapplymarkup(order, line, current.gretail, 0));

  const Decimal addOn = unitPriceHasNetAddOn(order) ? current.gnetaddon : Decimal();
  // The add-on joins after the discount and is not reduced by it: list 100, upcharge 20, discount
  // 60 and add-on 5 give 48 + 5 = 53.
  const Decimal net =
      roundToCents(discounted(current.gretail + current.gupchgamt, current.gfinaldiscount) + addOn);
  return markedUp ? net + roundToCents(comapplymarkup(order, line, 0, net)) : net;
}

Decimal accessoryPrice(CurrentLine& current, const Row& accessory) {
  current.gfinaldiscount = accessory[fdiscadj];
  return roundToCents(discounted(current.gretail + current.gupchgamt, current.gfinaldiscount)) +
         current.gnetaddon;
}

void loadAmounts(CurrentLine& current, const Row& line) {
  current.gretail = line[listPriceField(line)];
  current.gupchgamt = line[fupchgamt];
  current.gnetaddon = line[fnetaddon];
}

}  // namespace

bool isAccessoryLine(const Row& line) {
  return !line.has(fmodelno);
}

const NumberField& listPriceField(const Row& line) {
  return isAccessoryLine(line) ? fprice : fretail;
}

// Every line in hand brings its own add-ons, so that the pricing panel never shows the figures of the line
// before. An accessory brings its own cost as the material cost, as at the opening and after a deletion; a
// click on the list clears it again.
void loadLineFigures(const OpenOrder& order, const Row& line) {
  CurrentLine& current = order.currentLine();
  loadAmounts(current, line);
  current.gdiscount = line[fdiscount];
  current.gdiscountmanualoverride = line[fdiscadj];
  // The row holds no value for this override. Left standing, it would outrank the new line's
  // `fdiscount`.
  current.goptiondiscountoverride = 0;
  // Settles: the accessory line record holds no `fsupp_cost` (its own layout governs), so an accessory in
  // hand brings no supplemental cost.
  current.gsupp_cost = isAccessoryLine(line) ? Decimal() : line[fsupp_cost];
  current.gmat_cost = isAccessoryLine(line) ? line[fcost] : line[fmat_cost];
}

Decimal priceperwindow(const OpenOrder& order, const Row& line) {
  loadAmounts(order.currentLine(), line);
  return isAccessoryLine(line) ? accessoryPrice(order.currentLine(), line) : windowPrice(order, line);
}

Decimal extendedprice(const OpenOrder& order, const Row& line) {
  // An accessory's unit price includes the add-on whatever the preference says, so adding it here
  // would charge it twice.
  const bool addOnIsIn = isAccessoryLine(line) || unitPriceHasNetAddOn(order);
  const Decimal each = order.currentLine().gpriceperwindow + (addOnIsIn ? Decimal() : line[fnetaddon]);
  return roundToCents(line[fqty] * each);
}

Decimal grossprofit(const OpenOrder& order, const Row& line) {
  if (isAccessoryLine(line)) return 0;
  const CurrentLine& current = order.currentLine();
  return current.gextendedprice - (current.gmat_cost + current.gsupp_cost);
}

void updateLineFigures(const OpenOrder& order, const Row& line) {
  CurrentLine& current = order.currentLine();
  current.gpriceperwindow = priceperwindow(order, line);
  current.gextendedprice = extendedprice(order, line);
  current.ggrossprofit = grossprofit(order, line);
}

bool isFreeOfCharge(const Row& line) {
  const Decimal discount = line[fdiscadj] > 0 ? line[fdiscadj] : line[fdiscount];
  // The add-on escapes the discount: at 100 percent, an add-on of 5 still leaves 5 to pay.
  return roundToCents(discounted(line[listPriceField(line)] + line[fupchgamt], discount) + line[fnetaddon]) <=
         0;
}

}  // namespace rvde
