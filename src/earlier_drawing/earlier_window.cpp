/*
 * Builds the picture of one unit on a DrawingState that drawWindow sets up and the later steps
 * fill. Special orders, models that the catalogue lacks and units without a size are answered
 * early; then the scale is set, and the model's class chooses between the special shapes and the
 * standard unit. The standard path works out the frame, places the sash lines from it, and only
 * then adds both to the surface. Bars follow, then accents and marks.
 */
#include "earlier_drawing/earlier_window.h"

#include <algorithm>

#include "earlier_drawing/drawing_state.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde::earlier_drawing {
namespace {

/// The longer side of the unit spans this share of the world's height.
constexpr double kShareOfWorld = 0.75;

// Reads `lHideText`, so that flag must be set first.
void choosePens(DrawingState& state) {
  state.lFrameWidth = state.lHideText ? 3 : 5;
  state.lFlushFrameWidth = state.lHideText ? 4 : 8;
  state.lSashWidth = state.lHideText ? 2 : 4;
}

std::optional<std::string> modelClassOf(const OrderTables& tables, const Row& unit) {
  const std::optional<Row> model =
      tables.session().reference(kxwin::table).find(kxwin::FMODELNO, unit[fmodelno]);
  if (!model) return std::nullopt;
  return (*model)[kxwin::fclass];
}

// One scale serves both directions, so the unit keeps its proportions. With a world 2000 high and
// a longer side of 60 inches it is 2000 * 0.75 / 60 = 25 units per inch. The longer side is the
// divisor, so the caller must first turn away units without a size.
void setScale(DrawingState& state) {
  const Row& unit = state.unit();
  state.lXPoints = state.surface.right();
  state.lYPoints = state.surface.top();
  const Decimal longer = std::max(unit[fhormfsize], unit[fvermfsize]);
  state.lYScale = state.lYPoints * kShareOfWorld / longer.toDouble();
  state.lXScale = state.lYScale;
}

// Serves heights as well as widths, which holds only while setScale makes both scales equal.
double scaled(const DrawingState& state, Decimal inches) {
  return inches.toDouble() * state.lXScale;
}

// Centres the unit in the world. At 25 units per inch a width of 40 inches is 1000 units, which in
// a world 3000 wide runs from 1000 to 2000.
void placeMainFrame(DrawingState& state) {
  const double width = scaled(state, state.unit()[fhormfsize]);
  const double height = scaled(state, state.unit()[fvermfsize]);
  state.MFX1 = state.lXPoints / 2 - width / 2;
  state.MFY1 = state.lYPoints / 2 - height / 2;
  state.MFX2 = state.MFX1 + width;
  state.MFY2 = state.MFY1 + height;
}

/// Where one sash line lies: level at a height, or plumb at a place from the left.
struct SashPlace {
  bool level = false;
  double at = 0;
};

struct SashPlaces {
  std::optional<SashPlace> first;
  std::optional<SashPlace> second;
  std::optional<SashPlace> third;
};

SashPlaces twoLitePlaces(const DrawingState& state) {
  const Row& unit = state.unit();
  const bool halfOpening = unit[fopening] == "2";
  if (unit[forientn] == "O") {
    const double vent = halfOpening ? (state.MFY2 - state.MFY1) / 2 : scaled(state, unit[fversash2]);
    return {SashPlace{true, state.MFY1 + vent}};
  }
  // The vent is measured from the left for "L" and from the right for any other value. In a frame
  // from 1000 to 2000, a vent of 375 puts the line at 1375 or at 1625.
  const double vent = halfOpening ? (state.MFX2 - state.MFX1) / 2 : scaled(state, unit[fhorsash2]);
  return {SashPlace{false, unit[fventopn] == "L" ? state.MFX1 + vent : state.MFX2 - vent}};
}

/// A window with two vents, or a patio door of three panels: two lines, level ones at one height.
SashPlaces threeLitePlaces(const DrawingState& state, NumberField leftPanel, NumberField rightPanel) {
  const Row& unit = state.unit();
  if (unit[forientn] == "O") {
    const double rail = state.MFY1 + scaled(state, unit[fversash2]);
    return {SashPlace{true, rail}, SashPlace{true, rail}};
  }
  // Each line is measured from its own side of the frame, so the middle panel takes whatever width
  // is left.
  return {SashPlace{false, state.MFX1 + scaled(state, unit[leftPanel])},
          SashPlace{false, state.MFX2 - scaled(state, unit[rightPanel])}};
}

/// Four-lite lines stand plumb whatever the orientation.
SashPlaces fourLitePlaces(const DrawingState& state) {
  // This one width serves both outer panels, while the middle line halves the frame whatever the
  // panels measure.
  const double fixedPanel = scaled(state, state.unit()[fhorsash1]);
  return {SashPlace{false, state.MFX1 + fixedPanel},
          SashPlace{false, state.MFX1 + (state.MFX2 - state.MFX1) / 2},
          SashPlace{false, state.MFX2 - fixedPanel}};
}

// The first match wins, so the "L" and "R" cases must stand before the general three-lite case,
// which would otherwise take them. A combination that matches nothing, such as a single lite, gets
// no sash lines.
SashPlaces sashPlacesOf(const DrawingState& state) {
  const Row& unit = state.unit();
  const int lites = unit[fglass];
  const int operating = unit[foperate];
  const int windows = unit[fwindows];
  const std::string vent = unit[fventopn];
  if (lites == 2 && (operating == 1 || operating == 2)) return twoLitePlaces(state);
  if (lites == 3 && operating == 2 && windows == 1) return threeLitePlaces(state, fhorsash2, fhorsash2);
  if (lites == 3 && windows == 0 && vent == "L") return threeLitePlaces(state, fhorsash2, fhorsash1);
  if (lites == 3 && windows == 0 && vent == "R") return threeLitePlaces(state, fhorsash1, fhorsash2);
  if (lites == 3 && windows == 0) return threeLitePlaces(state, fhorsash1, fhorsash1);
  if (lites == 4 && operating >= 2 && windows == 0) return fourLitePlaces(state);
  return {};
}

/// The ends of a sash line: bottom to top, or left to right.
void setEnds(const DrawingState& state, const std::optional<SashPlace>& place, double& x1, double& y1,
             double& x2, double& y2) {
  // The ends then keep their initial 0, by which later steps know a line that is not there.
  if (!place) return;
  if (place->level) {
    x1 = state.MFX1;
    x2 = state.MFX2;
    y1 = y2 = place->at;
  } else {
    x1 = x2 = place->at;
    y1 = state.MFY1;
    y2 = state.MFY2;
  }
}

void setSashLines(DrawingState& state) {
  const SashPlaces places = sashPlacesOf(state);
  setEnds(state, places.first, state.SLX1, state.SLY1, state.SLX2, state.SLY2);
  setEnds(state, places.second, state.SLX1A, state.SLY1A, state.SLX2A, state.SLY2A);
  setEnds(state, places.third, state.SLX1B, state.SLY1B, state.SLX2B, state.SLY2B);
}

void drawFrameAndFirstSashLine(DrawingState& state) {
  Surface& surface = state.surface;
  state.lMainFrame =
      surface.add(shapes::Rectangle{{state.MFX1, state.MFY1}, {state.MFX2, state.MFY2}, {}, {}});
  // Added even when the unit has no sash line, so that the pen calls below and the grid bars have
  // a handle to work with.
  state.lSashLine = state.line({state.SLX1, state.SLY1}, {state.SLX2, state.SLY2}, state.frameColour(), 1);

  // drawGrids reads the pen widths back from the surface to find the faces of the glass, so they
  // must be set before it runs.
  if (state.isInsulatedGlass()) {
    surface.setPenColour(state.lMainFrame, state.lHideText ? state.frameColour() : kGlassGrey);
    surface.setPenWidth(state.lMainFrame, 1);
    surface.setPenWidth(state.lSashLine, 1);
    return;
  }
  surface.setPenColour(state.lMainFrame, state.frameColour());
  surface.setPenWidth(state.lMainFrame, state.isFlushFin() ? state.lFlushFrameWidth : state.lFrameWidth);
  surface.setPenWidth(state.lSashLine, state.lSashWidth);
}

void drawOtherSashLines(DrawingState& state) {
  if (state.SLX1A > 0) {
    state.lSashLineA = state.line({state.SLX1A, state.SLY1A}, {state.SLX2A, state.SLY2A}, state.frameColour(),
                                  state.lSashWidth);
  }
  if (state.SLX1B > 0) {
    state.lSashLineB = state.line({state.SLX1B, state.SLY1B}, {state.SLX2B, state.SLY2B}, state.frameColour(),
                                  state.lSashWidth);
  }
}

void drawAccents(DrawingState& state) {
  const Colour accent = state.accentColour();
  // Insulated glass gets neither of these two accents and their handles stay 0; the A and B lines
  // below are accented regardless.
  if (!state.isInsulatedGlass()) {
    state.lFrameAccent =
        state.surface.add(shapes::Rectangle{{state.MFX1, state.MFY1}, {state.MFX2, state.MFY2}, {}, {}});
    state.surface.setPenColour(state.lFrameAccent, accent);
    state.lSashAccent = state.line({state.SLX1, state.SLY1}, {state.SLX2, state.SLY2}, accent, 1);
    if (state.isLine() && state.unit()[fnumunits] > 0 && !state.lHideText) {
      state.note("Select Individual Units for Detail", {20, 1980});
    }
  }
  if (state.SLX1A > 0) {
    state.lSashAccentA = state.line({state.SLX1A, state.SLY1A}, {state.SLX2A, state.SLY2A}, accent, 1);
  }
  if (state.SLX1B > 0) {
    state.lSashAccentB = state.line({state.SLX1B, state.SLY1B}, {state.SLX2B, state.SLY2B}, accent, 1);
  }
}

void drawStandardUnit(DrawingState& state) {
  placeMainFrame(state);
  setSashLines(state);
  drawFrameAndFirstSashLine(state);
  drawOtherSashLines(state);
  // T-bars take precedence: a unit that has them never reaches drawGrids.
  if (state.unit()[ftbar]) {
    drawTbar(state);
  } else if (state.unit()[fgrid] != "N") {
    drawGrids(state);
  }
  drawAccents(state);
  drawOpeningMarks(state);
}

}  // namespace

