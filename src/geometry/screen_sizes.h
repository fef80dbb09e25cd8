#pragma once

#include "session/line_unit.h"

namespace rvde {

class Session;

/// Writes the screen size of a line or sub-unit from its frame, vent and glass sizes: 0 by 0 where it has no
/// screen. A row whose model is not in the model table keeps its size.
void comcalcscreen(Session& session, LineUnit rows);

}  // namespace rvde
