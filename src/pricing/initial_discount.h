#pragma once

// Keeps the system discount of a line right while the user builds it.

#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// Gives a window line the discount of an applied override, of a dealer's rule or of its series in the
/// header, and an accessory none. False for an accessory, a 4000 line and a line of no series: on entry of a
/// model the form then takes the line's discount as `gdiscount`.
bool getinitialdiscount(const OpenOrder& order, Row line);

/// After an option has changed: applies its override, or goes back to the initial discount when an override
/// was in force and this option has none. It does nothing for a sub-unit or under a manual discount. Answers
/// `gdiscount`.
Decimal optionpriceoverride(const OpenOrder& order, const LineUnit& changed, std::string_view option);

}  // namespace rvde
