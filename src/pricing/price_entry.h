#pragma once

// What the user may type over the price of the line in hand, a window line or an accessory line. An entry
// that is refused changes nothing and shows no message. `updateLineFigures` then gives the new figures.

#include <span>
#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

// These three are refused once any line of the order is batched.

/// A dealer's users cannot enter a negative one: `refusesListAddOn`, and the box then shows 0.
void enterListAddOn(const OpenOrder& order, Row line, Decimal amount);
bool refusesListAddOn(const OpenOrder& order, Decimal amount);

/// Sets the manual discount. The line's system discount, or 0, takes it off again.
void enterDiscount(const OpenOrder& order, Row line, Decimal percent);

/// At a plant, staff can only enter one above 0: `refusesNetAddOn`, and the box then shows 0.
void enterNetAddOn(const OpenOrder& order, Row line, Decimal amount);
bool refusesNetAddOn(const OpenOrder& order, Decimal amount);

/// For an accessory. A window's list price comes from the books alone.
void enterListPrice(const OpenOrder& order, Row line, Decimal price);

/// For a window line.
void enterSupplementalCost(const OpenOrder& order, Row line, Decimal cost);

// A line that the plant gives away says why.

/// The first is empty.
std::span<const std::string_view> zeroPriceReasons();

/// Without a reason, the line is priced from the books again.
void enterZeroPriceReason(const OpenOrder& order, Row line, std::string_view reason);

/// Makes a line free as an order entry error, or prices one that has a reason again.
void toggleZeroPrice(const OpenOrder& order, Row line);

/// Takes the reason off a line that is not free any more. Answers whether the line is free and so needs one.
bool dropStaleZeroPriceReason(Row line);

}  // namespace rvde
