// The T-bars of the earlier drawing class, and the grid bars of the panels between them.

#include "earlier_drawing/drawing_state.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/order_tables.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde::earlier_drawing {
namespace {

using shapes::Point;

/// The panels of a line lie in one companion, those of a sub-unit in the other.
std::vector<Row> panelsOf(const DrawingState& state) {
  // Either table is searched by the unit's serial number. `draw` reads the rows by position, so
  // their order is that of the panels, from the left or from the top.
  const TableDefinition& panels = state.isLine() ? kxwott::table : kxwowt::table;
  return state.tables.companion(panels).rowsWith(kxwott::FSERIALNO, state.unit()[fserialno]).toVector();
}

/// The number of T-bars: the second character of the order, as one digit. None when it is no digit.
int tbarCountOf(const std::string& order) {
  // "V2" gives 2, "V12" gives 1 and "V" gives 0, with which `draw` does nothing.
  if (order.size() < 2 || !isDigit(order[1])) return 0;
  return order[1] - '0';
}

// Places one unit's T-bars. `order_` is declared ahead of `isVertical_` and `lTbarCount_` because
// members are set in that order and both are read from it.
class Tbars {
 public:
  // A pen lies half on each side of its line, so half its width, in world units, is what a frame
  // or T-bar takes from a section. The main frame must already be on the surface, since its pen
  // width is asked for here.
  explicit Tbars(DrawingState& state)
      : state_(state),
        tFrameWidth_(state.surface.lengthOfPixels(state.surface.penWidth(state.lMainFrame) / 2)),
        tTbarWidth_(state.surface.lengthOfPixels(kTbarPen / 2)),
        order_(state.unit()[ftbarord]),
        isVertical_(order_.starts_with('V')),
        lTbarCount_(tbarCountOf(order_)) {}

  void draw() {
    if (lTbarCount_ < 1) return;
    const std::vector<Row> panels = panelsOf(state_);
    double sum = 0;
    double previous = isVertical_ ? state_.MFX1 : state_.MFY2;
    // n T-bars part n + 1 sections. Missing rows end the walk early: "V2" with two rows draws both
    // T-bars and leaves the third section without grid bars.
    for (int xCycle = 1; xCycle <= lTbarCount_ + 1 && xCycle <= std::ssize(panels); ++xCycle) {
      const Row& panel = panels[static_cast<size_t>(xCycle - 1)];
      sum += panel[fhorsash1].toDouble() * (isVertical_ ? state_.lXScale : state_.lYScale);
      const bool isLast = xCycle == lTbarCount_ + 1;
      // Measured from the left edge, or downwards from the top. With MFX1 at 10, a scale of 2 and
      // panels of 15 and 20, the first two upright T-bars stand at 40 and 80.
      const double tbar = isVertical_ ? state_.MFX1 + sum : state_.MFY2 - sum;
      if (!isLast) drawTbarAt(tbar);
      // The last section closes at the frame's own edge, whatever the panel sizes add up to.
      const double end = isLast ? (isVertical_ ? state_.MFX2 : state_.MFY1) : tbar;
      if (panel[fgrid] != "N") drawTbarGrids(state_, panelOf(panel, xCycle, previous, end));
      previous = tbar;
    }
  }

 private:
  void drawTbarAt(double at) {
    const Point from = isVertical_ ? Point{at, state_.MFY1} : Point{state_.MFX1, at};
    const Point to = isVertical_ ? Point{at, state_.MFY2} : Point{state_.MFX2, at};
    // A new shape goes in front, so the thin accent line has to come second or the wide one would
    // cover it.
    state_.line(from, to, state_.frameColour(), kTbarPen);
    state_.line(from, to, state_.accentColour(), 1);
  }

