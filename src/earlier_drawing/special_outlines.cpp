// The special shapes of the earlier drawing class: an outline of lines and arcs chosen by a token of the
// model number, the sash line of an arched single hung, its arrow, and the word "GRIDS" in place of bars.

#include <algorithm>
#include <vector>

#include "earlier_drawing/drawing_state.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::earlier_drawing {
namespace {

using shapes::Point;

enum class Shape {
  Triangle,
  Parallelogram,
  RoundTop,
  HalfRoundTop,
  SegmentedArch,
  Eyebrow,
  EllipticalArch,
  Circle,
  Oval,
  QuarterRound,
  Trapezoid,
  Gable,
  AngledPentagon,
  Octagon,
  Hexagon,
  Pentagon,
};

struct Token {
  std::string_view letters;
  Shape shape;

  /// The token counts only where the model number does not hold this.
  std::string_view unless = {};
};

/// Sought in this order, most with a blank after them, so that they match the end of a model number.
constexpr Token kTokens[] = {
    {"TRI ", Shape::Triangle},      {"P ", Shape::Parallelogram},   {"LR ", Shape::RoundTop},
    {"LH ", Shape::HalfRoundTop},   {"L ", Shape::SegmentedArch},   {"A ", Shape::Eyebrow, "TRA "},
    {"R ", Shape::Eyebrow, "TRA "}, {"E ", Shape::EllipticalArch},  {"C ", Shape::Circle},
    {"OV ", Shape::Oval},           {"Q ", Shape::QuarterRound},    {"TRA ", Shape::Trapezoid},
    {"871", Shape::Gable},          {"APN", Shape::AngledPentagon}, {"OCT ", Shape::Octagon},
    {"H ", Shape::Hexagon},         {"PEN ", Shape::Pentagon},
};

/// The share of the frame that a short leg or a flat top takes when none was entered.
constexpr double kShortLeg = 0.66;
constexpr double kPentagonSide = 0.6;

constexpr double kArrowStandOff = 100;
constexpr double kArrowInset = 30;

std::optional<Shape> shapeOf(const Row& unit) {
  const std::string model = unit.padded(fmodelno);
  for (const Token& token : kTokens) {
    const bool barred = !token.unless.empty() && containsAnyCase(model, token.unless);
    if (containsAnyCase(model, token.letters) && !barred) return token.shape;
  }
  return std::nullopt;
}

/// Whether the model number without its trailing blanks, with one blank after it, stands in a list of codes
/// that each end in a blank; the tail of a listed code matches as well, and a leading blank stays.
bool isListed(const Row& unit, std::string_view codes) {
  return containsAnyCase(codes, trimRight(unit[fmodelno]) + ' ');
}

class Outline {
 public:
  explicit Outline(const DrawingState& state)
      : unit_(state.unit()),
        s_(state.lXScale),
        cx_(state.lXPoints / 2),
        cy_(state.lYPoints / 2),
        w_(state.unit()[fhormfsize].toDouble() * s_),
        h_(state.unit()[fvermfsize].toDouble() * s_),
        xL_(cx_ - w_ / 2),
        xR_(cx_ + w_ / 2),
        yB_(cy_ - h_ / 2),
        yT_(cy_ + h_ / 2),
        isRightHand_(state.unit()[fventopn] == "R") {}

  std::vector<shapes::Shape> of(Shape shape) const {
    switch (shape) {
      case Shape::Triangle:
        return triangle();
      case Shape::Parallelogram:
        return parallelogram();
      case Shape::RoundTop:
        return arched(h_ - w_ / 2, h_ - w_ / 2);
      case Shape::HalfRoundTop:
        return handedArch(h_ - w_ / 2);
      case Shape::SegmentedArch:
        return segmentedArch();
      case Shape::Eyebrow:
        return {base(), arc({xL_, yB_}, {cx_, cx_ + h_ / 2}, {xR_, yB_})};
      case Shape::EllipticalArch:
        return ellipticalArch();
      case Shape::Circle:
        return {shapes::Circle{{cx_, cy_}, std::max(w_, h_) / 2, {}}};
      case Shape::Oval:
        return {shapes::Ellipse{{cx_, cy_}, w_ / 2, h_ / 2, {}}};
      case Shape::QuarterRound:
        return quarterRound();
      case Shape::Trapezoid:
        return trapezoid();
      case Shape::Gable:
        return gable();
      case Shape::AngledPentagon:
        return angledPentagon();
      case Shape::Octagon:
        return octagon();
      case Shape::Hexagon:
        return hexagon();
      case Shape::Pentagon:
        return pentagon();
    }
    return {};
  }

