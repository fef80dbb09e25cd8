#pragma once

#include "platform/graphics/shapes.h"

class QPainter;
class QRectF;

namespace rvde {

/// Fills `room` with the background and paints the shapes, clipped to it. Pen widths are in the painter's own
/// units, and the painter is left as it was.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& room);

}  // namespace rvde
