/*
 * Keeps the shapes of a drawing and their stacking order apart. A handle is a shape's place in the
 * store, counted from 1, and stays the same when the order changes. The order lists handles from
 * back to front, and the finished drawing copies the shapes out in that order.
 */
#include "earlier_drawing/surface.h"

#include <algorithm>
#include <stdexcept>

namespace rvde::earlier_drawing {
namespace {

/// A text has no pen: its colour stands for one.
template <class Shape>
auto* penOf(Shape& shape) {
  using Pen = std::conditional_t<std::is_const_v<Shape>, const shapes::Pen, shapes::Pen>;
  // The lambda names its return type because std::visit needs one type for every alternative, and
  // a bare nullptr would deduce another.
  return std::visit(
      [](auto& drawn) -> Pen* {
        if constexpr (requires { drawn.pen; }) {
          return &drawn.pen;
        } else {
          return nullptr;
        }
      },
      shape);
}

// Number 0 gives the first point and any other number the second, which for an arc is the point it
// passes through, not its end. Shapes with a single point ignore the number.
struct PointOf {
  int number;

  shapes::Point operator()(const shapes::Line& line) const { return number == 0 ? line.from : line.to; }
  shapes::Point operator()(const shapes::Rectangle& box) const {
    return number == 0 ? box.corner : box.opposite;
  }
  shapes::Point operator()(const shapes::Arc& arc) const { return number == 0 ? arc.from : arc.through; }
  shapes::Point operator()(const shapes::Circle& circle) const { return circle.centre; }
  shapes::Point operator()(const shapes::Ellipse& ellipse) const { return ellipse.centre; }
  shapes::Point operator()(const shapes::Text& text) const { return text.at; }
};

}  // namespace

Surface::Surface(const DrawingStyle& style) : world_(style.world), pixels_(style.pixels) {}

// Numbering starts again at 1, so a handle kept from before would name a new shape or throw.
void Surface::clear() {
  shapes_.clear();
  order_.clear();
}

Handle Surface::add(shapes::Shape shape) {
  shapes_.push_back(std::move(shape));
  const Handle handle = static_cast<Handle>(shapes_.size());
  setPenColour(handle, kBlack);
  setPenWidth(handle, 1);
  order_.push_back(handle);
  return handle;
}

void Surface::setPenColour(Handle shape, Colour colour) {
  shapes::Shape& drawn = at(shape);
  if (auto* text = std::get_if<shapes::Text>(&drawn)) text->colour = colour;
  if (shapes::Pen* pen = penOf(drawn)) pen->colour = colour;
}

void Surface::setPenWidth(Handle shape, double pixels) {
  if (shapes::Pen* pen = penOf(at(shape))) pen->width = pixels;
}

double Surface::penWidth(Handle shape) const {
  const shapes::Pen* pen = penOf(at(shape));
  return pen ? pen->width : 1;
}

void Surface::sendToBack(Handle shape) {
  // Checks the handle before the order changes; an unknown one would otherwise be stored and make
  // drawing() throw later. With order 1 2 3, sending back 3 and then 2 gives 2 3 1.
  at(shape);
  std::erase(order_, shape);
  order_.insert(order_.begin(), shape);
}

shapes::Point Surface::point(Handle shape, int number) const {
  return std::visit(PointOf{number}, at(shape));
}

Drawing Surface::drawing() const {
  Drawing picture{{left(), 0}, {right(), top()}, background_, {}};
  for (const Handle handle : order_) picture.shapes.push_back(at(handle));
  return picture;
}

shapes::Shape& Surface::at(Handle shape) {
  if (shape < 1 || shape > std::ssize(shapes_)) throw std::out_of_range("no such shape on the surface");
  return shapes_[static_cast<size_t>(shape - 1)];
}

const shapes::Shape& Surface::at(Handle shape) const {
  return const_cast<Surface&>(*this).at(shape);
}

}  // namespace rvde::earlier_drawing
