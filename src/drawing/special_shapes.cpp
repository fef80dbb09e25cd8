#include "drawing/special_shapes.h"

#include <algorithm>

#include "drawing/grid_patterns.h"
#include "drawing/operating_marks.h"
#include "drawing/shape_outlines.h"
#include "geometry/grid_bars.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

using enum SpecialShape;

constexpr double kGridTextHeight = 200;

/// Whether the trimmed model number is one of the numbers, or the end of one, in any letter case.
bool endsOneOf(const std::string& model, std::initializer_list<std::string_view> numbers) {
  const std::string wanted = upper(model);
  return !wanted.empty() &&
         std::ranges::any_of(numbers, [&](std::string_view number) { return number.ends_with(wanted); });
}

bool isArchedSingleHung(SpecialShape shape, const Row& unit) {
  const std::string model = trim(unit[fmodelno]);
  if (shape == RoundTop) return endsOneOf(model, {"2221LR", "1221LR", "3221LR", "4221LR"});
  if (shape == HalfRoundTop) return endsOneOf(model, {"2221LH", "1221LH", "3221LH", "4221LH"});
  return shape == SegmentedArch &&
         (endsOneOf(model, {"2221L", "1221L", "3221L", "4221L"}) || contains(model, "843"));
}

/// A gable is drawn with its frame even when it is only glass, and so is the sash of a segmented arch.
void drawMembers(Sketch& sketch, const Row& unit, SpecialShape shape, Outline outline, const Outline& sash) {
  const DrawingStyle& style = sketch.style();
  const double framePen = framePenOf(style, unit, FinCodes::EitherCase);
  if (!isInsulatedGlass(unit) || shape == Gable) {
    outline.insert(outline.end(), sash.begin(), sash.end());
    sketch.doubleStroke(outline, framePen);
    return;
  }
  sketch.stroke(outline, {style.print ? style.colours.frame : kGlassEdge, 1});
  if (shape == SegmentedArch) {
    sketch.doubleStroke(sash, framePen);
  } else {
    sketch.stroke(sash, {style.colours.frame, 1});
  }
}

// Mends: the grid prompt's None stores "N" and a cleared grid keeps its pattern, so a window ordered
// without grids would print "GRIDS" on its drawing.
bool saysGrids(SpecialShape shape, const Row& unit) {
  return shape != Gable && hasGrids(unit) && (shape == Parallelogram || !isBlank(unit[fgridpattn]));
}

/// Above the left end of the base, or left of the middle of a shape that has none.
Point gridTextCorner(const Sketch& sketch, const Outline& outline) {
  if (const auto* base = std::get_if<shapes::Line>(&outline.front())) {
    return {base->from.x + 30, base->from.y + 250};
  }
  return {sketch.style().world / 6, sketch.style().world / 2};
}

}  // namespace

void specialShapes(Sketch& sketch, const Row& unit) {
  const std::optional<SpecialShape> shape = specialShapeOf(unit);
  if (!shape) return;

  const Box& frame = sketch.frame();
  const Outline outline = outlineOf(*shape, sketch, unit);
  const bool isSingleHung = isArchedSingleHung(*shape, unit);
  // The sash sizes keep the height of a vent that slides up in `fhorsash2`, one sash standing over the other.
  const double meetingRail = frame.bottom + sketch.scaled(unit[fhorsash2]);
  Outline sash;
  if (isSingleHung) sash.push_back(straight({frame.left, meetingRail}, {frame.right, meetingRail}));
  drawMembers(sketch, unit, *shape, outline, sash);

  const bool sashRises = (isSingleHung || shape == RoundTop) && unit[fglass] == 2 && unit[forientn] == "O";
  if (sashRises) risingSashArrow(sketch, meetingRail, 1);
  if (saysGrids(*shape, unit)) {
    sketch.write("GRIDS", gridTextCorner(sketch, outline), kGridTextHeight, Sketch::Weight::Bold);
  }
}

}  // namespace rvde::drawing
