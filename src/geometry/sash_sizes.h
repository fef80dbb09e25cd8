#pragma once

#include "session/line_unit.h"

namespace rvde {

class Session;

/// Writes the sash sizes of a line or sub-unit from its net frame size. Sash 1 is the fixed lite and sash 2
/// the vent. A row whose model is not in the model table keeps its sizes, unless it has a single lite.
void comsashsizes(Session& session, LineUnit rows);

}  // namespace rvde
