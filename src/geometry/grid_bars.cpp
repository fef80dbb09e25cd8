#include "geometry/grid_bars.h"

#include <algorithm>

#include "geometry/lites.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

enum class LiteLayout { Single, Hung, Slider, ThreeLites, FourLiteDoor };

/// Which glass positions a placement code puts grids on.
struct Placement {
  LiteLayout layout;
  std::string_view code;
  Decimal share;
  bool onFixed;
  bool onVent;

  bool covers(Lite lite) const { return lite == Lite::Fixed ? onFixed : onVent; }
};

// clang-format off
constexpr Placement kPlacements[] = {
    {LiteLayout::Single,       "PT", 1,    true,  false},
    {LiteLayout::Single,       "CM", 1,    true,  false},
    {LiteLayout::Hung,         "TP", 0.5,  true,  false},
    {LiteLayout::Hung,         "BP", 0.5,  false, true},
    {LiteLayout::Hung,         "TB", 1,    true,  true},
    {LiteLayout::Slider,       "LP", 0.5,  true,  false},
    {LiteLayout::Slider,       "RP", 0.5,  false, true},
    {LiteLayout::Slider,       "LR", 1,    true,  true},
    {LiteLayout::ThreeLites,   "CP", 0.5,  true,  false},
    {LiteLayout::ThreeLites,   "LS", 0.25, false, true},
    {LiteLayout::ThreeLites,   "RS", 0.25, false, true},
    {LiteLayout::ThreeLites,   "SE", 0.5,  false, true},
    {LiteLayout::ThreeLites,   "CS", 1,    true,  true},
    {LiteLayout::FourLiteDoor, "LP", 0.25, true,  false},
    {LiteLayout::FourLiteDoor, "RP", 0.25, true,  false},
    {LiteLayout::FourLiteDoor, "PE", 0.5,  true,  false},
    {LiteLayout::FourLiteDoor, "SA", 0.5,  false, true},
    {LiteLayout::FourLiteDoor, "SP", 1,    true,  true},
};
// clang-format on

/// The bars of a border pattern: those that run through the whole unit, and those across it on an end lite
/// and on a centre lite.
struct BorderPattern {
  std::string_view code;
  int through;
  int onEndLite;
  int onCentreLite;
};

constexpr BorderPattern kBorders[] = {{"PR", 2, 1, 0}, {"DP", 4, 2, 0}, {"QA", 2, 2, 2}, {"DQ", 4, 4, 4}};

struct Bars {
  int vertical = 0;
  int horizontal = 0;
};

std::optional<LiteLayout> layoutOf(const Row& unit) {
  const int lites = unit[fglass];
  const bool sideBySide = unit[forientn] == "S";
  if (lites == 1 && sameAsOneOf(unit[fsashgrid], {"PT", "CM"})) return LiteLayout::Single;
  if (lites == 2 && unit[forientn] == "O") return LiteLayout::Hung;
  if (lites == 2 && sideBySide) return LiteLayout::Slider;
  if ((lites == 3 && sideBySide) || beginsWithAnyCase(unit[fmodelno], "G")) return LiteLayout::ThreeLites;
  if (lites == 4 && sideBySide && unit[fwindows] == 0) return LiteLayout::FourLiteDoor;
  return std::nullopt;
}

/// Boxes of ten inches or more, and at least one bar.
int barsAcross(Decimal glass) {
  return std::max((glass / 10).toInt() - 1, 1);
}

Bars borderBars(const BorderPattern& border, LiteLayout layout, Lite lite) {
  if (layout == LiteLayout::Single) return {border.through, border.through};
  if (layout == LiteLayout::Hung) return {border.through, border.onEndLite};
  const bool centre = layout == (lite == Lite::Fixed ? LiteLayout::ThreeLites : LiteLayout::FourLiteDoor);
  return {centre ? border.onCentreLite : border.onEndLite, border.through};
}

Bars usualBars(const Row& unit, LiteLayout layout, Lite lite) {
  const std::string pattern = unit[fgridpattn];
  for (const BorderPattern& border : kBorders) {
    if (border.code == pattern) return borderBars(border, layout, lite);
  }

  // Bars line up from lite to lite, so the larger glass decides in the direction that the lites share.
  const bool hung = layout == LiteLayout::Hung;
  const bool ownHeight = hung || layout == LiteLayout::Single;
  const Decimal width = hung ? max(unit[fhorgl1], unit[fhorgl2]) : unit[fieldsOf(lite).width];
  const Decimal height = ownHeight ? unit[fieldsOf(lite).height] : max(unit[fvergl1], unit[fvergl2]);
  if (pattern != "VA" && pattern != "DV") return {barsAcross(width), barsAcross(height)};
  if (hung && lite == Lite::Vent) return {};
  return {barsAcross(width), pattern == "DV" ? 2 : 1};
}

bool needsBars(const Row& unit, const Placement& placement) {
  int bars = 0;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (placement.covers(lite))
      bars += unit[fieldsOf(lite).verticalBars] + unit[fieldsOf(lite).horizontalBars];
  }
  return bars <= 0 && !sameAsOneOf(unit[fgrid], {"D", "S", ""});
}

}  // namespace

bool hasGrids(const Row& unit) {
  return !sameAsOneOf(unit[fgrid], {"", "N"});
}

void comcalcgrids(Row& unit) {
  const std::optional<LiteLayout> layout = layoutOf(unit);
  const std::string code = unit[fsashgrid];
  const Placement* placement = std::ranges::find_if(
      kPlacements, [&](const Placement& known) { return known.layout == layout && known.code == code; });
  if (placement == std::end(kPlacements)) return;

  unit.set(fgridcount, placement->share);
  if (!needsBars(unit, *placement)) return;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    const Bars bars = placement->covers(lite) ? usualBars(unit, *layout, lite) : Bars{};
    unit.set(fieldsOf(lite).verticalBars, bars.vertical);
    unit.set(fieldsOf(lite).horizontalBars, bars.horizontal);
  }
}

}  // namespace rvde
