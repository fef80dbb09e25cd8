/*
 * Answers questions about the unit's record and adds single lines and notes to the surface,
 * handing back their handles so that later steps can restyle them.
 */
#include "earlier_drawing/drawing_state.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::earlier_drawing {

bool DrawingState::isInsulatedGlass() const {
  return containsAnyCase(unit()[fline], "IG");
}

bool DrawingState::isFlushFin() const {
  const std::string flange = unit()[fsflange];
  return sameTextAnyCase(flange, "T") || sameTextAnyCase(flange, "S");
}

Handle DrawingState::line(shapes::Point from, shapes::Point to, Colour colour, double pen) {
  const Handle drawn = surface.add(shapes::Line{from, to, {}});
  surface.setPenColour(drawn, colour);
  surface.setPenWidth(drawn, pen);
  return drawn;
}

Handle DrawingState::note(std::string_view text, shapes::Point topLeft, bool inTextColour) {
  // The text is placed one text height below the given top: a top of 1980 becomes 1865.
  const Handle written = surface.add(shapes::Text{
      .at = {topLeft.x, topLeft.y - kNoteHeight}, .text = std::string(text), .height = kNoteHeight});
  if (inTextColour) surface.setPenColour(written, textColour());
  return written;
}

}  // namespace rvde::earlier_drawing
