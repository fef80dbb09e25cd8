#pragma once

#include <optional>

#include "geometry/model_adjustments.h"
#include "session/line_unit.h"

namespace rvde {

class Session;

/// Writes the glass sizes and areas of a line or sub-unit from its sash and frame sizes, and then whether
/// each lite is stock glass, by the strength and thickness that the row holds at this moment. A row whose
/// model is not in the model table keeps its sizes.
void comglassizes(Session& session, LineUnit rows);

/// The same, with the model rows kept between calls as for the sashes.
void comglassizes(Session& session, LineUnit rows, std::optional<ModelAdjustments>& kept);

}  // namespace rvde
