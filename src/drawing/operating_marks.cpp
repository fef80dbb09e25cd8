/*
 * Marks how a unit opens, choosing one kind of mark from its lites, its kind and its count of
 * operating panels. A single lite gets a swung casement at the top of the drawing, sashes over
 * each other get upright arrows to the right of the frame, and sliding panels get level arrows
 * below it. The arrows are measured from the frame and the sash lines passed in, and a combination
 * that `arrows` does not list stays unmarked.
 */
#include "drawing/operating_marks.h"

#include "schema/order_fields.h"

namespace rvde::drawing {
namespace {

constexpr double kMarkPen = 3;
constexpr double kHingeTextHeight = 115;

/// How far an arrow stands off the frame, and how far it stops short of each end of its sash.
constexpr double kStandOff = 100;
constexpr double kInset = 30;

/// The casement from above, swung open about its hinge, with an arrow beyond its free end.
void hingeMark(Sketch& sketch, bool hingedRight) {
  const DrawingStyle& style = sketch.style();
  // Measures from the middle of the drawing toward the hinge, and down from its top, so one set of
  // numbers serves both hands: `at(175, 50)` lies 175 right of the middle when hinged right, and
  // 175 left of it otherwise.
  const auto at = [&](double towardHinge, double belowTop) {
    return Point{style.world / 2 + (hingedRight ? towardHinge : -towardHinge), style.world - belowTop};
  };
  const Point hinge = at(175, 50);
  const Point tip = at(-275, 150);
  // The frame line and the arrow's head legs are drawn from left to right, whichever side the hinge is on.
  const Point frameLeft{style.world / 2 - 175, style.world - 50};
  const Point frameRight{style.world / 2 + 175, style.world - 50};
  // Because `at` mirrors sideways, the offsets swap to keep the order: -300 then -250 when hinged
  // right, and +250 then +300 from the middle when hinged left.
  const double firstLeg = hingedRight ? -300 : -250;
  const double secondLeg = hingedRight ? -250 : -300;
  sketch.stroke({straight(frameLeft, frameRight), straight(at(-160, 120), hinge), straight(at(-275, 50), tip),
                 straight(tip, at(firstLeg, 90)), straight(tip, at(secondLeg, 90))},
                {style.colours.text, kMarkPen});
  if (style.print) return;

  const Box& frame = sketch.frame();
  sketch.write("Hinge", {hingedRight ? frame.right - 280 : frame.left, frame.top + 200}, kHingeTextHeight);
}

// Both arrows stand in one column and stop 30 short of the rail: with the rail at 900, the rising
// tip is at 870 and the dropping one at 930.
void hungArrows(Sketch& sketch, double meetingRail, bool topSashDrops) {
  risingSashArrow(sketch, meetingRail, kMarkPen);
  if (!topSashDrops) return;
  const Box& frame = sketch.frame();
  const double x = frame.right + kStandOff;
  sketch.arrow({x, frame.top - kInset}, {x, meetingRail + kInset}, Heading::Down, kMarkPen);
}

/// The arrows below a unit whose panels slide. Each spans the panels that move.
class SlidingArrows {
 public:
  SlidingArrows(Sketch& sketch, const Row& unit, const SashLines& lines)
      : sketch_(sketch),
        vent_(unit[fventopn]),
        operating_(unit[foperate]),
        left_(sketch.frame().left),
        right_(sketch.frame().right),
        first_(lines.at[0]),
        second_(lines.at[1]),
        third_(lines.at[2]) {}

  void ofTwoLites() {
    if (vent_ == "L" || vent_.empty()) {
      rightward(left_, first_);
    } else {
      leftward(right_, first_);
    }
    if (operating_ != 2) return;
    if (vent_ == "R") {
      rightward(left_, first_);
    } else {
      leftward(right_, first_);
    }
  }

  void ofThreeLiteWindow() {
    rightward(left_, first_);
    leftward(right_, second_);
  }

  // For "L" and "R" the count sets the reach: from the left, one panel ends at the first line and
  // two at the second. "1" and "2" slide the middle panel left or right, and mark nothing when two
  // panels move.
  void ofThreeLiteDoor() {
    const bool onePanel = operating_ == 1;
    if (vent_ == "L") rightward(left_, onePanel ? first_ : second_);
    if (vent_ == "R") leftward(right_, onePanel ? second_ : first_);
    if (vent_ == "1" && onePanel) leftward(second_, first_);
    if (vent_ == "2" && onePanel) rightward(first_, second_);
  }

  void ofFourLiteDoor() {
    if (operating_ == 2) {
      leftward(second_, first_);
      rightward(second_, third_);
    }

    // The arrow of three stacking panels reaches their right end.
    if (operating_ == 3 && vent_ == "R") leftward(right_ + kInset, first_);
    // `rightward` takes the inset off again, so the tip lands on the third line itself.
    if (operating_ == 3 && vent_ == "L") rightward(left_, third_ + kInset);
  }

 private:
  // Both ends are drawn in: a span from 500 to 900 gives an arrow from 530 to 870.
  void rightward(double from, double to) { draw(from + kInset, to - kInset, Heading::Right); }
  void leftward(double from, double to) { draw(from - kInset, to + kInset, Heading::Left); }

  void draw(double tail, double tip, Heading heading) {
    const double y = sketch_.frame().bottom - kStandOff;
    sketch_.arrow({tail, y}, {tip, y}, heading, kMarkPen);
  }

  Sketch& sketch_;
  std::string vent_;
  int operating_;
  double left_;
  double right_;
  double first_;
  double second_;
  double third_;
};

}  // namespace

void arrows(Sketch& sketch, const Row& unit, const SashLines& lines) {
  const int lites = unit[fglass];
  const int operating = unit[foperate];
  const std::string side = unit[fventopn];
  const bool oneOrTwoMove = operating == 1 || operating == 2;
  const bool slides = unit[forientn] == "S" && oneOrTwoMove;
  const bool isDoor = unit[fwindows] == 0;
  SlidingArrows sliding(sketch, unit, lines);

  // At most one of these tests holds, since they differ in lites, in kind, or in door against
  // window.
  if (lites == 1 && operating == 1 && (side == "R" || side == "L")) hingeMark(sketch, side == "R");
  if (lites == 2 && unit[forientn] == "O" && oneOrTwoMove) hungArrows(sketch, lines.at[0], operating == 2);
  if (lites == 2 && slides) sliding.ofTwoLites();
  if (lites == 3 && slides && unit[fwindows] == 1 && operating == 2) sliding.ofThreeLiteWindow();
  if (lites == 3 && slides && isDoor) sliding.ofThreeLiteDoor();
  if (lites == 4 && isDoor) sliding.ofFourLiteDoor();
}

void risingSashArrow(Sketch& sketch, double meetingRail, double pixels) {
  const Box& frame = sketch.frame();
  const double x = frame.right + kStandOff;
  sketch.arrow({x, frame.bottom + kInset}, {x, meetingRail - kInset}, Heading::Up, pixels);
}

}  // namespace rvde::drawing
