#include "drawing/combinations.h"

#include <algorithm>

#include "drawing/grid_patterns.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde::drawing {
namespace {

constexpr int kMostMulledUnits = 6;
constexpr int kTransomUnits = 3;

/// In inches, from a unit to the centre of the mull after it. The first unit starts at the frame, and each
/// later one at the centre of a mull.
constexpr Decimal kFirstGap = 0.25;
constexpr Decimal kLaterGap = 0.50;

/// The part of the frame that no unit has taken yet.
class FreeRoom {
 public:
  FreeRoom(Sketch& sketch, const Row& line) : sketch_(sketch), isTbar_(line[ftbar]), rest_(sketch.frame()) {}

  const Box& rest() const { return rest_; }

  // Each gives a unit its part, and draws the mull after it.

  Box takeTop(const Row& unit) {
    Box part = rest_;
    part.bottom = rest_.top = part.top - reachOf(unit, fvermfsize);
    drawMullLine({part.left, part.bottom}, {part.right, part.bottom});
    return part;
  }

  Box takeLeft(const Row& unit) {
    Box part = rest_;
    part.right = rest_.left = part.left + reachOf(unit, fhormfsize);
    drawMullLine({part.right, part.bottom}, {part.right, part.top});
    return part;
  }

 private:
  double reachOf(const Row& unit, const NumberField& size) const {
    if (isTbar_) return sketch_.scaled(unit[size]);
    return sketch_.scaled(unit[size] + (unit[funitno] == 1 ? kFirstGap : kLaterGap));
  }

  void drawMullLine(Point from, Point to) {
    sketch_.doubleStroke({straight(from, to)}, sketch_.style().framePen);
  }

  Sketch& sketch_;
  bool isTbar_;
  Box rest_;
};

/// The line's units by their numbers, up to `most`.
std::vector<Row> unitsToDraw(const OrderTables& tables, const Row& line, int most) {
  const std::vector<Row> stored = tables.unitsOf(line).toVector();
  std::vector<Row> units;
  for (int number = 1; number <= std::min(line[fnumunits], most); ++number) {
    const auto unit = std::ranges::find(stored, number, [](const Row& row) { return row[funitno]; });
    if (unit != stored.end()) units.push_back(*unit);
  }
  return units;
}

/// Simulated divided lites are drawn only for a grid that the catalogue has.
bool isKnownGrid(const Session& session, const Row& unit) {
  return unit[fgrid] != "L" ||
         session.reference(rvgrid::table).find(rvgrid::GRID_MCODE, unit[fgrid] + unit[fgridcode]);
}

}  // namespace

void drawMull(Sketch& sketch, const OrderTables& tables, const Row& line) {
  standardMainFrame(sketch, line);
  FreeRoom room(sketch, line);
  for (const Row& unit : unitsToDraw(tables, line, kMostMulledUnits)) {
    const bool isLast = unit[funitno] == line[fnumunits];
    PlacedUnit placed{.box = room.rest()};

    // The first unit has its mull even while it is the only one.
    if (!isLast || unit[funitno] == 1) {
      const Box part = line[forient] == "O" ? room.takeTop(unit) : room.takeLeft(unit);
      if (!isLast) placed.box = part;
    }
    placed.sashLines = sashes(sketch, unit, placed.box);
    if (isKnownGrid(tables.session(), unit)) grids(sketch, tables.session(), {line, unit}, placed);
  }
}

void drawCasementTransom(Sketch& sketch, const OrderTables& tables, const Row& line) {
  standardMainFrame(sketch, line);
  FreeRoom room(sketch, line);
  for (const Row& unit : unitsToDraw(tables, line, kTransomUnits)) {
    PlacedUnit placed{.box = room.rest()};
    if (unit[funitno] == 1) placed.box = room.takeTop(unit);
    if (unit[funitno] == 2) placed.box = room.takeLeft(unit);
    grids(sketch, tables.session(), {line, unit}, placed);
  }
}

}  // namespace rvde::drawing
