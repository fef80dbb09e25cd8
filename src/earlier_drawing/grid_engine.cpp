#include "earlier_drawing/grid_engine.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "earlier_drawing/grid_parts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::earlier_drawing {
namespace {

using shapes::Point;

/// In inches.
constexpr Decimal kUsualValance = 10;
constexpr Decimal kWideGlass = 30;

/// Each further Queen Anne bar lies this much further in than the one before it.
constexpr double kQueenAnneGrowth = 1.5;

enum class Family { Standard, Valance, DoubleValance, HalfValance, QuarterValance, QueenAnne, Perimeter };

struct Pattern {
  std::string_view code;
  Family family;
  const GridLayout& layout;
};

/// A double Queen Anne or perimeter differs from the single one only in its counts.
const Pattern kPatterns[] = {
    {"SD", Family::Standard, kStandardLayout},      {"VA", Family::Valance, kValanceLayout},
    {"DV", Family::DoubleValance, kValanceLayout},  {"2V", Family::HalfValance, kQuarterLayout},
    {"4V", Family::QuarterValance, kQuarterLayout}, {"QA", Family::QueenAnne, kStandardLayout},
    {"DQ", Family::QueenAnne, kStandardLayout},     {"PR", Family::Perimeter, kStandardLayout},
    {"DP", Family::Perimeter, kStandardLayout},
};

/// One side of a part: the line a bar ends on, and the face from which bars are spaced.
struct Edge {
  double centre = 0;
  double inner = 0;
  bool isFrame = false;
};

struct Area {
  Edge left;
  Edge right;
  Edge bottom;
  Edge top;
};

/// The bars at 1, 2, ... n of n + 1 (or `divisor`) equal parts of the interval from a to b.
std::vector<double> spread(double a, double b, int bars, int divisor) {
  std::vector<double> at;
  for (int bar = 1; bar <= bars; ++bar) at.push_back(a + bar * ((b - a) / divisor));
  return at;
}

/// Narrow glass spreads its bars over one part fewer, so that the last lies on the far face.
int centreDivisor(int bars, Decimal glassWidth) {
  return bars == 1 || glassWidth >= kWideGlass ? bars + 1 : bars;
}

class GridEngine {
 public:
  GridEngine(Surface& surface, const Row& unit, const GridBounds& bounds, const GridRoutine& routine,
             Colour colour, Decimal queenAnneSpacing)
      : surface_(surface),
        unit_(unit),
        bounds_(bounds),
        routine_(routine),
        colour_(colour),
        code_(trim(unit[fsashgrid])),
        queenAnneSpacing_(queenAnneSpacing.toDouble()) {}

  void draw() {
    if (sameText(unit_[fgrid], "D")) return;
    const std::string code = unit_[fgridpattn];
    const auto* pattern = std::ranges::find(kPatterns, code, &Pattern::code);
    if (pattern == std::end(kPatterns)) return;
    for (const GridPart& part : partsOf(pattern->layout)) {
      if (!part.codes.empty() && !isOneOfCodes(code_, part.codes)) continue;
      const std::optional<std::vector<Area>> areas = areasOf(part);
      if (areas) drawPart(pattern->family, part, *areas);
    }
  }

 private:
  std::span<const GridPart> partsOf(const GridLayout& layout) const {
    const std::string orientation = unit_[forientn];
    if (orientation == "P" || orientation == "G") return layout.picture;
    if (orientation == "O") return layout.overUnder;
    if (orientation != "S") return {};
    if (layout.sideBySideForEveryLiteCount || unit_[fglass] != 4) return layout.sideBySide;
    if (unit_[fwindows] == 0) return layout.fourLiteDoor;
    return {};
  }

  /// None when a sash line that bounds the part was not drawn.
  std::optional<std::vector<Area>> areasOf(const GridPart& part) const {
    std::vector<Area> areas;
    for (const Section& section : part.bounds()) {
      const auto left = edge(section.left, 1);
      const auto right = edge(section.right, -1);
      const auto bottom = edge(section.bottom, 1);
      const auto top = edge(section.top, -1);
      if (!left || !right || !bottom || !top) return std::nullopt;
      areas.push_back({*left, *right, *bottom, *top});
    }
    return areas;
  }

