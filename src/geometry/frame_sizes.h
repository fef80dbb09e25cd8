#pragma once

// The first step from an entered size: the net frame size that the plant builds, and the united inches by
// which some books price it.

#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class Session;

/// Writes the line's net frame size: its entered size less the deductions of the measure type, and never
/// below 0. An unknown measure type deducts nothing.
void commfsizes(Session& session, Row& line, std::string_view measureType);

/// Writes the united inches of a line or sub-unit: width plus height, each rounded up to a whole inch.
void comuisizes(LineUnit rows);

}  // namespace rvde
