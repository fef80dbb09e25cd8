#pragma once

// Some dealers may not quote a window below 33 percent of its list price.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// The discount that comes to the floor.
inline constexpr Decimal kFloorDiscount = 67;

/// Whether the floor holds for this line: a window line on a quote of such a dealer.
bool hasPriceFloor(const OpenOrder& order, const Row& line);

/// Whether the line, at `gfinaldiscount`, is at or above the floor. If not, it loses its negative add-ons and
/// gets the floor's discount, and the user is told.
bool lowpricecheck(const OpenOrder& order, Row line);

}  // namespace rvde
