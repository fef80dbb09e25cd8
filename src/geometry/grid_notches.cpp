#include "geometry/grid_notches.h"

#include <algorithm>

#include "geometry/lites.h"
#include "geometry/size_notation.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr Decimal kUsualValanceHeight = 10;
constexpr Decimal kDoubleBarSpacing = 2;

using Positions = std::vector<Decimal>;

/// Vertical bars are placed across the width, and horizontal ones down the height.
enum class Bars { Vertical, Horizontal };

/// One glass. Those of a position are numbered from the left or the top, as seen from outside.
struct Panel {
  Lite lite;
  int number;
  Decimal width;
  Decimal height;
  int verticalBars = 0;
  int horizontalBars = 0;

  /// Half of what it is smaller than the largest glass, which lines its bars up with that one's.
  Decimal inset;

  bool is(Lite kind, int place) const { return lite == kind && number == place; }
  Decimal size(Bars bars) const { return bars == Bars::Vertical ? width : height; }
  int count(Bars bars) const { return std::max(bars == Bars::Vertical ? verticalBars : horizontalBars, 0); }
};

Decimal cut(Decimal size, int parts = 1) {
  return kes1j(size, parts, InchStep::ThirtySecond);
}

/// The supplier's files keep the point of a whole number: "12."
std::string positionText(Decimal position) {
  std::string text = trimmedStr(position, 8, 5);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

class NotchCalculator {
 public:
  NotchCalculator(const Row& unit, const std::optional<Row>& model)
      : unit_(unit),
        edgeBand_(model ? (*model)[kxwin::fgrid_ofst] : 0),
        ventilator_(model && unit[fvntl] ? (*model)[kxwin::fvntl_adj] : 0) {}

  std::vector<GridNotches> table() const {
    std::vector<GridNotches> rows;
    for (const Panel& panel : alignedPanels()) {
      GridNotches row{static_cast<int>(panel.lite)};
      const bool hasBars = panel.count(Bars::Vertical) > 0 || panel.count(Bars::Horizontal) > 0;
      const bool belowValance = isValance() && hung_ && !rows.empty();
      if (hasBars && !belowValance) {
        row.vertical = notchString(panel, Bars::Vertical);
        row.horizontal = notchString(panel, Bars::Horizontal);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  std::vector<Panel> alignedPanels() const {
    const Bars critical = hung_ ? Bars::Vertical : Bars::Horizontal;
    std::vector<Panel> panels = listPanels();
    std::ranges::stable_sort(panels, std::greater{},
                             [&](const Panel& panel) { return panel.size(critical); });

    const Decimal master = cut(panels.front().size(critical));
    for (Panel& panel : panels) panel.inset = (master - panel.size(critical)) / 2;
    if (!isBorder() || series6_) panels.front().inset = 0;
    return panels;
  }

  std::vector<Panel> listPanels() const {
    const int fixedLites = unit_[fglass] - unit_[fsashes];
    const int sashes = fixedLites > 0 ? unit_[fsashes] : 1;
    std::vector<Panel> panels;
    for (int number = 1; number <= std::max(fixedLites, 1); ++number)
      panels.push_back(panelOf(Lite::Fixed, number));
    for (int number = 1; number <= std::max(sashes, 1); ++number)
      panels.push_back(panelOf(Lite::Vent, number));
    return panels;
  }

  Panel panelOf(Lite lite, int number) const {
    Panel panel{lite, number, unit_[fieldsOf(lite).width], unit_[fieldsOf(lite).height]};
    // Its bars are laid out as if the ventilator had not shortened it.
    if (panel.is(Lite::Fixed, 1)) panel.height += ventilator_;
    if (const std::optional<Lite> counts = barCountsFor(panel)) {
      panel.verticalBars = unit_[fieldsOf(*counts).verticalBars];
      panel.horizontalBars = unit_[fieldsOf(*counts).horizontalBars];
    }
    return panel;
  }

  /// The position whose bar counts the panel takes. A slider's counts go by left and right, not by sash.
  std::optional<Lite> barCountsFor(const Panel& panel) const {
    const int lites = unit_[fglass];
    if (sideBySide_ && lites == 3 && unit_[foperate] == 2 && unit_[fwindows] == 1) {
      const std::string placement = unit_[fsashgrid];
      const bool gridded = (panel.is(Lite::Vent, 1) && sameAsOneOf(placement, {"LS", "SE", "CS"})) ||
                           (panel.is(Lite::Vent, 2) && sameAsOneOf(placement, {"RS", "SE", "CS"})) ||
                           (panel.is(Lite::Fixed, 1) && sameAsOneOf(placement, {"CP", "CS"}));
      return gridded ? std::optional(panel.lite) : std::nullopt;
    }
    if (!sideBySide_ || lites != 2 || unit_[foperate] != 1 || ventSide_ == "R") return panel.lite;
    if (ventSide_ != "L") return std::nullopt;
    return panel.lite == Lite::Fixed ? Lite::Vent : Lite::Fixed;
  }

  std::string notchString(const Panel& panel, Bars bars) const {
    const std::optional<Positions> positions = positionsOf(panel, bars);
    if (!positions) return "";

    const bool underVentilator = bars == Bars::Horizontal && panel.is(Lite::Fixed, 1);
    std::vector<std::string> texts;
    for (const Decimal position : *positions) {
      texts.push_back(positionText(position - (underVentilator ? ventilator_ : 0)));
    }
    return (bars == Bars::Vertical ? "V=" : "H=") + join(texts, ";");
  }

  std::optional<Positions> positionsOf(const Panel& panel, Bars bars) const {
    if (pattern_ == "SD") return evenBars(panel, bars);
    if (bars == Bars::Vertical && panel.count(bars) == 0) return std::nullopt;
    if (isValance()) return bars == Bars::Vertical ? evenBars(panel, bars) : valanceBars(panel);
    if (!isBorder()) return std::nullopt;
    if (panel.count(bars) == 0) return Positions{};

    const bool allRound = sameAsOneOf(pattern_, {"QA", "DQ"}) || sameAsOneOf(unit_[forientn], {"P", "G"});
    return allRound ? borderBars(panel, bars) : prairieBars(panel, bars);
  }

  /// Equal boxes, with what does not divide shared by the two at the ends.
  Positions evenBars(const Panel& panel, Bars bars) const {
    const int boxes = panel.count(bars) + 1;
    if (boxes == 1) return {};
    const Decimal inset = hung_ == (bars == Bars::Vertical) ? panel.inset : 0;
    const Decimal span = panel.size(bars) + 2 * inset - 2 * edgeBand_;
    const Decimal box = cut(span, boxes);
    const Decimal endBox = boxes > 2 ? cut(span - box * (boxes - 2), 2) : box;

    Positions positions{cut(endBox - inset + edgeBand_)};
    while (std::ssize(positions) < boxes - 1) positions.push_back(positions.back() + box);
    return positions;
  }

  Positions valanceBars(const Panel& panel) const {
    const Decimal height = unit_[fgridhght] > 0 ? unit_[fgridhght] : kUsualValanceHeight;
    const Decimal top = edgeBand_ - (hung_ ? 0 : panel.inset);
    if (pattern_ == "VA") return {cut(top + height)};
    const Decimal first = cut(top + height / 2);
    return {first, first + height / 2};
  }

  Positions borderBars(const Panel& panel, Bars bars) const {
    Positions positions = barsAtNearEdge(panel);
    for (const Decimal position : barsAtFarEdge(panel, bars)) positions.push_back(position);
    positions.resize(std::min<size_t>(positions.size(), panel.count(bars)));
    return positions;
  }

  /// A prairie border runs round the whole unit, so a glass has bars only along the unit's own edges.
  Positions prairieBars(const Panel& panel, Bars bars) const {
    Positions positions;
    if (liesAt(Edge::Near, panel, bars)) {
      positions = barsAtNearEdge(panel);
    } else if (sideBySide_ && unit_[fglass] == 2 && unit_[fsashes] == 2) {
      positions = {barsAtNearEdge(panel).front()};
    }
    if (liesAt(Edge::Far, panel, bars)) {
      for (const Decimal position : barsAtFarEdge(panel, bars)) positions.push_back(position);
    }
    return positions;
  }

  /// The near edges are the left and the top.
  enum class Edge { Near, Far };

  bool liesAt(Edge edge, const Panel& panel, Bars bars) const {
    const bool near = edge == Edge::Near;
    if (hung_) return bars == Bars::Vertical || panel.is(near ? Lite::Fixed : Lite::Vent, 1);
    if (!sideBySide_) return false;
    if (bars == Bars::Horizontal) return true;
    if (unit_[fglass] == 3) return panel.is(Lite::Vent, near ? 1 : 2);
    if (unit_[fglass] != 2 || !sameAsOneOf(ventSide_, {"L", "R"})) return false;
    return panel.is(near == (ventSide_ == "L") ? Lite::Vent : Lite::Fixed, 1);
  }

  Positions barsAtNearEdge(const Panel& panel) const {
    const Decimal outer = cut(borderWidth() - panel.inset + edgeBand_);
    return isDouble() ? Positions{outer, outer + kDoubleBarSpacing} : Positions{outer};
  }

  Positions barsAtFarEdge(const Panel& panel, Bars bars) const {
    const Decimal outer = panel.size(bars) + panel.inset - edgeBand_ - borderWidth();
    return isDouble() ? Positions{cut(outer - kDoubleBarSpacing), cut(outer)} : Positions{cut(outer)};
  }

  Decimal borderWidth() const { return series6_ ? 4.0 : 4.5; }
  bool isValance() const { return sameAsOneOf(pattern_, {"VA", "DV"}); }
  bool isBorder() const { return sameAsOneOf(pattern_, {"PR", "DP", "QA", "DQ"}); }
  bool isDouble() const { return sameAsOneOf(pattern_, {"DP", "DQ"}); }

  const Row& unit_;
  const Decimal edgeBand_;
  const Decimal ventilator_;
  const std::string pattern_ = trim(unit_[fgridpattn]);
  const std::string ventSide_ = unit_[fventopn];
  const bool hung_ = unit_[forientn] == "O";
  const bool sideBySide_ = unit_[forientn] == "S";
  const bool series6_ = beginsWith(unit_[fmodelno], "6");
};

}  // namespace

std::vector<GridNotches> getgridnotch(const Row& unit, const std::optional<Row>& model) {
  if (unit[fglass] <= 0) return {GridNotches{}};
  return NotchCalculator(unit, model).table();
}

std::vector<Decimal> notchPositions(std::string_view notches) {
  Positions positions;
  for (const std::string& piece : words(textAfter(notches, "="), "; ")) positions.push_back(val(piece));
  return positions;
}

GridNotches customNotchesOf(const Row& unit) {
  // Mends: each row's positions start empty, where a row's memo without its "V=" or "H=" line would keep
  // what the row drawn before it held, and be drawn with that other unit's bars.
  GridNotches notches{static_cast<int>(Lite::Fixed)};
  // A memo of four characters or fewer holds no position.
  if (trim(unit[fgnotch]).size() <= 4) return notches;
  for (const std::string& line : memoLines(unit[fgnotch])) {
    if (line.starts_with("V=")) notches.vertical = line;
    if (line.starts_with("H=")) notches.horizontal = line;
  }
  return notches;
}

}  // namespace rvde
