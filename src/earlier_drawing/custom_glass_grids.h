#pragma once

// A grid routine of the live drawing that the live drawing never calls: the bars of a unit or sub-frame,
// drawn from what the live drawing knows once its frame and sash lines stand. It stands beside the earlier
// class's grid bars, with which it shares its patterns.

#include <array>
#include <optional>

#include "earlier_drawing/cad_colours.h"
#include "earlier_drawing/surface.h"
#include "session/line_unit.h"

namespace rvde::earlier_drawing {

/// What the routine reads of the live drawing in progress.
struct LiveGridState {
  /// The frame that bounds the bars, as drawn: the unit's main frame or one sub-frame.
  shapes::Rectangle pFrameObj;

  /// The unit's main frame, from whose top a valance hangs except on a casement under a transom.
  shapes::Rectangle mainFrame;

  /// The first, second and third sash lines, and their pen in pixels. A line that the unit lacks is none.
  std::array<std::optional<shapes::Line>, 3> sashLines;
  double sashPen = 0;

  /// The style's frame pen in pixels, which the valance takes off as a length.
  double framePen = 0;

  /// World units per inch.
  double scale = 0;

  /// The inset of the first Queen Anne bar, in inches.
  int gqagridspacing = 4;

  /// The line, and the row being drawn: the line itself or one of its sub-units.
  LineUnit rows;
};

/// Draws the bars of `live.rows.unit` on `surface` in the frame colour. Afterwards the frame colour is the
/// grid colour of a glass unit's line that has grids, and stays as it was for any other.
void drawIGUCustomGrids(Surface& surface, const LiveGridState& live, CadColours& colours);

}  // namespace rvde::earlier_drawing
