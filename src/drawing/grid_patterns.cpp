#include "drawing/grid_patterns.h"

#include <algorithm>
#include <optional>

#include "geometry/grid_bars.h"
#include "geometry/grid_notches.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde::drawing {
namespace {

/// In inches.
constexpr Decimal kUsualValance = 10;
constexpr Decimal kNarrowGlass = 30;

struct BarColour {
  std::string_view codes;
  Colour colour;
};

constexpr BarColour kBarColours[] = {
    {"WH LO CH", {248, 248, 255}}, {"AD AL", {230, 199, 135}}, {"BR BZ BW", {75, 46, 46}},
    {"BK KW KA", kBlack},          {"PT", {142, 146, 148}},
};

/// Bars match the frame. A glass unit has none, so its bars show their own colour.
Colour barColourOf(const DrawingStyle& style, const Row& line) {
  if (style.print || !isIgu(line) || !hasGrids(line)) return style.colours.frame;
  for (const BarColour& listed : kBarColours) {
    if (occursInAnyCase(line[fgridclr], listed.codes)) return listed.colour;
  }
  return style.colours.frame;
}

/// Where the user has put the bars of one direction, in inches from the left or from the top.
class CustomPositions {
 public:
  CustomPositions() = default;
  explicit CustomPositions(std::string_view notches) : pieces_(split(textAfter(notches, "="), ';')) {}

  /// Bars count from 1. One without a position stays where its pattern puts it.
  std::optional<Decimal> ofBar(int bar) const {
    if (bar > std::ssize(pieces_) || isBlank(pieces_[bar - 1])) return std::nullopt;
    return val(pieces_[bar - 1]);
  }

 private:
  std::vector<std::string> pieces_;
};

/// The end of so many equal parts of the clear span between two edges.
double divide(const GlassEdge& from, const GlassEdge& to, int part, int parts) {
  return from.inner + (to.inner - from.inner) * part / parts;
}

/// Narrow glass shows a part fewer, with its last bar against the next member.
int partsOf(int bars, Decimal glassWidth) {
  return bars > 1 && glassWidth < kNarrowGlass ? bars : bars + 1;
}

class GridDrawer {
 public:
  GridDrawer(Sketch& sketch, const Session& session, const LineUnit& rows)
      : sketch_(sketch),
        unit_(rows.unit),
        colour_(barColourOf(sketch.style(), rows.line)),
        firstInset_(sketch.scaled(session.preferences().gqagridspacing)),
        isCustom_(isIgu(unit_) && unit_[fsashgrid] == "CM") {
    if (!isCustom_) return;
    const GridNotches notches = customNotchesOf(unit_);
    fromLeft_ = CustomPositions(notches.vertical);
    fromTop_ = CustomPositions(notches.horizontal);
  }

  void standard(const GlassArea& area) {
    standardVerticals(area);
    standardLevels(area);
  }

  void standardVerticals(const GlassArea& area) {
    for (int bar = 1; bar <= area.verticalBars; ++bar) {
      const double even = divide(area.left, area.right, bar, area.verticalBars + 1);
      vertical(area, customX(area, bar, area.left.inner).value_or(even));
    }
  }

  void standardLevels(const GlassArea& area) {
    for (int bar = 1; bar <= area.horizontalBars; ++bar) {
      const double even = divide(area.bottom, area.top, bar, area.horizontalBars + 1);
      horizontal(area, customY(area, bar).value_or(even));
    }
  }

  void valance(const GlassArea& area) { drawValance(area, Valance::Single); }
  void doubleValance(const GlassArea& area) { drawValance(area, Valance::Double); }
  void valanceLevels(const GlassArea& area) { drawValanceLevels(area, Valance::Single); }
  void valanceVerticals(const GlassArea& area) { drawValanceVerticals(area, Valance::Single); }
  void doubleValanceLevels(const GlassArea& area) { drawValanceLevels(area, Valance::Double); }
  void doubleValanceVerticals(const GlassArea& area) { drawValanceVerticals(area, Valance::Double); }

  // Lines stored before these two became the double and the single valance still carry their codes.
  void halfValance(const GlassArea& area) { drawQuarters(area, 2); }
  void quarterValance(const GlassArea& area) { drawQuarters(area, 3); }

  void queenAnne(const GlassArea& area) { drawInsets(area, Along::EveryEdge); }
  void perimeter(const GlassArea& area) { drawInsets(area, Along::FrameOnly); }
  void queenAnneVerticals(const GlassArea& area) { drawInsetVerticals(area, Along::EveryEdge); }
  void queenAnneLevels(const GlassArea& area) { drawInsetLevels(area, Along::EveryEdge); }
  void perimeterVerticals(const GlassArea& area) { drawInsetVerticals(area, Along::FrameOnly); }
  void perimeterLevels(const GlassArea& area) { drawInsetLevels(area, Along::FrameOnly); }

