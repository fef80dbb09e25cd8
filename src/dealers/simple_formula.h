#pragma once

// A line markup formula from three choices: "qz6,net,$*1.2500,," puts 25 percent on the net price of the
// 6000 series.

#include <string>
#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

/// `alias` as the builder offers it ("QZ6", blank for every line), `base` "NET" or "LIST", and the percent.
std::string simpleFormula(std::string_view alias, std::string_view base, Decimal percent);

/// Formulas with one more appended: a CR first unless they are empty or end with CR or NUL, then the
/// formula, trimmed, and a CR.
std::string withFormula(std::string_view formulas, std::string_view formula);

}  // namespace rvde
