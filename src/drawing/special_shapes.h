#pragma once

#include "drawing/sketch.h"

namespace rvde::drawing {

/// Draws a window that is not a rectangle: its outline, the sash of an arched single hung, and the word
/// "GRIDS" in place of any bars. A model number that names no shape draws nothing.
void specialShapes(Sketch& sketch, const Row& unit);

}  // namespace rvde::drawing
