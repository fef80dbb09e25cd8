#pragma once

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

enum class MarkupSet { First = 1, Second = 2 };

/// What the order's line formulas add to a line, not rounded. Formulas on list work on `listPrice` and the
/// others on `netPrice`; a price of 0 leaves its formulas out. Each formula that fails is reported, and
/// drops what those before it added. A model that the catalogue lacks has none. It is 0 on a work order,
/// unless formulas are imposed on the account or the order is a customer's or from outside sales.
Decimal comapplymarkup(const OpenOrder& order, const Row& line, Decimal listPrice, Decimal netPrice,
                       MarkupSet set = MarkupSet::First);

}  // namespace rvde
