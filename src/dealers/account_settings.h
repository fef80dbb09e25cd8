#pragma once

// Gives an open order the settings and markups of the dealer in its header. An account without settings has
// no rules and every model. None of this shows or logs anything.

namespace rvde {

class OpenOrder;

/// For an order that is being opened: the model filter, option defaults, price adjustments, discount rules
/// and option overrides. Stock pricing stays as it is.
void loadAccountSettings(const OpenOrder& order);

/// For an order that is being opened, once its restrictions and `goutsidesalesorder` are set: `getmarkups`
/// for a quote, an outside-sales order or an account with imposed formulas, and no markups for any other.
void loadOrderMarkups(const OpenOrder& order);

/// For a header that has just got its dealer: all settings, stock pricing included. A quote also gets a copy
/// of the account's markup formulas, and a work order has none.
void takeOverAccountSettings(const OpenOrder& order);

// Single parts of the above, to load again after they were edited.

void optiondefaults(const OpenOrder& order);
void comsetpricingdiscounts(const OpenOrder& order);

}  // namespace rvde