std::optional<Drawing> drawWindow(Surface& surface, const OrderTables& tables, const LineUnit& rows,
                                  bool hideText, bool forceBlack, CadColours& colours) {
  DrawingState state{surface, tables, rows, colours};
  state.lSpecialShapesGridTextSize = 200;
  state.lHideText = hideText;
  state.lForceBlack = forceBlack;
  choosePens(state);

  const Row& unit = rows.unit;
  // Tested before the catalogue lookup, so a special order needs no catalogue entry.
  if (containsAnyCase(unit[fmodelno], "SO")) {
    surface.clear();
    return surface.drawing();
  }
  const std::optional<std::string> modelClass = modelClassOf(tables, unit);
  // The surface is still untouched here, so its last picture stays whole.
  if (!modelClass) return std::nullopt;

  surface.setBackground(hideText ? kWhite : kScreenBackground);
  // Must precede the drawing steps, which read their colours from here; the text colour keeps its
  // value.
  if (forceBlack) {
    colours.frame = kBlackText;
    colours.accent = kBlackText;
  }
  surface.clear();

  // Without a size there is no scale, and the drawing stays empty.
  if (std::max(unit[fhormfsize], unit[fvermfsize]) <= 0) return surface.drawing();
  setScale(state);

  // A class that does not begin with this word, an empty one included, is drawn as a standard
  // unit.
  if (beginsWith(*modelClass, "SPECIAL")) {
    if (!hideText) state.note("Outside Looking In - Left to Right", {20, 1980});
    drawSpecialShape(state);
  } else {
    drawStandardUnit(state);
  }
  return surface.drawing();
}

void init() {}

}  // namespace rvde::earlier_drawing
