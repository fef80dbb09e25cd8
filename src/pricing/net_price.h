#pragma once

// What the line in hand comes to after its discount, add-ons and markups. The figures are kept in the order's
// CurrentLine. `line` is a window line or an accessory line, never a sub-unit.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// Takes the figures of a line that has become the one in hand. Nothing of the line before it stays.
void loadLineFigures(const OpenOrder& order, const Row& line);

/// The net price of one, markups included. It also brings the list price, the add-ons and the discount in
/// force up to date. An accessory has no markup, and no discount but a manual one.
Decimal priceperwindow(const OpenOrder& order, const Row& line);

/// The whole quantity at `gpriceperwindow`, with the net add-on where that leaves it out.
Decimal extendedprice(const OpenOrder& order, const Row& line);

/// `gextendedprice` less the material and supplemental costs. An accessory has none.
Decimal grossprofit(const OpenOrder& order, const Row& line);

/// Works out all three, and keeps them.
void updateLineFigures(const OpenOrder& order, const Row& line);

/// Whether a line, as it is stored, comes to no more than 0 without markups.
bool isFreeOfCharge(const Row& line);

bool isAccessoryLine(const Row& line);

/// `fretail`, or an accessory's `fprice`.
const NumberField& listPriceField(const Row& line);

/// A list price after a discount in percent, not rounded.
inline Decimal discounted(Decimal list, Decimal discount) {
  return list - list * discount / 100;
}

}  // namespace rvde
