#pragma once

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

enum class MarkupSet { First = 1, Second = 2 };

/// What the order's line formulas add to a line, not rounded. Formulas on list work on `listPrice` and the
/// others on `netPrice`; a price of 0 leaves its formulas out.
Decimal comapplymarkup(const OpenOrder& order, const Row& line, Decimal listPrice, Decimal netPrice,
                       MarkupSet set = MarkupSet::First);

}  // namespace rvde
