#pragma once

// Numbers as the text of keys, log lines and price rows, and back.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

/// Right-aligned in `width` characters and rounded to `decimals`. A number that is too wide gives up its
/// leading zero (".54"), then decimals one by one; when it still does not fit there is no text.
std::optional<std::string> fittedNumber(Decimal number, int width, int decimals);

/// `fittedNumber`, with asterisks for a number that does not fit.
std::string str(Decimal number, int width = 10, int decimals = 0);

/// `str` without its leading blanks.
std::string trimmedStr(Decimal number, int width = 10, int decimals = 0);

/// The number that a text begins with, after any blanks: 12.5 for "12.5 in", and 0 for "in".
Decimal val(std::string_view text);

/// With thousands separators, for people: "-1,234.50".
std::string groupedNumber(Decimal number, int decimals = 2);

}  // namespace rvde