  /// `facing` is +1 where the part lies right of or above the edge, -1 where it lies left or below.
  std::optional<Edge> edge(Bound bound, double facing) const {
    const double frame = bounds_.FrameWidth;
    switch (bound) {
      case Bound::FrameLeft:
        return Edge{bounds_.MFX1, bounds_.MFX1 + frame, true};
      case Bound::FrameRight:
        return Edge{bounds_.MFX2, bounds_.MFX2 - frame, true};
      case Bound::FrameBottom:
        return Edge{bounds_.MFY1, bounds_.MFY1 + frame, true};
      case Bound::FrameTop:
        return Edge{bounds_.MFY2, bounds_.MFY2 - frame, true};
      case Bound::FirstLine:
        return sashEdge(bounds_.SLX1, facing);
      case Bound::SecondLine:
        return sashEdge(bounds_.SLX1A, facing);
      case Bound::ThirdLine:
        return sashEdge(bounds_.SLX1B, facing);
      case Bound::LastLine:
        return sashEdge(unit_[fglass] == 3 ? bounds_.SLX1A : bounds_.SLX1, facing);
      case Bound::Rail:
        return sashEdge(bounds_.SLY1, facing);
    }
    return std::nullopt;
  }

  std::optional<Edge> sashEdge(std::optional<double> at, double facing) const {
    if (!at) return std::nullopt;
    return Edge{*at, *at + facing * bounds_.SashWidth, false};
  }

  int verticalCount(const GridPart& part) const { return unit_[usesSecond(part) ? fvergrid2 : fvergrid1]; }
  int horizontalCount(const GridPart& part) const { return unit_[usesSecond(part) ? fhorgrid2 : fhorgrid1]; }

  bool usesSecond(const GridPart& part) const {
    switch (part.counts) {
      case Counts::First:
        return false;
      case Counts::Second:
        return true;
      case Counts::SecondForSashCodes:
        return isOneOfCodes(code_, "LS SE CS");
      case Counts::FirstForRightOnly:
        return !sameTextAnyCase(code_, "RP");
    }
    return false;
  }

  int divisorOf(const GridPart& part, int bars) const {
    switch (part.divisor) {
      case Divisor::Even:
        return bars + 1;
      case Divisor::FirstGlass:
        return centreDivisor(bars, unit_[fhorgl1]);
      case Divisor::SecondGlass:
        return centreDivisor(bars, unit_[fhorgl2]);
      case Divisor::CentrePanel:
        return routine_.centrePanelDivisor ? centreDivisor(bars, unit_[fhorgl1]) : bars + 1;
    }
    return bars + 1;
  }

  void drawPart(Family family, const GridPart& part, const std::vector<Area>& areas) {
    switch (family) {
      case Family::Standard:
        return standard(part, areas);
      case Family::Valance:
        return valance(part, areas, false);
      case Family::DoubleValance:
        return valance(part, areas, true);
      case Family::HalfValance:
        return quarters(part, areas, 2);
      case Family::QuarterValance:
        return quarters(part, areas, 3);
      case Family::QueenAnne:
        return queenAnne(part, areas, false);
      case Family::Perimeter:
        return queenAnne(part, areas, true);
    }
  }

  void standard(const GridPart& part, const std::vector<Area>& areas) {
    const int down = verticalCount(part);
    const int across = horizontalCount(part);
    for (const Area& area : areas) {
      for (const double x : spread(area.left.inner, area.right.inner, down, down + 1)) plumb(area, x);
    }
    for (const Area& area : areas) {
      for (const double y : spread(area.bottom.inner, area.top.inner, across, across + 1)) level(area, y);
    }
  }

  /// A band of level bars across the top of the glass, the vertical bars above it. The band's height is
  /// measured from the top less the frame pen taken as a length.
  void valance(const GridPart& part, const std::vector<Area>& areas, bool isDouble) {
    const Decimal xhorgrid1 = unit_[fgridhght] > 0 ? unit_[fgridhght] : kUsualValance;
    const double head = bounds_.valanceTop - bounds_.lFrameWidth;
    const double lower = head - xhorgrid1.toDouble() * bounds_.lYScale;
    for (const Area& area : areas) {
      level(area, lower);
      lowerHorGrid_ = lower;
      if (isDouble) level(area, head - (xhorgrid1 / 2).toDouble() * bounds_.lYScale);
    }
    hangingBars(part, areas);
  }

  /// Level bars at the upper quarters of the glass, from the `lowest` quarter up.
  void quarters(const GridPart& part, const std::vector<Area>& areas, int lowest) {
    for (const Area& area : areas) {
      const std::vector<double> lines = spread(area.bottom.inner, area.top.inner, 3, 4);
      for (int quarter = lowest; quarter <= 3; ++quarter)
        level(area, lines[static_cast<size_t>(quarter - 1)]);
      lowerHorGrid_ = lines[static_cast<size_t>(lowest - 1)];
    }
    hangingBars(part, areas);
  }

