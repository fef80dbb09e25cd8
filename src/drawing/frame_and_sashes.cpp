#include "drawing/frame_and_sashes.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

bool isOverUnder(const Row& unit) {
  return unit[forientn] == "O";
}

SashLines twoLiteLine(const Sketch& sketch, const Row& unit, const Box& box) {
  const bool halfOpening = unit[fopening] == "2";
  if (isOverUnder(unit)) {
    const Decimal vent = halfOpening ? unit[fvermfsize] / 2 : unit[fversash2];
    return {true, {box.bottom + sketch.scaled(vent)}};
  }
  const double vent = sketch.scaled(halfOpening ? unit[fhormfsize] / 2 : unit[fhorsash2]);
  return {false, {unit[fventopn] == "L" ? box.left + vent : box.right - vent}};
}

SashLines threeLiteLines(const Sketch& sketch, const Row& unit, const Box& box) {
  if (isOverUnder(unit)) {
    const double rail = box.bottom + sketch.scaled(unit[fversash2]);
    return {true, {rail, rail}};
  }

  // A window has a vent at each end. A door has one at the end named, or else in the middle.
  const auto endPanel = [&](std::string_view side) {
    const bool isVent = unit[fwindows] == 1 || unit[fventopn] == side;
    return sketch.scaled(unit[isVent ? fhorsash2 : fhorsash1]);
  };
  return {false, {box.left + endPanel("L"), box.right - endPanel("R")}};
}

SashLines fourLiteDoorLines(const Sketch& sketch, const Row& unit, const Box& box) {
  const double fixedPanel = sketch.scaled(unit[fhorsash1]);
  const double middle = box.left + sketch.scaled(unit[fhormfsize] / 2);
  return {false, {box.left + fixedPanel, middle, box.right - fixedPanel}};
}

SashLines sashLinesOf(const Sketch& sketch, const Row& unit, const Box& box) {
  const int lites = unit[fglass];
  const int operating = unit[foperate];
  const bool isDoor = unit[fwindows] == 0;
  const bool isWindow = unit[fwindows] == 1;
  if (lites == 2 && (operating == 1 || operating == 2)) return twoLiteLine(sketch, unit, box);
  if (lites == 3 && (isDoor || (isWindow && operating == 2))) return threeLiteLines(sketch, unit, box);
  if (lites == 4 && isDoor && (operating == 2 || operating == 3)) return fourLiteDoorLines(sketch, unit, box);
  return {};
}

}  // namespace

bool isInsulatedGlass(const Row& row) {
  return containsAnyCase(row[fline], "IG");
}

// Settles: the frame of a rectangular unit knows a flush fin only by a capital T or S, while the outline of a
// special shape knows it in either case; each caller names its own rule, so neither one's is the other's.
double framePenOf(const DrawingStyle& style, const Row& row, FinCodes fins) {
  const std::string fin = row[fsflange];
  const bool isFlushFin = fins == FinCodes::Capitals ? occursIn(fin, "TS") : occursInAnyCase(fin, "TS");
  const bool isFlush = isFlushFin || row[fjchannel];
  return isFlush ? style.flushFramePen : style.framePen;
}

double standardMainFrame(Sketch& sketch, const Row& row) {
  const Box& frame = sketch.frame();
  const Outline outline{shapes::Rectangle{{frame.left, frame.bottom}, {frame.right, frame.top}, {}, {}}};
  if (isInsulatedGlass(row)) {
    sketch.stroke(outline, {kGlassEdge, 1});
    return 1;
  }
  const double pen = framePenOf(sketch.style(), row, FinCodes::Capitals);
  sketch.doubleStroke(outline, pen);
  return pen;
}

SashLines sashes(Sketch& sketch, const Row& unit, const Box& box) {
  const SashLines lines = sashLinesOf(sketch, unit, box);
  for (const double at : lines.at) {
    if (at <= 0) continue;
    const Piece line =
        lines.level ? straight({box.left, at}, {box.right, at}) : straight({at, box.bottom}, {at, box.top});
    sketch.doubleStroke({line}, sketch.style().sashPen);
  }
  return lines;
}

}  // namespace rvde::drawing
