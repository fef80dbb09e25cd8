#pragma once

#include <optional>

#include "geometry/model_adjustments.h"
#include "session/line_unit.h"

namespace rvde {

class Session;

/// Writes the sash sizes of a line or sub-unit from its net frame size. Sash 1 is the fixed lite and sash 2
/// the vent. A row whose model is not in the model table keeps its sizes, unless it has a single lite.
void comsashsizes(Session& session, LineUnit rows);

/// The same for a caller that sizes one unit again and again: the model rows are read into `kept` once, and
/// again only when the unit's model or its line's changes.
void comsashsizes(Session& session, LineUnit rows, std::optional<ModelAdjustments>& kept);

}  // namespace rvde
