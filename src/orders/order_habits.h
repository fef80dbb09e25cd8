#pragma once

// What the line form takes from an order's lines, and mends in them, as it opens.

namespace rvde {

class OpenOrder;

/// Lets the next new line start with the options of the order's first framed window, if it has one.
void setgcurrentvalues(const OpenOrder& order);

/// Older lines leave the accessory code empty where newer ones say "NONE".
void fillEmptyAccessoryCodes(const OpenOrder& order);

}  // namespace rvde
