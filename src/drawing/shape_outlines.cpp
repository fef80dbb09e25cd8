#include "drawing/shape_outlines.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

using enum SpecialShape;

struct Suffix {
  std::string_view letters;
  SpecialShape shape;
  std::string_view unless = {};
};

/// The first that the padded model number contains decides, so "LR " comes before "R " and "LH " before "H ".
constexpr Suffix kSuffixes[] = {
    {"TRI ", Triangle},    {"P ", Parallelogram},   {"LR ", RoundTop},       {"LH ", HalfRoundTop},
    {"L ", SegmentedArch}, {"A ", Eyebrow, "TRA "}, {"R ", Eyebrow, "TRA "}, {"E ", EllipticalArch},
    {"C ", Circle},        {"OV ", Oval},           {"Q ", QuarterRound},    {"TRA ", Trapezoid},
    {"871", Gable},        {"APN", AngledPentagon}, {"OCT ", Octagon},       {"H ", Hexagon},
    {"PEN ", Pentagon},
};

/// The share of the frame that a short leg or a flat top has when none was entered.
constexpr double kUsualLeg = 0.66;
constexpr double kUsualPentagonSide = 0.6;

Piece arc(Point from, Point through, Point to) {
  return shapes::Arc{from, through, to, {}};
}

/// Straight pieces, each from its first point to its second, in the order that the shape is drawn.
Outline pieces(std::initializer_list<std::pair<Point, Point>> ends) {
  Outline outline;
  for (const auto& [from, to] : ends) outline.push_back(straight(from, to));
  return outline;
}

class Outliner {
 public:
  Outliner(const Sketch& sketch, const Row& unit)
      : sketch_(sketch),
        unit_(unit),
        box_(sketch.frame()),
        centre_(box_.centre()),
        apex_{centre_.x, box_.top},
        baseLeft_{box_.left, box_.bottom},
        baseRight_{box_.right, box_.bottom},
        isRightHand_(unit[fventopn] == "R") {}

  /// The base, the upright leg, and the sloped side from the leg's top down to the base's other end.
  Outline triangle() const {
    const Point top = tallCorner();
    return pieces({{baseLeft_, baseRight_}, {{top.x, box_.bottom}, top}, {top, otherBaseEnd()}});
  }

  /// The base, the roof, and a leg on each side from the base up to the roof.
  Outline parallelogram() const {
    const double lean = box_.width() / (isRightHand_ ? 8 : -8);
    const Point base[] = {{box_.left - lean, box_.bottom}, {box_.right - lean, box_.bottom}};
    const Point roof[] = {{box_.left + lean, box_.top}, {box_.right + lean, box_.top}};
    return pieces({{base[0], base[1]}, {roof[0], roof[1]}, {base[0], roof[0]}, {base[1], roof[1]}});
  }

  Outline roundTop() const { return archOn(evenLegs(box_.top - box_.width() / 2)); }
  Outline halfRoundTop() const { return archOn(handedLegs(box_.top - box_.width() / 2)); }

  Outline segmentedArch() const {
    const double springLine = box_.top - box_.width() / 6;
    const std::string model = unit_[fmodelno];
    if (contains(model, "842") || contains(model, "843")) return archOn(handedLegs(springLine));
    return archOn(evenLegs(box_.bottom + entered(fvershelf, springLine - box_.bottom)));
  }

  Outline eyebrow() const { return {base(), arc(baseLeft_, apex_, baseRight_)}; }

  /// Two tight shoulders and a flat crown.
  Outline ellipticalArch() const {
    const auto at = [&](double across, double up) { return share(across, 0.25 + up); };
    return {straight(at(0, 0), at(1, 0)), arc(at(0, 0), at(0.05, 0.275), at(0.20, 0.5)),
            arc(at(0.80, 0.5), at(0.95, 0.275), at(1, 0)), arc(at(0.20, 0.5), at(0.5, 0.57), at(0.80, 0.5))};
  }

  Outline circle() const { return {shapes::Circle{centre_, std::max(box_.width(), box_.height()) / 2, {}}}; }
  Outline oval() const { return {shapes::Ellipse{centre_, box_.width() / 2, box_.height() / 2, {}}}; }

  Outline quarterRound() const {
    const Point top = tallCorner();
    return {base(), straight({top.x, box_.bottom}, top), arc(top, share(0.5, 0.75), otherBaseEnd())};
  }

  Outline trapezoid() const {
    const Legs legs = handedLegs(shortLegTop());
    return pieces(
        {{baseLeft_, baseRight_}, {baseLeft_, legs.left}, {baseRight_, legs.right}, {legs.left, legs.right}});
  }

  /// Each roof runs from its leg's top up to the apex.
  Outline gable() const {
    const Legs legs = evenLegs(share(0, 0.5).y);
    return pieces({{baseLeft_, baseRight_},
                   {baseLeft_, legs.left},
                   {baseRight_, legs.right},
                   {legs.left, apex_},
                   {legs.right, apex_}});
  }