  /// The height of the sash line above the sill.
  double sashHeight() const { return yB_ + unit_[fhorsash2].toDouble() * s_; }
  double left() const { return xL_; }
  double right() const { return xR_; }
  double bottom() const { return yB_; }
  Point centre() const { return {cx_, cy_}; }

 private:
  static shapes::Shape line(Point from, Point to) { return shapes::Line{from, to, {}}; }
  static shapes::Shape arc(Point from, Point through, Point to) { return shapes::Arc{from, through, to, {}}; }

  shapes::Shape base() const { return line({xL_, yB_}, {xR_, yB_}); }
  double legX() const { return isRightHand_ ? xR_ : xL_; }
  double farX() const { return isRightHand_ ? xL_ : xR_; }

  /// An entered size in inches, or the usual length where none was entered.
  double entered(const NumberField& size, double usual) const {
    return unit_[size] != 0 ? unit_[size].toDouble() * s_ : usual;
  }

  std::vector<shapes::Shape> triangle() const {
    return {base(), line({legX(), yB_}, {legX(), yT_}), line({legX(), yT_}, {farX(), yB_})};
  }

  std::vector<shapes::Shape> parallelogram() const {
    const double d = w_ / 8 * (isRightHand_ ? 1 : -1);
    const Point baseLeft{xL_ - d, yB_};
    const Point baseRight{xR_ - d, yB_};
    const Point roofLeft{xL_ + d, yT_};
    const Point roofRight{xR_ + d, yT_};
    return {line(baseLeft, baseRight), line(roofLeft, roofRight), line(baseLeft, roofLeft),
            line(baseRight, roofRight)};
  }

  /// Base, two legs of these heights, and an arc through the top centre.
  std::vector<shapes::Shape> arched(double firstLeg, double secondLeg) const {
    const Point firstTop{xL_, yB_ + firstLeg};
    const Point secondTop{xR_, yB_ + secondLeg};
    return {base(), line({xL_, yB_}, firstTop), line({xR_, yB_}, secondTop),
            arc(firstTop, {cx_, yT_}, secondTop)};
  }

  /// The leg on the shape's hand has the full height.
  std::vector<shapes::Shape> handedArch(double shortLeg) const {
    return isRightHand_ ? arched(shortLeg, h_) : arched(h_, shortLeg);
  }

  std::vector<shapes::Shape> segmentedArch() const {
    const double springLine = h_ - w_ / 6;
    const std::string model = unit_[fmodelno];
    if (contains(model, "842") || contains(model, "843")) return handedArch(springLine);
    const double legs = entered(fvershelf, springLine);
    return arched(legs, legs);
  }

  std::vector<shapes::Shape> ellipticalArch() const {
    const double yE = cy_ - h_ / 4;
    const double a = 0.2 * w_;
    const double b = 0.5 * h_;
    return {line({xL_, yE}, {xR_, yE}), arc({xL_, yE}, {xL_ + a / 4, yE + 0.55 * b}, {xL_ + a, yE + b}),
            arc({xR_ - a, yE + b}, {xR_ - a / 4, yE + 0.55 * b}, {xR_, yE}),
            arc({xL_ + a, yE + b}, {cx_, yE + b + 0.07 * h_}, {xR_ - a, yE + b})};
  }

  std::vector<shapes::Shape> quarterRound() const {
    return {base(), line({legX(), yB_}, {legX(), yT_}),
            arc({legX(), yT_}, {cx_, cx_ + h_ / 4}, {farX(), yB_})};
  }

