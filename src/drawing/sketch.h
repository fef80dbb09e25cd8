#pragma once

// What the steps of one drawing share. All lengths are in world units, with y upward, unless they say inches.

#include <string>
#include <variant>
#include <vector>

#include "drawing/window_drawing.h"
#include "platform/base/decimal.h"

namespace rvde::drawing {

using shapes::Point;

struct Box {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  double width() const { return right - left; }
  double height() const { return top - bottom; }
  Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

/// A piece of an outline. It gets its pen when it is drawn.
using Piece = std::variant<shapes::Line, shapes::Rectangle, shapes::Arc, shapes::Circle, shapes::Ellipse>;
using Outline = std::vector<Piece>;

Piece straight(Point from, Point to);

enum class Heading { Up, Down, Left, Right };

/// A drawing in the making.
class Sketch {
 public:
  /// Centres the row's frame, with its longer side three quarters of the picture. That side must be above 0.
  Sketch(const DrawingStyle& style, const Row& row);

  const DrawingStyle& style() const { return style_; }
  const Box& frame() const { return frame_; }

  double scaled(Decimal inches) const { return inches.toDouble() * scale_; }
  double lengthOfPixels(double pixels) const { return pixels * style_.world / style_.pixels; }

  void stroke(const Outline& outline, const shapes::Pen& pen);

  /// A vinyl member: so many pixels wide in the frame colour, and again as a hairline in the accent colour.
  void doubleStroke(const Outline& outline, double pixels);

  /// A hairline behind all else, so that frames and sashes cover its ends.
  void bar(Point from, Point to, Colour colour);

  /// In the text colour. The head has one size, whatever the scale.
  void arrow(Point tail, Point tip, Heading heading, double pixels);

  enum class Weight { Normal, Bold };
  void write(std::string text, Point topLeft, double height, Weight weight = Weight::Normal);

  Drawing finish() &&;

 private:
  DrawingStyle style_;
  double scale_;
  Box frame_;
  std::vector<shapes::Shape> bars_;
  std::vector<shapes::Shape> shapes_;
};

/// The longer side of a row's frame, in inches.
Decimal longerSide(const Row& row);

}  // namespace rvde::drawing
