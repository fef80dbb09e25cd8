// The grid bars of the earlier drawing class, bounded by its main frame and sash lines.

#include "earlier_drawing/drawing_state.h"
#include "earlier_drawing/grid_engine.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde::earlier_drawing {
namespace {

/// The first sash line always exists; where the unit has none it has no length and lies at the origin.
bool isDrawn(const Surface& surface, Handle line) {
  if (line == 0) return false;
  const shapes::Point start = surface.point(line, 0);
  return start != shapes::Point{} || surface.point(line, 1) != shapes::Point{};
}

std::optional<double> placeOf(const Surface& surface, Handle line) {
  if (!isDrawn(surface, line)) return std::nullopt;
  return surface.point(line, 0).x;
}

GridBounds boundsOf(const DrawingState& state) {
  const Surface& surface = state.surface;
  const shapes::Point corner = surface.point(state.lMainFrame, 0);
  const shapes::Point opposite = surface.point(state.lMainFrame, 1);
  GridBounds bounds{.MFX1 = corner.x, .MFY1 = corner.y, .MFX2 = opposite.x, .MFY2 = opposite.y};
  bounds.SLX1 = placeOf(surface, state.lSashLine);
  bounds.SLX1A = placeOf(surface, state.lSashLineA);
  bounds.SLX1B = placeOf(surface, state.lSashLineB);
  if (isDrawn(surface, state.lSashLine)) bounds.SLY1 = surface.point(state.lSashLine, 0).y;
  bounds.FrameWidth = insetOfPen(surface, surface.penWidth(state.lMainFrame), kEarlierGrids, false);
  bounds.SashWidth = insetOfPen(surface, surface.penWidth(state.lSashLine), kEarlierGrids, false);
  bounds.lFrameWidth = state.lFrameWidth;
  bounds.lXScale = state.lXScale;
  bounds.lYScale = state.lYScale;
  bounds.valanceTop = state.MFY2;
  return bounds;
}

}  // namespace

void drawGrids(DrawingState& state) {
  // A mulled line shows no bars of its own: each of its units is drawn by itself.
  if (state.isLine() && state.unit()[fnumunits] > 0) return;

  const std::string hcolor = state.colours.frame;
  const Decimal spacing = state.tables.session().preferences().gqagridspacing;
  drawGridPatterns(state.surface, state.unit(), boundsOf(state), kEarlierGrids, state.frameColour(), spacing);
  state.colours.frame = hcolor;
}

}  // namespace rvde::earlier_drawing
