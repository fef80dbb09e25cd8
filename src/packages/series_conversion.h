#pragma once

// Most windows of the 1000 and the 3000 series differ only in the first figures of their model numbers, so a
// line or a whole order can be moved from one series to the other.

#include <string>
#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// The model of the other series that answers to `model`, on a line with units or without. Empty for a model
/// of neither series.
std::string seriesCounterpart(std::string_view model, bool isMulledLine);

/// The model that the line becomes. A mulled model goes to the other series' mull, whether its units are
/// entered yet or not.
std::string seriesCounterpartOf(const Row& line);

/// Moves a line and its units to the other series where it has such models, with the options and sizes that
/// go with them, and prices it again. It shows nothing, even where a model has no counterpart.
void convertashmeadowto3000(const OpenOrder& order, Row& line);

/// The same for every window line of the order, and then tells the user how it went.
void convertashmeadowto3000(const OpenOrder& order);

/// At a plant, an order with batched lines cannot be converted. Tells the user so, and answers true.
bool refusesConversion(const OpenOrder& order);

}  // namespace rvde
