#include "earlier_drawing/drawing_state.h"

namespace rvde::earlier_drawing {

Handle DrawingState::line(shapes::Point from, shapes::Point to, Colour colour, double pen) {
  const Handle drawn = surface.add(shapes::Line{from, to, {}});
  surface.setPenColour(drawn, colour);
  surface.setPenWidth(drawn, pen);
  return drawn;
}

Handle DrawingState::note(std::string_view text, shapes::Point topLeft, bool inTextColour) {
  const Handle written = surface.add(shapes::Text{
      .at = {topLeft.x, topLeft.y - kNoteHeight}, .text = std::string(text), .height = kNoteHeight});
  if (inTextColour) surface.setPenColour(written, textColour());
  return written;
}

}  // namespace rvde::earlier_drawing
