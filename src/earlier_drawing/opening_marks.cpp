// The notes, the hinge mark and the arrows of a standard unit of the earlier drawing class.

#include "earlier_drawing/drawing_state.h"
#include "schema/order_fields.h"

namespace rvde::earlier_drawing {
namespace {

using shapes::Point;

constexpr Point kNoteCorner{20, 1980};

/// How far an arrow stands off the frame, and how far it stops short of each end.
constexpr double kStandOff = 100;
constexpr double kInset = 30;

enum class Heading { Right, Left, Up, Down };

/// From the head: where the first barb ends, and where the second starts and ends.
struct Barbs {
  Point firstEnd;
  Point secondStart;
  Point secondEnd;
};

/// In the order of Heading.
constexpr Barbs kBarbs[] = {
    {{-70, 35}, {-3, -3}, {-70, -35}},
    {{70, 35}, {-3, -3}, {70, -35}},
    {{-35, -70}, {3, 3}, {38, -70}},
    {{-35, 70}, {3, 3}, {38, 70}},
};

class Marks {
 public:
  explicit Marks(DrawingState& state) : state_(state), unit_(state.unit()) {}

  void draw() {
    const int lites = unit_[fglass];
    const int operating = unit_[foperate];
    const std::string orientation = unit_[forientn];
    if (lites == 1 && operating == 0) note("Outside Looking In");
    if (lites == 1 && operating == 1) casement();
    if (lites == 2 && orientation == "O") overUnder(operating);
    if (lites == 2 && orientation == "S") twoSideBySide(operating);
    if (lites == 3 && orientation == "S") threeLites(operating);
    if (lites == 4 && unit_[fwindows] == 0 && operating >= 2) fourLites();
  }

 private:
  void casement() {
    const std::string vent = unit_[fventopn];
    if (vent == "R" || vent == "L") hingeMark(vent == "R");
    if (state_.lHideText) return;
    if (vent == "R") state_.note("Hinge", {state_.MFX2 - 280, state_.MFY2 + 200}, false);
    if (vent == "L") state_.note("Hinge", {state_.MFX1, state_.MFY2 + 200}, false);
    state_.note("Outside Looking In", {550, 150}, false);
  }

  /// Five lines near the top of the world, whatever the unit's size.
  void hingeMark(bool hingedRight) {
    const double centre = (state_.surface.right() - state_.surface.left()) / 2;
    const double top = state_.surface.top();
    const double hand = hingedRight ? 1 : -1;
    const auto at = [&](double fromCentre, double belowTop) {
      return Point{centre + hand * fromCentre, top - belowTop};
    };
    // The bar runs left to right for either hand; the rest is mirrored.
    mark({centre - 175, top - 50}, {centre + 175, top - 50});
    mark(at(-160, 120), at(175, 50));
    mark(at(-275, 50), at(-275, 150));
    // The outer barb first for "R", the inner one first for "L".
    mark(at(-275, 150), at(hingedRight ? -300 : -250, 90));
    mark(at(-275, 150), at(hingedRight ? -250 : -300, 90));
  }

  /// With no vent, or more than two, the sash line lies nowhere, and no arrow is drawn.
  void overUnder(int operating) {
    note("Outside Looking In - Top to Bottom");
    if (operating != 1 && operating != 2) return;
    const double x = state_.MFX2 + kStandOff;
    const double rail = state_.SLY2;
    arrow({x, state_.MFY1 + kInset}, {x, rail - kInset}, Heading::Up);
    if (operating == 2) arrow({x, state_.MFY2 - kInset}, {x, rail + kInset}, Heading::Down);
  }

  void twoSideBySide(int operating) {
    note("Outside Looking In - Left to Right");
    const std::string vent = unit_[fventopn];
    if (operating == 1 || operating == 2) {
      const bool fromLeft = vent == "L" || vent.empty();
      across(fromLeft ? state_.MFX1 + kInset : state_.MFX2 - kInset,
             vent == "L" ? state_.SLX1 - kInset : state_.SLX1 + kInset,
             fromLeft ? Heading::Right : Heading::Left);
    }
    if (operating == 2) {
      const bool fromLeft = vent == "R";
      across(fromLeft ? state_.MFX1 + kInset : state_.MFX2 - kInset,
             fromLeft ? state_.SLX1 - kInset : state_.SLX1 + kInset,
             fromLeft ? Heading::Right : Heading::Left);
    }
  }

  void threeLites(int operating) {
    note("Outside Looking In - Left to Right");
    const std::string vent = unit_[fventopn];
    if (operating == 2 && unit_[fwindows] == 1) {
      across(state_.MFX1 + kInset, state_.SLX1 - kInset, Heading::Right);
      across(state_.MFX2 - kInset, state_.SLX1A + kInset, Heading::Left);
    }
    if (operating != 1 || unit_[fwindows] != 0) return;
    if (vent == "L") across(state_.MFX1 + kInset, state_.SLX1 - kInset, Heading::Right);
    if (vent == "R") across(state_.MFX2 - kInset, state_.SLX1A + kInset, Heading::Left);
    if (vent == "2") across(state_.SLX1 + kInset, state_.SLX2A - kInset, Heading::Right);
    if (vent == "1") across(state_.SLX1 + kInset, state_.SLX2A - kInset, Heading::Left, state_.SLX1 + kInset);
  }

  /// The same pair of arrows for two operating panels or more.
  void fourLites() {
    note("Outside Looking In - Left to Right");
    across(state_.SLX1 + kInset, state_.SLX1A - kInset, Heading::Left, state_.SLX1 + kInset);
    across(state_.SLX1A + kInset, state_.SLX1B - kInset, Heading::Right);
  }

  void note(std::string_view text) {
    if (!state_.lHideText) state_.note(text, kNoteCorner);
  }

  /// Below the frame. The head is at the shaft's end unless it is given.
  void across(double from, double to, Heading heading, std::optional<double> head = std::nullopt) {
    const double y = state_.MFY1 - kStandOff;
    arrow({from, y}, {to, y}, heading, Point{head.value_or(to), y});
  }

  void arrow(Point from, Point to, Heading heading) { arrow(from, to, heading, to); }

  void arrow(Point from, Point to, Heading heading, Point head) {
    const Barbs& barbs = kBarbs[static_cast<int>(heading)];
    const auto offHead = [&](Point by) { return Point{head.x + by.x, head.y + by.y}; };
    mark(from, to);
    mark(head, offHead(barbs.firstEnd));
    mark(offHead(barbs.secondStart), offHead(barbs.secondEnd));
  }

  void mark(Point from, Point to) { state_.line(from, to, state_.textColour(), 1); }

  DrawingState& state_;
  const Row& unit_;
};

}  // namespace

void drawOpeningMarks(DrawingState& state) {
  Marks(state).draw();
}

}  // namespace rvde::earlier_drawing
