/*
 * Finds the pieces of a unit's glass that take grid bars, each bounded by four edges and carrying
 * its bar counts. The unit's kind picks the way: one area for the whole glass, a top and a bottom
 * sash, or lites side by side, chosen from a table by grid placement. The frame's edges are worked
 * out once on construction, while sash edges are looked up for each area, and a missing one drops
 * the area. The result keeps the order of the table rows, which `grids` depends on to pair door
 * sashes.
 */
#include "drawing/glass_areas.h"

#include <optional>
#include <span>

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

/// What bounds an area: a sash line, counted from the left, or the frame. `LastLine` is the second line of a
/// three-lite unit and the first of any other.
enum class Bound { FirstLine, SecondLine, ThirdLine, LastLine, Frame };

struct Section {
  /// The grid placements that name it.
  std::string_view placements;
  GlassKind kind;
  int barSet;
  Bound left;
  Bound right;
};

using enum Bound;
using enum GlassKind;

// "LR" is found in the first and third rows, so the left end takes bar set 1 and the right end set
// 2.
constexpr Section kSliderSections[] = {
    {"LP LR", EndLite, 1, Frame, FirstLine},
    {"LS SE CS", EndLite, 2, Frame, FirstLine},
    {"RP LR RS SE CS", EndLite, 2, LastLine, Frame},
    {"CP CS", CentreLite, 1, FirstLine, SecondLine},
};

constexpr Section kHalfValanceSections[] = {
    {"LP LR", EndLite, 1, Frame, FirstLine},
    {"LS SE CS", EndLite, 2, Frame, FirstLine},
    {"RP", EndLite, 1, LastLine, Frame},
    {"LR RS SE CS", EndLite, 2, LastLine, Frame},
    {"CP CS", CentreLite, 1, FirstLine, SecondLine},
};

// The two sash rows must stay next to each other, because `grids` draws neighbouring `DoorSash`
// areas pass by pass. "SP" picks all four rows, "PE" the end lites and "SA" the sashes.
constexpr Section kFourLiteDoorSections[] = {
    {"LP PE SP", EndLite, 1, Frame, FirstLine},
    {"RP PE SP", EndLite, 1, ThirdLine, Frame},
    {"SA SP", DoorSash, 2, FirstLine, SecondLine},
    {"SA SP", DoorSash, 2, SecondLine, ThirdLine},
};

std::span<const Section> sectionsOf(const Row& unit, Sections sections) {
  if (sections == Sections::OfHalfValance) return kHalfValanceSections;
  if (unit[fglass] != 4) return kSliderSections;
  if (unit[fwindows] == 0) return kFourLiteDoorSections;
  return {};
}

/// Which way an edge's inner face lies from its centre line.
constexpr double kRightOrUp = 1;
constexpr double kLeftOrDown = -1;

class AreaFinder {
 public:
  AreaFinder(const Sketch& sketch, const LineUnit& rows, const PlacedUnit& placed)
      : unit_(rows.unit), lines_(placed.sashLines) {
    // The bars of a sub-unit keep further off its members.
    const double share = rows.isSubUnit() ? 1 / 1.25 : 1 / 2.0;
    // A pen of 10 pixels counts as 5 for a whole unit and 8 for a sub-unit, then becomes a sketch
    // length to match the box.
    const double frameWidth = sketch.lengthOfPixels(placed.pen * share);
    sashWidth_ = sketch.lengthOfPixels(sketch.style().sashPen * share);

    const Box& box = placed.box;
    left_ = {box.left, box.left + frameWidth, true};
    right_ = {box.right, box.right - frameWidth, true};
    bottom_ = {box.bottom, box.bottom + frameWidth, true};
    top_ = {box.top, box.top - frameWidth, true};
  }

  std::vector<GlassArea> wholeGlass() const { return {withBars({Whole, left_, right_, bottom_, top_}, 1)}; }

  std::vector<GlassArea> overUnder() const {
    const std::optional<GlassEdge> aboveRail = sashEdge(FirstLine, kRightOrUp);
    const std::optional<GlassEdge> belowRail = sashEdge(FirstLine, kLeftOrDown);
    if (!lines_.level || !aboveRail || !belowRail) return {};
    return {withBars({TopSash, left_, right_, *aboveRail, top_}, 1),
            withBars({BottomSash, left_, right_, bottom_, *belowRail}, 2)};
  }

  std::vector<GlassArea> sideBySide(std::span<const Section> sections) const {
    const std::string placement = unit_[fsashgrid];
    std::vector<GlassArea> areas;
    for (const Section& section : sections) {
      // An empty or one-letter placement would be found inside several rows' codes, so the length
      // is tested as well.
      if (trim(placement).size() != 2 || !occursIn(placement, section.placements)) continue;
      const auto left = section.left == Frame ? left_ : sashEdge(section.left, kRightOrUp);
      const auto right = section.right == Frame ? right_ : sashEdge(section.right, kLeftOrDown);
      if (left && right)
        areas.push_back(withBars({section.kind, *left, *right, bottom_, top_}, section.barSet));
    }
    return areas;
  }

 private:
  std::optional<GlassEdge> sashEdge(Bound line, double facing) const {
    // This must come before the lookup: `LastLine` is itself index 3, past the three stored lines,
    // and `at` would throw.
    if (line == LastLine) line = unit_[fglass] == 3 ? SecondLine : FirstLine;
    const double at = lines_.at.at(static_cast<size_t>(line));
    if (at <= 0) return std::nullopt;
    // With a line at 400 and a width of 6, the lite to its right has its inner face at 406, the
    // one to its left at 394.
    return GlassEdge{at, at + facing * sashWidth_, false};
  }

  GlassArea withBars(GlassArea area, int barSet) const {
    area.verticalBars = unit_[barSet == 1 ? fvergrid1 : fvergrid2];
    area.horizontalBars = unit_[barSet == 1 ? fhorgrid1 : fhorgrid2];
    return area;
  }

  const Row& unit_;
  const SashLines& lines_;
  double sashWidth_;
  GlassEdge left_;
  GlassEdge right_;
  GlassEdge bottom_;
  GlassEdge top_;
};

}  // namespace

std::vector<GlassArea> glassAreas(const Sketch& sketch, const LineUnit& rows, const PlacedUnit& placed,
                                  Sections sections) {
  const AreaFinder finder(sketch, rows, placed);
  const std::string kind = rows.unit[forientn];
  if (kind == "P" || kind == "G") return finder.wholeGlass();
  if (kind == "O") return finder.overUnder();
  if (kind == "S") return finder.sideBySide(sectionsOf(rows.unit, sections));
  return {};
}

}  // namespace rvde::drawing