 private:
  enum class Valance { Single, Double };
  enum class Along { EveryEdge, FrameOnly };

  void drawValance(const GlassArea& area, Valance valance) {
    drawValanceLevels(area, valance);
    drawValanceVerticals(area, valance);
  }

  void drawValanceLevels(const GlassArea& area, Valance valance) {
    if (area.kind == GlassKind::BottomSash) return;
    const double height = sketch_.scaled(valanceHeight());
    if (height <= 0) return;

    const double head = valanceHead(area);
    horizontal(area, head - height);
    if (valance == Valance::Double) horizontal(area, customY(area, 2).value_or(head - height / 2));
  }

  void drawValanceVerticals(const GlassArea& area, Valance valance) {
    if (area.kind == GlassKind::BottomSash) return;
    const double foot = valanceFoot(area, valance);
    const int bars = area.verticalBars;
    const int parts = area.kind == GlassKind::DoorSash ? partsOf(bars, unit_[fhorgl2]) : bars + 1;
    for (int bar = 1; bar <= bars; ++bar) {
      const double even = divide(area.left, area.right, bar, parts);
      hanging(area, customX(area, bar, sketch_.frame().left).value_or(even), foot);
    }
  }

  // The pen's width in pixels is taken off as it stands, as a length.
  double valanceHead(const GlassArea& area) const { return area.top.centre - sketch_.style().framePen; }

  /// How far down the vertical bars come: to the valance bar, or to a second bar the user placed.
  double valanceFoot(const GlassArea& area, Valance valance) const {
    const double height = sketch_.scaled(valanceHeight());
    if (height <= 0) return area.bottom.centre;
    const double foot = valanceHead(area) - height;
    if (valance == Valance::Single) return foot;
    return customY(area, 2).value_or(foot);
  }

  Decimal valanceHeight() const {
    if (isCustom_) return fromTop_.ofBar(1).value_or(kUsualValance);
    return unit_[fgridhght] > 0 ? unit_[fgridhght] : kUsualValance;
  }

  /// Level bars at the quarters of the glass's height, from the lowest one named.
  void drawQuarters(const GlassArea& area, int lowest) {
    if (area.kind == GlassKind::BottomSash) return;
    for (int quarter = lowest; quarter < 4; ++quarter)
      horizontal(area, divide(area.bottom, area.top, quarter, 4));

    const int bars = area.verticalBars;
    const bool canBeNarrow = area.kind == GlassKind::TopSash || area.kind == GlassKind::CentreLite;
    const int parts = canBeNarrow ? partsOf(bars, unit_[fhorgl1]) : bars + 1;
    const double foot = divide(area.bottom, area.top, lowest, 4);
    for (int bar = 1; bar <= bars; ++bar) hanging(area, divide(area.left, area.right, bar, parts), foot);
  }

  void drawInsets(const GlassArea& area, Along along) {
    drawInsetVerticals(area, along);
    drawInsetLevels(area, along);
  }

  // Of a pair, the bar off the frame comes first, and between two sides of the frame or two sash lines the
  // left one. The level pairs start at the frame too; between the head and the sill, a lite that stands
  // beside another starts at the sill and any other glass at the head.
  void drawInsetVerticals(const GlassArea& area, Along along) {
    const bool fromRight = area.right.isFrame && !area.left.isFrame;
    const GlassEdge& first = fromRight ? area.right : area.left;
    const GlassEdge& second = fromRight ? area.left : area.right;
    int bar = 0;
    for (const double x : insetBars(first, second, area.verticalBars, along)) {
      vertical(area, customX(area, ++bar, sketch_.frame().left).value_or(x));
    }
  }

  void drawInsetLevels(const GlassArea& area, Along along) {
    const bool fromSill = area.bottom.isFrame && (!area.top.isFrame || standsBeside(area));
    const GlassEdge& first = fromSill ? area.bottom : area.top;
    const GlassEdge& second = fromSill ? area.top : area.bottom;
    int bar = 0;
    for (const double y : insetBars(first, second, area.horizontalBars, along)) {
      horizontal(area, customY(area, ++bar).value_or(y));
    }
  }

  static bool standsBeside(const GlassArea& area) {
    return area.kind == GlassKind::EndLite || area.kind == GlassKind::CentreLite ||
           area.kind == GlassKind::DoorSash;
  }

