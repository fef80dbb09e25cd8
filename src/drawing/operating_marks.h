#pragma once

// The marks that tell which sashes move, and which way.

#include "drawing/frame_and_sashes.h"

namespace rvde::drawing {

/// For a unit that fills the sketch's frame: a hinge mark above a casement, arrows beside a hung window, and
/// arrows below a slider or patio door.
void arrows(Sketch& sketch, const Row& unit, const SashLines& lines);

/// Beside the frame, from the sill up to the meeting rail at that height.
void risingSashArrow(Sketch& sketch, double meetingRail, double pixels);

}  // namespace rvde::drawing
