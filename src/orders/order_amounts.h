#pragma once

#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

class OpenOrder;
class OrderTables;

enum class Invoiced { Either, Yes, No };

/// The net amount of a work order, or of its invoiced or uninvoiced part, not rounded. A quote, an order
/// without a dealer and an order numbered 14900 or lower count 0.
Decimal compullorderamounts(const OpenOrder& order, Invoiced part);

/// The same over all orders of a dealer.
Decimal compullorderamounts(const OrderTables& tables, std::string_view dealerNumber, Invoiced part);

/// The net frame area of all windows, to two decimals. A mulled line counts by its units.
Decimal totalordersquarefeet(const OpenOrder& order);

/// Tells the user that area, unless it is 0.
void tellSquareFeet(const OpenOrder& order);

}  // namespace rvde
