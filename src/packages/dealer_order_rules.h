#pragma once

// What some dealers have asked to be done to each of their orders as it is saved.

namespace rvde {

class OpenOrder;

/// Warns of a missing purchase-order number, for the dealers that need one, and answers whether it did.
bool vorbysnopo(const OpenOrder& order);

/// Works out the glass strengths, options and prices of every line again, for the dealers of that package.
void northluxspecialpackageupdate(const OpenOrder& order);

}  // namespace rvde
