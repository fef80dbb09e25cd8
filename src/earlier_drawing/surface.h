#pragma once

// The drawing surface that the earlier drawing class works on: a world with its origin at the lower left,
// shapes that keep a handle, and the few things that the class asks of a shape. It knows no screen.

#include <vector>

#include "drawing/window_drawing.h"

namespace rvde::earlier_drawing {

/// Names a shape on the surface. 0 names none.
using Handle = int;

class Surface {
 public:
  /// The world and the pixels of the style: a square of `style.world` units, shown on `style.pixels`.
  explicit Surface(const DrawingStyle& style);

  double left() const { return 0; }
  double right() const { return world_; }
  double top() const { return world_; }

  void clear();
  void setBackground(Colour colour) { background_ = colour; }

  /// Adds a shape in front of all others. A new shape has a black pen 1 wide.
  Handle add(shapes::Shape shape);

  /// A text's pen colour is the colour of its letters.
  void setPenColour(Handle shape, Colour colour);
  void setPenWidth(Handle shape, double pixels);
  double penWidth(Handle shape) const;

  void sendToBack(Handle shape);

  /// Point 0 is a line's start and a rectangle's first corner, point 1 the line's end and the opposite
  /// corner.
  shapes::Point point(Handle shape, int number) const;

  /// A length along x.
  double lengthOfPixels(double pixels) const { return pixels * world_ / pixels_; }

  /// The shapes in painting order.
  Drawing drawing() const;

 private:
  shapes::Shape& at(Handle shape);
  const shapes::Shape& at(Handle shape) const;

  double world_;
  int pixels_;
  Colour background_ = kWhite;

  /// By handle, less one.
  std::vector<shapes::Shape> shapes_;

  /// Handles, back to front.
  std::vector<Handle> order_;
};

}  // namespace rvde::earlier_drawing
