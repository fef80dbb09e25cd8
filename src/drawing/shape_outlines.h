#pragma once

// The outlines of windows that are not rectangles. Where a shape has a base, that is its first piece, from
// left to right.

#include <optional>
#include <string_view>

#include "drawing/sketch.h"

namespace rvde::drawing {

// clang-format off
enum class SpecialShape {
  Triangle, Parallelogram, RoundTop, HalfRoundTop, SegmentedArch, Eyebrow, EllipticalArch, Circle, Oval,
  QuarterRound, Trapezoid, Gable, AngledPentagon, Octagon, Hexagon, Pentagon,
};
// clang-format on

/// By the letters that end the unit's model number.
std::optional<SpecialShape> specialShapeOf(const Row& unit);

/// In the sketch's frame. The unit gives the hand, and the short leg and base where they were entered.
Outline outlineOf(SpecialShape shape, const Sketch& sketch, const Row& unit);

}  // namespace rvde::drawing
