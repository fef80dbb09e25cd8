#pragma once

// What one drawing of the earlier class knows while it runs. The steps of the drawing read it and add to
// it; nothing of it outlives the drawing. Names follow the class's own, so that `MFX1` is the frame's left.

#include "earlier_drawing/cad_colours.h"
#include "earlier_drawing/surface.h"
#include "session/line_unit.h"

namespace rvde {
class OrderTables;
}

namespace rvde::earlier_drawing {

/// Light blue, behind every drawing on the screen.
inline constexpr Colour kScreenBackground{217, 232, 255};

/// The frame of an insulated-glass line on the screen.
inline constexpr Colour kGlassGrey{124, 124, 124};

/// The pen of the T-bars, in pixels.
inline constexpr double kTbarPen = 5;

struct DrawingState {
  Surface& surface;
  const OrderTables& tables;
  const LineUnit& rows;
  CadColours& colours;

  bool lHideText = false;
  bool lForceBlack = false;

  /// Pens in pixels: the main frame, a flush-fin main frame, and the sash lines.
  double lFrameWidth = 5;
  double lFlushFrameWidth = 8;
  double lSashWidth = 4;

  /// The size of the note "GRIDS" of the special shapes.
  double lSpecialShapesGridTextSize = 200;

  /// The world's right and top edge, and world units per inch of the unit.
  double lXPoints = 0;
  double lYPoints = 0;
  double lXScale = 0;
  double lYScale = 0;

  // The main frame: left, bottom, right, top.
  double MFX1 = 0;
  double MFY1 = 0;
  double MFX2 = 0;
  double MFY2 = 0;

  // The sash lines: first and second end. An A or B line whose first x is 0 is not drawn.
  double SLX1 = 0, SLY1 = 0, SLX2 = 0, SLY2 = 0;
  double SLX1A = 0, SLY1A = 0, SLX2A = 0, SLY2A = 0;
  double SLX1B = 0, SLY1B = 0, SLX2B = 0, SLY2B = 0;

  Handle lMainFrame = 0;
  Handle lSashLine = 0;
  Handle lSashLineA = 0;
  Handle lSashLineB = 0;

  /// The accents over the frame and the three sash lines.
  Handle lFrameAccent = 0;
  Handle lSashAccent = 0;
  Handle lSashAccentA = 0;
  Handle lSashAccentB = 0;

  const Row& unit() const { return rows.unit; }

  /// "IG" anywhere in the product line, in either case: glass without a frame of its own.
  bool isInsulatedGlass() const;

  /// "T" or "S", in either case.
  bool isFlushFin() const;

  /// The record is a line, as opposed to one of its sub-units.
  bool isLine() const { return !rows.isSubUnit(); }

  Colour frameColour() const { return colourOfText(colours.frame); }
  Colour accentColour() const { return colourOfText(colours.accent); }
  Colour textColour() const { return colourOfText(colours.text); }

  /// A line in the given colour and pen.
  Handle line(shapes::Point from, shapes::Point to, Colour colour, double pen);

  /// A note hanging from its top left corner, in the text colour unless it has none of its own.
  Handle note(std::string_view text, shapes::Point topLeft, bool inTextColour = true);
};

/// The height of the host's text font, in world units.
inline constexpr double kNoteHeight = 115;

// The steps of a drawing, each in a file of its own.

/// A unit of a special class: its outline by the token of its model number, the sash line and arrow of an
/// arched single hung, and the word "GRIDS" (special_outlines.cpp).
void drawSpecialShape(DrawingState& state);

/// The T-bars across the main frame and the grid bars of their panels.
void drawTbar(DrawingState& state);

/// Called by drawTbar for a panel with grids: the section and spacings of the panel are those given.
struct TbarPanel {
  const Row& row;
  double lTempFrameX1, lTempFrameY1, lTempFrameX2, lTempFrameY2;
  double lVerGridSpacing, lHorGridSpacing;
  double lVerFrameWidth, lHorFrameWidth;

  /// The insets from which mirrored pairs are counted: of the side towards panel 1, and of the other side.
  double firstEdge, lastEdge;
};
void drawTbarGrids(DrawingState& state, const TbarPanel& panel);

/// The grid bars inside the main frame and the sash lines.
void drawGrids(DrawingState& state);

/// The notes, the hinge mark and the arrows of a standard unit.
void drawOpeningMarks(DrawingState& state);

}  // namespace rvde::earlier_drawing