  /// The section between the previous T-bar and this one, with the spacings and insets of its bars.
  TbarPanel panelOf(const Row& panel, int xCycle, double previous, double end) const {
    const bool isFirst = xCycle == 1;
    const bool isLast = xCycle == lTbarCount_ + 1;
    const double startSide = isFirst ? tFrameWidth_ : tTbarWidth_;
    const double endSide = isLast ? tFrameWidth_ : tTbarWidth_;
    TbarPanel section{.row = panel};
    if (isVertical_) {
      section.lTempFrameX1 = previous;
      section.lTempFrameX2 = end;
      section.lTempFrameY1 = state_.MFY1;
      section.lTempFrameY2 = state_.MFY2;
    } else {
      section.lTempFrameX1 = state_.MFX1;
      section.lTempFrameX2 = state_.MFX2;
      // The walk goes down while y grows upwards, so the new T-bar is the lower edge and the
      // previous one the upper.
      section.lTempFrameY1 = end;
      section.lTempFrameY2 = previous;
    }
    const double leftSide = isVertical_ ? startSide : tFrameWidth_;
    const double rightSide = isVertical_ ? endSide : tFrameWidth_;
    const double bottomSide = isVertical_ ? tFrameWidth_ : endSide;
    const double topSide = isVertical_ ? tFrameWidth_ : startSide;
    const double width = section.lTempFrameX2 - section.lTempFrameX1;
    const double height = section.lTempFrameY2 - section.lTempFrameY1;
    // n bars leave n + 1 gaps: a width of 103 with sides of 2 and 1 and three bars gives (103 - 2
    // - 1) / 4 = 25.
    section.lVerGridSpacing = (width - leftSide - rightSide) / (panel[fvergrid1] + 1);
    section.lHorGridSpacing = (height - bottomSide - topSide) / (panel[fhorgrid1] + 1);
    section.lVerFrameWidth = isVertical_ ? startSide : tFrameWidth_;
    section.lHorFrameWidth = isVertical_ ? tFrameWidth_ : startSide;
    section.firstEdge = startSide;
    section.lastEdge = endSide;
    return section;
  }

  DrawingState& state_;
  double tFrameWidth_;
  double tTbarWidth_;
  std::string order_;
  bool isVertical_;
  int lTbarCount_;
};

}  // namespace

void drawTbar(DrawingState& state) {
  Tbars(state).draw();
}

void drawTbarGrids(DrawingState& state, const TbarPanel& panel) {
  const Row& row = panel.row;
  if (!sameAsOneOf(row[fgrid], {"C", "S", "P"})) return;
  const auto bar = [&](Point from, Point to) {
    // Sent behind the shapes already there, so that a grid bar does not paint over the T-bars.
    state.surface.sendToBack(state.line(from, to, state.frameColour(), 1));
  };
  const auto down = [&](double x) { bar({x, panel.lTempFrameY2}, {x, panel.lTempFrameY1}); };
  const auto across = [&](double y) { bar({panel.lTempFrameX1, y}, {panel.lTempFrameX2, y}); };
  const int downBars = row[fvergrid1];
  const int acrossBars = row[fhorgrid1];
  const std::string pattern = row[fgridpattn];

  if (pattern == "SD") {
    for (int k = 1; k <= downBars; ++k)
      down(panel.lTempFrameX1 + panel.lVerFrameWidth + k * panel.lVerGridSpacing);
    for (int k = 1; k <= acrossBars; ++k) {
      across(panel.lTempFrameY1 + panel.lHorFrameWidth + k * panel.lHorGridSpacing);
    }
  }
  if (pattern == "QA" || pattern == "PR") {
    // Mirrored pairs at a fixed spacing from the section's sides.
    const double spacing = state.tables.session().preferences().gqagridspacing;
    const double downStep = spacing * state.lXScale;
    const double acrossStep = spacing * state.lYScale;
    // Whole-number halves: four bars give two from each side, and so do five. With the left edge
    // at 0, `firstEdge` 1 and a step of 4, the left ones lie at 5 and 9.
    for (int k = 1; k <= downBars / 2; ++k) {
      down(panel.lTempFrameX1 + panel.firstEdge + k * downStep);
      down(panel.lTempFrameX2 - panel.lastEdge - k * downStep);
    }
    for (int k = 1; k <= acrossBars / 2; ++k) {
      across(panel.lTempFrameY1 + panel.lastEdge + k * acrossStep);
      across(panel.lTempFrameY2 - panel.firstEdge - k * acrossStep);
    }
  }
}

}  // namespace rvde::earlier_drawing
