#pragma once

// The grid bars that the earlier class's drawGrids and the uncalled drawIGUCustomGrids share: one engine
// over the patterns, with a record of the points where the two routines part.

#include <optional>
#include <string_view>

#include "earlier_drawing/surface.h"
#include "platform/base/decimal.h"

namespace rvde {
class Row;
}

namespace rvde::earlier_drawing {

/// Whether `code` is one of the blank-separated `codes`, whole and in any case: "S" is none of "LS SE".
bool isOneOfCodes(std::string_view code, std::string_view codes);

/// What bounds the bars, in world units with y upward.
struct GridBounds {
  // The frame shape: left, bottom, right, top.
  double MFX1 = 0;
  double MFY1 = 0;
  double MFX2 = 0;
  double MFY2 = 0;

  /// The places of the plumb sash lines, and the height of an over/under unit's meeting rail. A line that
  /// was not drawn has none, and a part that it would bound gets no bars.
  std::optional<double> SLX1;
  std::optional<double> SLX1A;
  std::optional<double> SLX1B;
  std::optional<double> SLY1;

  /// From the frame's outline, and from a sash line's centre, to the face of its stroke.
  double FrameWidth = 0;
  double SashWidth = 0;

  /// The drawing routine's frame pen, in pixels, which the valance takes off as if it were world units.
  double lFrameWidth = 0;

  double lXScale = 0;
  double lYScale = 0;

  /// The top from which a valance hangs.
  double valanceTop = 0;
};

/// Where the two routines part, beyond what they put into GridBounds.
struct GridRoutine {
  /// Half the pen of a line's frame and sash lines is their inset; a sub-unit may take a larger share.
  double penShare = 2;
  double subUnitPenShare = 2;

  /// Whether the valance bars of a side-by-side unit's centre panel stand closer in narrow glass.
  bool centrePanelDivisor = true;
};

/// The routine of the earlier class, and the custom glass routine of the live class.
inline constexpr GridRoutine kEarlierGrids{2, 2, true};
inline constexpr GridRoutine kCustomGlassGrids{2, 1.25, false};

/// Half a pen of so many pixels, or its share on a sub-unit, in world units: how far a bar keeps off the
/// member's outline or centre line.
double insetOfPen(const Surface& surface, double pixels, const GridRoutine& routine, bool isSubUnit);

/// Draws the bars of `unit` in `colour`, each sent to the back as it is drawn. `queenAnneSpacing` is the
/// inset of the first Queen Anne bar, in inches. Diamond grids and unknown patterns draw nothing.
void drawGridPatterns(Surface& surface, const Row& unit, const GridBounds& bounds, const GridRoutine& routine,
                      Colour colour, Decimal queenAnneSpacing);

}  // namespace rvde::earlier_drawing