  /// The bars are shared out between the edges that take any, and each lies half as far in again as the one
  /// before it. Of a pair, the bar off `first` comes first.
  std::vector<double> insetBars(const GlassEdge& first, const GlassEdge& second, int bars,
                                Along along) const {
    const bool alongFirst = along == Along::EveryEdge || first.isFrame;
    const bool alongSecond = along == Along::EveryEdge || second.isFrame;
    const int passes = alongFirst && alongSecond ? bars / 2 : bars;
    double inset = first.inner > first.centre ? firstInset_ : -firstInset_;

    std::vector<double> positions;
    for (int pass = 0; pass < passes; ++pass, inset *= 1.5) {
      if (alongFirst) positions.push_back(first.inner + inset);
      if (alongSecond) positions.push_back(second.inner - inset);
    }
    return positions;
  }

  std::optional<double> customX(const GlassArea& area, int bar, double origin) const {
    const std::optional<Decimal> inches = fromLeft_.ofBar(bar);
    if (!inches || area.kind != GlassKind::Whole) return std::nullopt;
    return origin + sketch_.scaled(*inches);
  }

  std::optional<double> customY(const GlassArea& area, int bar) const {
    const std::optional<Decimal> inches = fromTop_.ofBar(bar);
    if (!inches || area.kind != GlassKind::Whole) return std::nullopt;
    return sketch_.frame().top - sketch_.scaled(*inches);
  }

  void horizontal(const GlassArea& area, double y) {
    sketch_.bar({area.left.centre, y}, {area.right.centre, y}, colour_);
  }

  void vertical(const GlassArea& area, double x) { hanging(area, x, area.bottom.centre); }

  /// From the top of the area down to `foot`, but never out of the area.
  void hanging(const GlassArea& area, double x, double foot) {
    sketch_.bar({x, std::max(foot, area.bottom.centre)}, {x, area.top.centre}, colour_);
  }

  Sketch& sketch_;
  const Row& unit_;
  Colour colour_;
  double firstInset_;
  bool isCustom_;
  CustomPositions fromLeft_;
  CustomPositions fromTop_;
};

using DrawArea = void (GridDrawer::*)(const GlassArea&);

/// The two operating sashes of a four-lite door are drawn side by side in each pass: first both sashes'
/// `firstPass`, then both sashes' `secondPass`. A pattern without passes draws one sash after the other.
struct Pattern {
  std::string_view code;
  DrawArea draw;
  Sections sections = Sections::Usual;
  DrawArea firstPass = nullptr;
  DrawArea secondPass = nullptr;
};

/// A double queen anne or perimeter differs from the single one only in its counts.
constexpr Pattern kPatterns[] = {
    {"SD", &GridDrawer::standard, Sections::Usual, &GridDrawer::standardVerticals,
     &GridDrawer::standardLevels},
    {"VA", &GridDrawer::valance, Sections::Usual, &GridDrawer::valanceLevels, &GridDrawer::valanceVerticals},
    {"DV", &GridDrawer::doubleValance, Sections::Usual, &GridDrawer::doubleValanceLevels,
     &GridDrawer::doubleValanceVerticals},
    {"2V", &GridDrawer::halfValance, Sections::OfHalfValance},
    {"4V", &GridDrawer::quarterValance, Sections::OfHalfValance},
    {"QA", &GridDrawer::queenAnne, Sections::Usual, &GridDrawer::queenAnneVerticals,
     &GridDrawer::queenAnneLevels},
    {"DQ", &GridDrawer::queenAnne, Sections::Usual, &GridDrawer::queenAnneVerticals,
     &GridDrawer::queenAnneLevels},
    {"PR", &GridDrawer::perimeter, Sections::Usual, &GridDrawer::perimeterVerticals,
     &GridDrawer::perimeterLevels},
    {"DP", &GridDrawer::perimeter, Sections::Usual, &GridDrawer::perimeterVerticals,
     &GridDrawer::perimeterLevels},
};

}  // namespace

void grids(Sketch& sketch, const Session& session, const LineUnit& rows, const PlacedUnit& placed) {
  const bool isDiamond = containsAnyCase(rows.unit[fgrid], "D");
  const Pattern* pattern = std::ranges::find(kPatterns, rows.unit[fgridpattn], &Pattern::code);
  if (!hasGrids(rows.unit) || isDiamond || pattern == std::end(kPatterns)) return;

  GridDrawer drawer(sketch, session, rows);
  const std::vector<GlassArea> areas = glassAreas(sketch, rows, placed, pattern->sections);
  for (size_t at = 0; at < areas.size(); ++at) {
    const bool sashPair = pattern->firstPass && at + 1 < areas.size() &&
                          areas[at].kind == GlassKind::DoorSash && areas[at + 1].kind == GlassKind::DoorSash;
    if (!sashPair) {
      (drawer.*pattern->draw)(areas[at]);
      continue;
    }
    for (const DrawArea pass : {pattern->firstPass, pattern->secondPass}) {
      (drawer.*pass)(areas[at]);
      (drawer.*pass)(areas[at + 1]);
    }
    ++at;
  }
}

}  // namespace rvde::drawing
