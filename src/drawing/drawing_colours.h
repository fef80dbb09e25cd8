#pragma once

#include "platform/graphics/shapes.h"

namespace rvde {

class Row;
class Session;

struct DrawingColours {
  /// The wide stroke of frames, sashes and mulls, and the hairline along its middle.
  Colour frame = kBlack;
  Colour accent = kBlack;

  /// Arrows and hinge marks.
  Colour text{0, 0, 255};
};

/// The colours of a line's vinyl, or of its exterior decor where that is black.
DrawingColours setvekcadcolors(const Row& line);

/// The user's background for drawings on the screen.
Colour drawingBackground(const Session& session);

/// Takes effect at once, and is kept for the user's next login if the account has a row for the user.
void setDrawingBackground(const Session& session, Colour colour);

}  // namespace rvde
