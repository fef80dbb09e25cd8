#pragma once

// The vinyl of a rectangular unit.

#include <array>

#include "drawing/sketch.h"

namespace rvde::drawing {

/// Glass without a frame is drawn as a hairline of this colour.
inline constexpr Colour kGlassEdge{124, 124, 124};

/// Whether the row's product line is one of glass without a frame.
bool isInsulatedGlass(const Row& row);

/// How the fin codes T and S are known: a rectangular frame takes them in capitals only, the outline of a
/// special shape in either letter case.
enum class FinCodes { Capitals, EitherCase };

/// In pixels. A flush fin or a J-channel makes the frame wider.
double framePenOf(const DrawingStyle& style, const Row& row, FinCodes fins);

/// Where a unit's sashes meet.
struct SashLines {
  /// Level meeting rails of lites over each other; otherwise plumb lines.
  bool level = false;

  /// The height of each, or its place from the left. One that the unit lacks is 0.
  std::array<double, 3> at{};
};

/// Draws the sketch's frame, and answers the width of its pen in pixels.
double standardMainFrame(Sketch& sketch, const Row& row);

/// Draws the sash lines of a unit that fills `box`.
SashLines sashes(Sketch& sketch, const Row& unit, const Box& box);

}  // namespace rvde::drawing
