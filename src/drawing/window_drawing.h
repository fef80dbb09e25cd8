#pragma once

// The picture of a line or of one sub-unit, seen from outside: frame, sashes, mulls, grid bars, the outline
// of a special shape, and the marks that show what opens. It is a plain list of shapes and needs no screen.

#include <optional>

#include "drawing/drawing_colours.h"
#include "platform/graphics/shapes.h"
#include "session/line_unit.h"
#include "session/model_condition.h"

namespace rvde {

class OrderTables;

/// The side of a window image, in pixels. The printed order relies on the square.
inline constexpr int kWindowImagePixels = 256;

/// What a picture is drawn for.
struct DrawingStyle {
  /// In the line's colours, for a square of so many pixels.
  static DrawingStyle onScreen(DrawingColours colours, Colour background, int pixels);

  /// A window image: thin black lines on white, blue arrows, and no "Hinge".
  static DrawingStyle inPrint();

  DrawingColours colours;
  Colour background = kWhite;

  /// The side of the square picture, in world units and in pixels.
  double world = 0;
  int pixels = 0;

  /// Pen widths in pixels: of a frame, of a frame with a flush fin or J-channel, and of a sash line.
  double framePen = 0;
  double flushFramePen = 0;
  double sashPen = 0;

  /// Leaves out the word "Hinge", and draws the grids of a glass unit in the frame colour too.
  bool print = false;
};

/// Draws `rows.unit`, which may be a detached copy; a mulled line's units are read from `tables`. The model
/// is looked up among those that `offered` lets through, such as a dealer's available products.
///
/// Nothing for a model that is not found: a panel then keeps the picture and the background that it showed.
/// The picture is empty for a special order ("SO"), a product that has no picture, and a size of 0 by 0.
std::optional<Drawing> redrawWindow(const OrderTables& tables, const LineUnit& rows,
                                    const DrawingStyle& style, const ModelFilter& offered = {});

/// The same as a window image: empty where the model is not found.
Drawing drawWindow(const OrderTables& tables, const LineUnit& rows, const DrawingStyle& style,
                   const ModelFilter& offered = {});

/// Only the style's background.
Drawing emptyDrawing(const DrawingStyle& style);

}  // namespace rvde
