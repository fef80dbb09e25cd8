#pragma once

#include <string>

namespace rvde {

class OpenOrder;

/// Makes a new work order from a saved quote, at the dealer's present terms and prices, and marks the quote
/// "TO W/O". A quote that was converted before is asked about first.
///
/// Answers the work order's number, without blanks. It is empty when the user declined or something could not
/// be stored; there is then no work order, the quote keeps its marks, and the user knows.
[[nodiscard]] std::string comconvertquote(const OpenOrder& quote);

}  // namespace rvde
