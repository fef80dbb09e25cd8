#pragma once

#include <string>

namespace rvde {

class HeaderLock;
class OpenOrder;

/// Makes a new work order from a saved quote, at the dealer's present terms and prices, and marks the quote
/// "TO W/O". It works on the quote as it is stored now, under the quote's lock, which it holds from the first
/// read to the marks. A quote that was converted before, here or at another workstation, is asked about
/// first.
///
/// Answers the work order's number, without blanks. It is empty when the user declined, when the quote is
/// being edited elsewhere or was deleted, or when something could not be stored; there is then no work order,
/// the quote keeps its marks, and the user knows.
[[nodiscard]] std::string comconvertquote(const OpenOrder& quote);

/// The same under a lock that the caller took and holds on past the conversion, for what it stores then.
[[nodiscard]] std::string comconvertquote(const OpenOrder& quote, const HeaderLock& lock);

}  // namespace rvde