  /// The tops of the legs: the one on the hand side full height, the other short.
  std::pair<Point, Point> handedLegTops() const {
    const double shortLeg = yB_ + entered(fvershelf, kShortLeg * h_);
    return {{xL_, isRightHand_ ? shortLeg : yT_}, {xR_, isRightHand_ ? yT_ : shortLeg}};
  }

  std::vector<shapes::Shape> trapezoid() const {
    const auto [first, second] = handedLegTops();
    return {base(), line({xL_, yB_}, first), line({xR_, yB_}, second), line(first, second)};
  }

  std::vector<shapes::Shape> gable() const {
    const Point first{xL_, yB_ + h_ / 2};
    const Point second{xR_, yB_ + h_ / 2};
    const Point apex{cx_, yT_};
    return {base(), line({xL_, yB_}, first), line({xR_, yB_}, second), line(first, apex), line(second, apex)};
  }

  std::vector<shapes::Shape> angledPentagon() const {
    const auto [first, second] = handedLegTops();
    const double topLength = entered(fhorshelf, kShortLeg * w_);
    const Point fullTop = isRightHand_ ? second : first;
    const Point shortTop = isRightHand_ ? first : second;
    const Point innerEnd{isRightHand_ ? xR_ - topLength : xL_ + topLength, yT_};
    return {base(), line({xL_, yB_}, first), line({xR_, yB_}, second), line(fullTop, innerEnd),
            line(innerEnd, shortTop)};
  }

  std::vector<shapes::Shape> octagon() const {
    const double quarterW = w_ / 4;
    const double low = cy_ - h_ / 4;
    const double high = cy_ + h_ / 4;
    const Point baseLeft{cx_ - quarterW, yB_};
    const Point baseRight{cx_ + quarterW, yB_};
    return {line(baseLeft, baseRight),
            line(baseLeft, {xL_, low}),
            line(baseRight, {xR_, low}),
            line({xL_, low}, {xL_, high}),
            line({xR_, low}, {xR_, high}),
            line({xL_, high}, {cx_ - quarterW, yT_}),
            line({xR_, high}, {cx_ + quarterW, yT_}),
            line({cx_ - quarterW, yT_}, {cx_ + quarterW, yT_})};
  }

  std::vector<shapes::Shape> hexagon() const {
    const double quarterW = w_ / 4;
    const Point baseLeft{cx_ - quarterW, yB_};
    const Point baseRight{cx_ + quarterW, yB_};
    return {line(baseLeft, baseRight),
            line(baseLeft, {xL_, cy_}),
            line(baseRight, {xR_, cy_}),
            line({xL_, cy_}, {cx_ - quarterW, yT_}),
            line({xR_, cy_}, {cx_ + quarterW, yT_}),
            line({cx_ - quarterW, yT_}, {cx_ + quarterW, yT_})};
  }

  std::vector<shapes::Shape> pentagon() const {
    const double baseLength = unit_[fhorshelf] > 0 ? unit_[fhorshelf].toDouble() * s_ : kPentagonSide * w_;
    const double legs = unit_[fvershelf] > 0 ? unit_[fvershelf].toDouble() * s_ : kPentagonSide * h_;
    const Point baseLeft{cx_ - baseLength / 2, yB_};
    const Point baseRight{cx_ + baseLength / 2, yB_};
    const Point first{xL_, yB_ + legs};
    const Point second{xR_, yB_ + legs};
    const Point apex{cx_, yT_};
    return {line(baseLeft, baseRight), line(baseLeft, first), line(baseRight, second), line(first, apex),
            line(second, apex)};
  }

