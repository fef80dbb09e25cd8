/*
 * Draws the grid bars of a unit from the live state of the drawing so far, then may leave the
 * line's grid colour in the caller's frame colour. Frame corners, sash places and pen insets are
 * first gathered into bounds for the pattern drawing, and the frame colour changes only
 * afterwards.
 */
#include "earlier_drawing/custom_glass_grids.h"

#include "earlier_drawing/grid_engine.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde::earlier_drawing {
namespace {

struct GridColour {
  std::string_view codes;
  Colour colour;
};

constexpr GridColour kGridColours[] = {
    {"WH LO CH", {248, 248, 255}}, {"AD AL", {230, 199, 135}}, {"BR BZ BW", {75, 46, 46}},
    {"BK KW KA", kBlack},          {"PT", {142, 146, 148}},
};

/// The colour that the routine leaves behind in the frame colour.
std::string closingColour(const Row& line, const CadColours& colours) {
  const std::string grid = line[fgrid];
  if (!containsAnyCase(line[fmodelno], "IGU") || isBlank(grid) || grid == "N") return colours.frame;
  const std::string code = trim(line[fgridclr]);
  // The first entry that lists the code wins: "PT" gives "RGB(142,146,148)". An unlisted code
  // falls through to the unchanged frame colour.
  for (const GridColour& listed : kGridColours) {
    if (isOneOfCodes(code, listed.codes)) return textOfColour(listed.colour);
  }
  return colours.frame;
}

bool isCasementUnderTransom(const Row& line) {
  return beginsWithOneOf(line[fmodelno], {"3421T", "3521T", "3422T", "3522T"});
}

std::optional<double> placeOf(const std::optional<shapes::Line>& line) {
  // The x of the start stands for the whole line, and an absent sash line leaves its bound empty.
  if (!line) return std::nullopt;
  return line->from.x;
}

GridBounds boundsOf(const Surface& surface, const LiveGridState& live) {
  const bool isSubUnit = live.rows.isSubUnit();
  // Only the valance top comes from this rectangle; the four outer bounds are those of `pFrameObj`
  // for every model.
  const shapes::Rectangle& outline = isCasementUnderTransom(live.rows.line) ? live.pFrameObj : live.mainFrame;
  GridBounds bounds{.MFX1 = live.pFrameObj.corner.x,
                    .MFY1 = live.pFrameObj.corner.y,
                    .MFX2 = live.pFrameObj.opposite.x,
                    .MFY2 = live.pFrameObj.opposite.y};
  bounds.SLX1 = placeOf(live.sashLines[0]);
  bounds.SLX1A = placeOf(live.sashLines[1]);
  bounds.SLX1B = placeOf(live.sashLines[2]);
  if (live.sashLines[0]) bounds.SLY1 = live.sashLines[0]->from.y;
  bounds.FrameWidth = insetOfPen(surface, live.pFrameObj.pen.width, kCustomGlassGrids, isSubUnit);
  bounds.SashWidth = insetOfPen(surface, live.sashPen, kCustomGlassGrids, isSubUnit);
  bounds.lFrameWidth = live.framePen;
  bounds.lXScale = live.scale;
  bounds.lYScale = live.scale;
  bounds.valanceTop = outline.opposite.y;
  return bounds;
}

}  // namespace

void drawIGUCustomGrids(Surface& surface, const LiveGridState& live, CadColours& colours) {
  const std::string hcolor = closingColour(live.rows.line, colours);
  // The bars still take the old frame colour, since the closing colour reaches `colours` only
  // below, for whatever is drawn with them next.
  drawGridPatterns(surface, live.rows.unit, boundsOf(surface, live), kCustomGlassGrids,
                   colourOfText(colours.frame), live.gqagridspacing);
  colours.frame = hcolor;
}

}  // namespace rvde::earlier_drawing
