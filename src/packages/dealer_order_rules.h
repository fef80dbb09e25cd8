#pragma once

// What some dealers have asked to be done to each of their orders as it is saved.

namespace rvde {

class OpenOrder;

/// For the dealers whose orders must carry their purchase-order number: tells the user when the order has
/// none, and answers whether it has none. Any other order answers false without a word.
bool vorbysnopo(const OpenOrder& order);

/// Works out the glass, the units' options and the price of every line again, for the dealer of the tier
/// packages and for whatever its own account saves.
void northluxspecialpackageupdate(const OpenOrder& order);

}  // namespace rvde