  const Row& unit_;
  double s_;
  double cx_;
  double cy_;
  double w_;
  double h_;
  double xL_;
  double xR_;
  double yB_;
  double yT_;
  bool isRightHand_;
};

/// Where the sash of an arched single hung is set, and whether it is drawn.
struct Sash {
  bool hasPosition = false;
  bool isDrawn = false;
};

/// The half-round single hungs get no sash line: only a round top sets its position.
Sash sashOf(Shape shape, const Row& unit) {
  if (shape == Shape::RoundTop) {
    const bool hasPosition = containsAnyCase(unit.padded(fmodelno), "LR ");
    return {hasPosition, hasPosition && isListed(unit, "2221LR 1221LR 3221LR 4221LR ")};
  }
  if (shape == Shape::SegmentedArch) {
    const bool isSingleHung = isListed(unit, "2221L 1221L 3221L 4221L ") || contains(unit[fmodelno], "843");
    return {isSingleHung, isSingleHung};
  }
  return {};
}

class SpecialShape {
 public:
  SpecialShape(DrawingState& state, Shape shape)
      : state_(state),
        unit_(state.unit()),
        shape_(shape),
        outline_(state),
        sash_(sashOf(shape, state.unit())) {}

  void draw() {
    const std::vector<shapes::Shape> pieces = outline_.of(shape_);
    const bool isGlass = state_.isInsulatedGlass() && shape_ != Shape::Gable;
    const double framePen = state_.isFlushFin() ? state_.lFlushFrameWidth : state_.lFrameWidth;
    const Colour outlineColour = isGlass && !state_.lHideText ? kGlassGrey : state_.frameColour();
    for (const shapes::Shape& piece : pieces) put(piece, outlineColour, isGlass ? 1 : framePen);

    const shapes::Shape sashLine =
        shapes::Line{{outline_.left(), outline_.sashHeight()}, {outline_.right(), outline_.sashHeight()}, {}};
    const bool isArch = shape_ == Shape::SegmentedArch;
    if (sash_.isDrawn) put(sashLine, state_.frameColour(), isGlass && !isArch ? 1 : framePen);
    if (!isGlass) {
      for (const shapes::Shape& piece : pieces) put(piece, state_.accentColour(), 1);
    }
    if (sash_.isDrawn && (!isGlass || isArch)) put(sashLine, state_.accentColour(), 1);

    risingArrow();
    gridsNote(pieces);
  }

 private:
  void put(const shapes::Shape& piece, Colour colour, double pen) {
    const Handle drawn = state_.surface.add(piece);
    state_.surface.setPenColour(drawn, colour);
    state_.surface.setPenWidth(drawn, pen);
  }

  void risingArrow() {
    const bool arrowed =
        shape_ == Shape::RoundTop || shape_ == Shape::HalfRoundTop || shape_ == Shape::SegmentedArch;
    if (!arrowed || !sash_.hasPosition || unit_[fglass] != 2 || unit_[forientn] != "O") return;
    const double x = outline_.right() + kArrowStandOff;
    const double y = outline_.sashHeight() - kArrowInset;
    const Colour colour = state_.textColour();
    state_.line({x, outline_.bottom() + kArrowInset}, {x, y}, colour, 1);
    state_.line({x, y}, {x - 35, y - 70}, colour, 1);
    state_.line({x + 3, y + 3}, {x + 38, y - 70}, colour, 1);
  }

  /// Written in print too: above the left end of the base, or left of the middle of a circle or oval.
  void gridsNote(const std::vector<shapes::Shape>& pieces) {
    if (shape_ == Shape::Gable || isBlank(unit_[fgrid]) || isBlank(unit_[fgridpattn])) return;
    Point corner{outline_.centre().x / 3, outline_.centre().y};
    if (const auto* base = std::get_if<shapes::Line>(&pieces.front()))
      corner = {base->from.x + 30, base->from.y + 250};
    // In a font of its own, Arial or its metric twin, whatever the text font of the drawing.
    const double size = state_.lSpecialShapesGridTextSize;
    const Handle note = state_.surface.add(shapes::Text{
        .at = {corner.x, corner.y - size}, .text = "GRIDS", .height = size, .bold = true, .face = "Arial"});
    state_.surface.setPenColour(note, state_.textColour());
  }

  DrawingState& state_;
  const Row& unit_;
  Shape shape_;
  Outline outline_;
  Sash sash_;
};

}  // namespace

void drawSpecialShape(DrawingState& state) {
  const std::optional<Shape> shape = shapeOf(state.unit());
  if (shape) SpecialShape(state, *shape).draw();
}

}  // namespace rvde::earlier_drawing