  /// From the frame top down to the lowest valance bar, or to the part's foot where that lies higher.
  void hangingBars(const GridPart& part, const std::vector<Area>& areas) {
    const int bars = verticalCount(part);
    for (const Area& area : areas) {
      const double foot = std::max(lowerHorGrid_, area.bottom.centre);
      for (const double x : spread(area.left.inner, area.right.inner, bars, divisorOf(part, bars))) {
        bar({x, bounds_.MFY2}, {x, foot});
      }
    }
  }

  /// Bars that follow the faces of a part, each further one half as far in again. The perimeter patterns
  /// follow only the faces of the outer frame.
  void queenAnne(const GridPart& part, const std::vector<Area>& areas, bool frameFacesOnly) {
    const double downInset = queenAnneSpacing_ * bounds_.lXScale;
    const double acrossInset = queenAnneSpacing_ * bounds_.lYScale;
    const int down = verticalCount(part);
    const int across = horizontalCount(part);
    for (const Area& area : areas) {
      for (const double x : insetBars(area.left, area.right, down, downInset, frameFacesOnly)) plumb(area, x);
    }
    for (const Area& area : areas) {
      for (const double y : insetBars(area.bottom, area.top, across, acrossInset, frameFacesOnly))
        level(area, y);
    }
  }

  /// Pairs along two opposite faces, or single bars along the one face that is followed. A pair starts at
  /// the frame's face where only the upper or right face is the frame's (the top of a top sash, the right
  /// side of a right part), else at the lower or left face. Each bar goes to the back as it is drawn, so
  /// this order decides which of two crossing bars stands in front.
  static std::vector<double> insetBars(const Edge& low, const Edge& high, int count, double firstInset,
                                       bool frameFacesOnly) {
    const bool alongLow = !frameFacesOnly || low.isFrame;
    const bool alongHigh = !frameFacesOnly || high.isFrame;
    const bool highFirst = high.isFrame && !low.isFrame;
    const int steps = alongLow && alongHigh ? count / 2 : count;
    std::vector<double> at;
    double inset = firstInset;
    for (int step = 0; step < steps && (alongLow || alongHigh); ++step, inset *= kQueenAnneGrowth) {
      if (alongHigh && highFirst) at.push_back(high.inner - inset);
      if (alongLow) at.push_back(low.inner + inset);
      if (alongHigh && !highFirst) at.push_back(high.inner - inset);
    }
    return at;
  }

  /// The vertical bars of a side-by-side part, four-lite doors' included, rise from the frame's bottom;
  /// those of the other units hang from their part's top.
  void plumb(const Area& area, double x) {
    const Point head{x, area.top.centre};
    const Point foot{x, area.bottom.centre};
    if (unit_[forientn] == "S") return bar(foot, head);
    bar(head, foot);
  }
  void level(const Area& area, double y) { bar({area.left.centre, y}, {area.right.centre, y}); }

  void bar(Point from, Point to) {
    const Handle drawn = surface_.add(shapes::Line{from, to, {}});
    surface_.setPenColour(drawn, colour_);
    surface_.setPenWidth(drawn, 1);
    surface_.sendToBack(drawn);
  }

  Surface& surface_;
  const Row& unit_;
  const GridBounds& bounds_;
  const GridRoutine& routine_;
  Colour colour_;
  std::string code_;
  double queenAnneSpacing_;
  double lowerHorGrid_ = 0;
};

}  // namespace

bool isOneOfCodes(std::string_view code, std::string_view codes) {
  const auto isCode = [code](const std::string& each) { return sameTextAnyCase(each, code); };
  return std::ranges::any_of(words(codes), isCode);
}

double insetOfPen(const Surface& surface, double pixels, const GridRoutine& routine, bool isSubUnit) {
  return surface.lengthOfPixels(pixels / (isSubUnit ? routine.subUnitPenShare : routine.penShare));
}

void drawGridPatterns(Surface& surface, const Row& unit, const GridBounds& bounds, const GridRoutine& routine,
                      Colour colour, Decimal queenAnneSpacing) {
  GridEngine(surface, unit, bounds, routine, colour, queenAnneSpacing).draw();
}

}  // namespace rvde::earlier_drawing
