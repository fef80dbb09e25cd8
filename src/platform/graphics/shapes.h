#pragma once

// A picture as a plain list of shapes. It needs no window; the forms layer paints it on a screen, into an
// image file or on a page.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rvde {

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;

  /// Tables store a colour as red + 256 * green + 65536 * blue.
  static constexpr Colour fromNumber(int number) {
    return {number & 255, number >> 8 & 255, number >> 16 & 255};
  }
  constexpr int number() const { return red | green << 8 | blue << 16; }

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

namespace shapes {

/// In world coordinates, with y upward.
struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
};

/// The width is in pixels, whatever the scale.
struct Pen {
  Colour colour;
  double width = 1;
  bool dashed = false;
};

struct Line {
  Point from;
  Point to;
  Pen pen;
};

struct Rectangle {
  Point corner;
  Point opposite;
  Pen pen;
  std::optional<Colour> fill;
};

/// The part of a true circle through three points; a straight line when they lie in a row.
struct Arc {
  Point from;
  Point through;
  Point to;
  Pen pen;
};

struct Circle {
  Point centre;
  double radius = 0;
  Pen pen;
};

struct Ellipse {
  Point centre;
  double radiusX = 0;
  double radiusY = 0;
  Pen pen;
};

/// Never mirrored. `at` is the start of the base line, or the text's middle when it is centred.
struct Text {
  Point at;
  std::string text;

  /// In world units.
  double height = 1;
  Colour colour;
  bool centred = false;

  /// Counter-clockwise.
  double degrees = 0;
  bool bold = false;

  /// The name of a face, such as "Arial"; empty for the drawing's own.
  std::string face;
};

using Shape = std::variant<Line, Rectangle, Arc, Circle, Ellipse, Text>;

}  // namespace shapes

/// Shapes in painting order, and the part of the world to show. That part is centred in the room it gets,
/// at one scale for both axes.
struct Drawing {
  shapes::Point lowerLeft;
  shapes::Point upperRight;
  Colour background = kWhite;
  std::vector<shapes::Shape> shapes;
};

}  // namespace rvde
