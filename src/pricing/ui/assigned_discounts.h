#pragma once

namespace rvde {

class OpenOrder;

/// Shows the dealer's discounts above the quote's, series by series, and lets the user change the quote's.
/// True when that changed the header, whose lines then need pricing again. The change stays pending.
bool showdiscountsonly(const OpenOrder& order);

}  // namespace rvde
