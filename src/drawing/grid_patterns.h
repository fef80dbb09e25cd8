#pragma once

// Grid bars: each glass area of a unit, crossed with the unit's pattern.

#include "drawing/glass_areas.h"

namespace rvde::drawing {

/// Draws the bars of `rows.unit`. Diamond grids and unknown patterns have none.
void grids(Sketch& sketch, const Session& session, const LineUnit& rows, const PlacedUnit& placed);

}  // namespace rvde::drawing
