#pragma once

// A multi-direction T-bar line has three units that fill its frame exactly: unit 1 is a transom across the
// top, and units 2 and 3 stand side by side beneath it.

#include <span>

#include "session/order_tables.h"

namespace rvde {

/// Writes the net frame and entered sizes of the three units, which may be detached copies. The transom's
/// custom height is kept, and so is the custom width of unit 2 or, failing that, of unit 3. Nothing is
/// checked against the overall size. With fewer than three units it changes nothing and answers false.
bool splitAmongThreeUnits(const Row& line, std::span<Row> units);

/// Splits the line and gives each unit its sash, glass and screen sizes.
void comcalcmultidirtbar(const OrderTables& tables, const Row& line);

}  // namespace rvde
