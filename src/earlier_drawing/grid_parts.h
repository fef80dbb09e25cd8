#pragma once

// The parts of a unit that the grid patterns fill, as data: which placement codes name each part, which
// counts it takes, what bounds it, and how its valance bars are spread.

#include <array>
#include <span>
#include <string_view>

namespace rvde::earlier_drawing {

/// What bounds a part on one side. `LastLine` is the second sash line of a three-lite unit and the first
/// of any other; `Rail` is the meeting rail of an over/under unit.
enum class Bound {
  FrameLeft,
  FrameRight,
  FrameBottom,
  FrameTop,
  FirstLine,
  SecondLine,
  ThirdLine,
  LastLine,
  Rail
};

struct Section {
  Bound left;
  Bound right;
  Bound bottom;
  Bound top;
};

/// Which of the row's two sets of counts a part takes.
enum class Counts {
  First,
  Second,

  /// The second for "LS", "SE" and "CS", the first otherwise.
  SecondForSashCodes,

  /// The first for "RP", the second otherwise.
  FirstForRightOnly,
};

/// How the vertical bars of a valance are spread: over n + 1 parts, or by the centre divisor with the glass
/// width of lite 1 or 2. `CentrePanel` takes the divisor only where the routine says so.
enum class Divisor { Even, FirstGlass, SecondGlass, CentrePanel };

struct GridPart {
  /// The placement codes that name it; empty for a part that is always drawn.
  std::string_view codes;
  Counts counts;

  /// One section, or the two centre sashes of a four-lite door, which draw each kind of bar for both.
  std::array<Section, 2> sections;
  int sectionCount = 1;
  Divisor divisor = Divisor::Even;

  std::span<const Section> bounds() const { return {sections.data(), static_cast<size_t>(sectionCount)}; }
};

/// The parts of each kind of unit, for one family of patterns.
struct GridLayout {
  std::span<const GridPart> picture;
  std::span<const GridPart> overUnder;
  std::span<const GridPart> sideBySide;
  std::span<const GridPart> fourLiteDoor;

  /// The half and quarter valance know no four-lite door: every side-by-side unit takes their side rows.
  bool sideBySideForEveryLiteCount = false;
};

/// Standard bars and the Queen Anne family.
extern const GridLayout kStandardLayout;

/// The valance and double valance.
extern const GridLayout kValanceLayout;

/// The half and quarter valance of older lines.
extern const GridLayout kQuarterLayout;

}  // namespace rvde::earlier_drawing
