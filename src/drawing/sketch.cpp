/*
 * Turns a row's size in inches into a centred, scaled frame and collects shapes in two lists, the
 * bars and the rest. Strokes, arrows and texts keep the order in which they are added; `finish`
 * puts the bars ahead of them and empties the sketch into a drawing.
 */
#include "drawing/sketch.h"

#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

constexpr double kShareOfPicture = 0.75;

/// From the tip: where the first leg ends, and where the second starts and ends.
struct ArrowHead {
  Point firstEnd;
  Point secondStart;
  Point secondEnd;
};

/// In the order of Heading.
constexpr ArrowHead kArrowHeads[] = {
    {{-35, -70}, {3, 3}, {38, -70}},
    {{-35, 70}, {3, 3}, {38, 70}},
    {{70, 35}, {-3, -3}, {70, -35}},
    {{-70, 35}, {-3, -3}, {-70, -35}},
};

}  // namespace

Piece straight(Point from, Point to) {
  return shapes::Line{from, to, {}};
}

Decimal longerSide(const Row& row) {
  return max(row[fhormfsize], row[fvermfsize]);
}

// In a world of 2000, a row of 60 by 30 gets the scale 1500 / 60 = 25 and a frame from (250, 625)
// to (1750, 1375). `scale_` is set before the body because `scaled` reads it.
Sketch::Sketch(const DrawingStyle& style, const Row& row)
    : style_(style), scale_(kShareOfPicture * style.world / longerSide(row).toDouble()) {
  const double middle = style.world / 2;
  const double halfWidth = scaled(row[fhormfsize]) / 2;
  const double halfHeight = scaled(row[fvermfsize]) / 2;
  frame_ = {middle - halfWidth, middle - halfHeight, middle + halfWidth, middle + halfHeight};
}

void Sketch::stroke(const Outline& outline, const shapes::Pen& pen) {
  const auto draw = [&](auto shape) {
    // `shape` is a copy, so the outline itself gets no pen and can be stroked again, as
    // `doubleStroke` does.
    shape.pen = pen;
    shapes_.emplace_back(shape);
  };
  for (const Piece& piece : outline) std::visit(draw, piece);
}

void Sketch::doubleStroke(const Outline& outline, double pixels) {
  stroke(outline, {style_.colours.frame, pixels});
  stroke(outline, {style_.colours.accent, 1});
}

void Sketch::bar(Point from, Point to, Colour colour) {
  bars_.emplace_back(shapes::Line{from, to, {colour, 1}});
}

void Sketch::arrow(Point tail, Point tip, Heading heading, double pixels) {
  // Up with its tip at (1000, 1500) gives legs that end at (965, 1430) and (1038, 1430).
  const ArrowHead& head = kArrowHeads[static_cast<int>(heading)];
  const auto offTip = [&](Point by) { return Point{tip.x + by.x, tip.y + by.y}; };
  stroke({straight(tail, tip), straight(tip, offTip(head.firstEnd)),
          straight(offTip(head.secondStart), offTip(head.secondEnd))},
         {style_.colours.text, pixels});
}

void Sketch::write(std::string text, Point topLeft, double height, Weight weight) {
  // `at` lies one height below the given top, since y runs upward: a top of 1000 and a height of
  // 200 give 800.
  shapes_.emplace_back(shapes::Text{.at = {topLeft.x, topLeft.y - height},
                                    .text = std::move(text),
                                    .height = height,
                                    .colour = style_.colours.text,
                                    .bold = weight == Weight::Bold});
}

Drawing Sketch::finish() && {
  Drawing picture = emptyDrawing(style_);
  picture.shapes = std::move(bars_);
  picture.shapes.insert(picture.shapes.end(), shapes_.begin(), shapes_.end());
  return picture;
}

}  // namespace rvde::drawing
