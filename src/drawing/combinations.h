#pragma once

// A line of several units as one picture: its frame, the mulls or T-bars, and each unit in its own part. It
// has no arrows. A unit that is missing is left out, and the next one takes its place.

#include "drawing/sketch.h"

namespace rvde::drawing {

/// Up to six units, side by side or from the top down.
void drawMull(Sketch& sketch, const OrderTables& tables, const Row& line);

/// A transom over two casements.
void drawCasementTransom(Sketch& sketch, const OrderTables& tables, const Row& line);

}  // namespace rvde::drawing
