#pragma once

// The areas of a unit's glass that get grid bars, whatever the pattern.

#include <vector>

#include "drawing/frame_and_sashes.h"

namespace rvde::drawing {

/// A unit as it stands in the sketch: the whole frame, or a sub-unit's part of it.
struct PlacedUnit {
  Box box;

  /// The pen of the box, in pixels.
  double pen = 1;
  SashLines sashLines{};
};

/// One side of a glass area.
struct GlassEdge {
  /// Bars run to the centre line of the frame or sash line, and are spaced from its inner face.
  double centre = 0;
  double inner = 0;
  bool isFrame = false;
};

enum class GlassKind { Whole, TopSash, BottomSash, EndLite, CentreLite, DoorSash };

struct GlassArea {
  GlassKind kind;
  GlassEdge left;
  GlassEdge right;
  GlassEdge bottom;
  GlassEdge top;

  /// The counts of its bar set.
  int verticalBars = 0;
  int horizontalBars = 0;
};

/// The half and quarter valance know no four-lite door, and take bar set 1 for "Right Only".
enum class Sections { Usual, OfHalfValance };

/// By the unit's kind and, where its lites stand side by side, its grid placement. An area that lacks one of
/// its sash lines is left out.
std::vector<GlassArea> glassAreas(const Sketch& sketch, const LineUnit& rows, const PlacedUnit& placed,
                                  Sections sections);

}  // namespace rvde::drawing