  /// The flat top stands on the tall leg, and the sloped roof joins its inner end to the short leg.
  Outline angledPentagon() const {
    const Legs legs = handedLegs(shortLegTop());
    const double flatTop = entered(fhorshelf, kUsualLeg * box_.width());
    const Point knee{isRightHand_ ? box_.right - flatTop : box_.left + flatTop, box_.top};
    const Point flatLeft = isRightHand_ ? knee : legs.left;
    const Point flatRight = isRightHand_ ? legs.right : knee;
    const Point roofLeft = isRightHand_ ? legs.left : knee;
    const Point roofRight = isRightHand_ ? knee : legs.right;
    return pieces({{baseLeft_, baseRight_},
                   {baseLeft_, legs.left},
                   {baseRight_, legs.right},
                   {flatLeft, flatRight},
                   {roofLeft, roofRight}});
  }

  /// The base, the lower bevels from its ends, the sides, the upper bevels from the sides' tops, the top.
  Outline octagon() const {
    return pieces({{share(0.25, 0), share(0.75, 0)},
                   {share(0.25, 0), share(0, 0.25)},
                   {share(0.75, 0), share(1, 0.25)},
                   {share(0, 0.25), share(0, 0.75)},
                   {share(1, 0.25), share(1, 0.75)},
                   {share(0, 0.75), share(0.25, 1)},
                   {share(1, 0.75), share(0.75, 1)},
                   {share(0.25, 1), share(0.75, 1)}});
  }

  /// The base, the lower sides from its ends, the upper sides from the top's ends, the top.
  Outline hexagon() const {
    return pieces({{share(0.25, 0), share(0.75, 0)},
                   {share(0.25, 0), share(0, 0.5)},
                   {share(0.75, 0), share(1, 0.5)},
                   {share(0.25, 1), share(0, 0.5)},
                   {share(0.75, 1), share(1, 0.5)},
                   {share(0.25, 1), share(0.75, 1)}});
  }

  Outline pentagon() const {
    const auto positive = [&](const NumberField& size, double frameSide) {
      return unit_[size] > 0 ? sketch_.scaled(unit_[size]) : kUsualPentagonSide * frameSide;
    };
    const double halfBase = positive(fhorshelf, box_.width()) / 2;
    const Legs shoulders = evenLegs(box_.bottom + positive(fvershelf, box_.height()));
    const Point base[] = {{centre_.x - halfBase, box_.bottom}, {centre_.x + halfBase, box_.bottom}};
    return pieces({{base[0], base[1]},
                   {base[0], shoulders.left},
                   {base[1], shoulders.right},
                   {shoulders.left, apex_},
                   {shoulders.right, apex_}});
  }

 private:
  /// The tops of the two legs.
  struct Legs {
    Point left;
    Point right;
  };

  Legs evenLegs(double top) const { return {{box_.left, top}, {box_.right, top}}; }

  /// The leg on the shape's hand has the full height.
  Legs handedLegs(double shortTop) const {
    Legs legs = evenLegs(shortTop);
    (isRightHand_ ? legs.right : legs.left) = tallCorner();
    return legs;
  }

  Outline archOn(const Legs& legs) const {
    return {base(), straight(baseLeft_, legs.left), straight(baseRight_, legs.right),
            arc(legs.left, apex_, legs.right)};
  }

  Piece base() const { return straight(baseLeft_, baseRight_); }
  Point tallCorner() const { return {isRightHand_ ? box_.right : box_.left, box_.top}; }
  Point otherBaseEnd() const { return isRightHand_ ? baseLeft_ : baseRight_; }
  double shortLegTop() const { return box_.bottom + entered(fvershelf, kUsualLeg * box_.height()); }

  /// So far across and up the frame, from 0 to 1.
  Point share(double across, double up) const {
    return {box_.left + across * box_.width(), box_.bottom + up * box_.height()};
  }

  double entered(const NumberField& size, double usual) const {
    return unit_[size] != 0 ? sketch_.scaled(unit_[size]) : usual;
  }

  const Sketch& sketch_;
  const Row& unit_;
  Box box_;
  Point centre_;
  Point apex_;
  Point baseLeft_;
  Point baseRight_;
  bool isRightHand_;
};

}  // namespace

std::optional<SpecialShape> specialShapeOf(const Row& unit) {
  const std::string model = unit.padded(fmodelno);
  for (const Suffix& suffix : kSuffixes) {
    if (containsAnyCase(model, suffix.letters) && !containsAnyCase(model, suffix.unless)) return suffix.shape;
  }
  return std::nullopt;
}

Outline outlineOf(SpecialShape shape, const Sketch& sketch, const Row& unit) {
  const Outliner outliner(sketch, unit);
  // clang-format off
  switch (shape) {
    case Triangle: return outliner.triangle();
    case Parallelogram: return outliner.parallelogram();
    case RoundTop: return outliner.roundTop();
    case HalfRoundTop: return outliner.halfRoundTop();
    case SegmentedArch: return outliner.segmentedArch();
    case Eyebrow: return outliner.eyebrow();
    case EllipticalArch: return outliner.ellipticalArch();
    case Circle: return outliner.circle();
    case Oval: return outliner.oval();
    case QuarterRound: return outliner.quarterRound();
    case Trapezoid: return outliner.trapezoid();
    case Gable: return outliner.gable();
    case AngledPentagon: return outliner.angledPentagon();
    case Octagon: return outliner.octagon();
    case Hexagon: return outliner.hexagon();
    case Pentagon: return outliner.pentagon();
  }
  // clang-format on
  return {};
}

}  // namespace rvde::drawing
