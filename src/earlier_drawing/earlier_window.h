#pragma once

// The earlier drawing class: the picture of a line or sub-unit as it was drawn before the live drawing of
// drawing/window_drawing.h took its place. The program never calls it; it stands beside the live drawing as
// its independent check, and the tests compare the two where both are meant to draw alike.
//
//     Surface surface(DrawingStyle::inPrint());
//     CadColours colours{"RGB(0,0,0)"};
//     std::optional<Drawing> picture = drawWindow(surface, tables, rows, true, false, colours);

#include <optional>

#include "earlier_drawing/cad_colours.h"
#include "earlier_drawing/surface.h"

namespace rvde {
class OrderTables;
}

namespace rvde::earlier_drawing {

/// Draws `rows.unit` on `surface` and answers what the surface then shows. T-bar panels are read from the
/// companions of `tables`, the model's class from the session's catalogue.
///
/// With `hideText` (print and image mode) no note is written, the pens are thinner and the background is
/// white. With `forceBlack` the frame and accent colours become black, and stay so in `colours`.
///
/// A special order ("SO" in the model number) clears the surface. A model that the catalogue lacks draws
/// nothing and answers no drawing, so that the caller keeps the last one. A frame of 0 by 0 answers the
/// cleared surface.
std::optional<Drawing> drawWindow(Surface& surface, const OrderTables& tables, const LineUnit& rows,
                                  bool hideText, bool forceBlack, CadColours& colours);

/// Runs when the class is made, and does nothing: the class names the custom grid notches
/// (`gVerGridNotchArr`, `gHorGridNotchArr`) but never reads them.
void init();

}  // namespace rvde::earlier_drawing
