#include "drawing/window_drawing.h"

#include "drawing/combinations.h"
#include "drawing/grid_patterns.h"
#include "drawing/operating_marks.h"
#include "drawing/special_shapes.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace drawing;

/// The product lines of framed windows and patio doors.
constexpr std::string_view kStandardLines = "TEVR2 QARN1 QARN3 QARN5 QARN6 TEVR4";

enum class Picture { None, CasementTransom, Mull, StandardUnit, SpecialShape, GlassUnit };

/// Nothing for a model that the model table, as the order's filter lets it be seen, lacks.
std::optional<Picture> pictureOf(const Session& session, const LineUnit& rows, const ModelFilter& offered) {
  const Row& unit = rows.unit;
  const std::string number = unit[fmodelno];
  // Mends: a special order only clears the drawing and keeps its background, so on the one hidden drawing
  // of the window images its printed image would be white after a window of the order was drawn, but the
  // light blue RGB(217, 232, 255) that the image run gives its hidden drawing where none was drawn before
  // it; it is printed on white like every other empty picture.
  if (containsAnyCase(number, "SO")) return Picture::None;
  const std::optional<Row> model = session.reference(kxwin::table)
                                       .rowsWith(kxwin::FMODELNO, number)
                                       .where([&offered](const Row& row) { return offered.admits(row); })
                                       .first();
  if (!model) return std::nullopt;

  if (beginsWithOneOf(number, {"3421T", "3521T", "3422T", "3522T"})) return Picture::CasementTransom;
  if (beginsWithAnyCase(trim((*model)[kxwin::fclass]), "SPECIAL")) return Picture::SpecialShape;
  if (!rows.isSubUnit() && unit[fnumunits] > 0) return Picture::Mull;
  if (occursInAnyCase(trim(unit[fline]), kStandardLines)) return Picture::StandardUnit;
  return isInsulatedGlass(unit) ? Picture::GlassUnit : Picture::None;
}

void drawStandardUnit(Sketch& sketch, const Session& session, const LineUnit& rows) {
  const double pen = standardMainFrame(sketch, rows.unit);
  const SashLines lines = sashes(sketch, rows.unit, sketch.frame());
  grids(sketch, session, rows, {sketch.frame(), pen, lines});
  arrows(sketch, rows.unit, lines);
}

void drawGlassUnit(Sketch& sketch, const Session& session, const LineUnit& rows) {
  const double pen = standardMainFrame(sketch, rows.unit);
  grids(sketch, session, rows, {sketch.frame(), pen});
}

}  // namespace

DrawingStyle DrawingStyle::onScreen(DrawingColours colours, Colour background, int pixels) {
  return {.colours = colours,
          .background = background,
          .world = 2000,
          .pixels = pixels,
          .framePen = 5,
          .flushFramePen = 7,
          .sashPen = 3};
}

// Mends: the black of a window image is the image's own and is not left in the line form's colours, which the
// form would otherwise carry into the next picture it draws, so a window shown after printing would come out
// black.
DrawingStyle DrawingStyle::inPrint() {
  return {.colours = {.frame = kBlack, .accent = kBlack},
          .background = kWhite,
          .world = 1500,
          .pixels = kWindowImagePixels,
          .framePen = 3,
          .flushFramePen = 4,
          .sashPen = 2,
          .print = true};
}

std::optional<Drawing> redrawWindow(const OrderTables& tables, const LineUnit& rows,
                                    const DrawingStyle& style, const ModelFilter& offered) {
  const Session& session = tables.session();
  const std::optional<Picture> found = pictureOf(session, rows, offered);
  if (!found) return std::nullopt;
  const Picture picture = *found;
  const Row& framed = picture == Picture::CasementTransom ? rows.line : rows.unit;
  if (picture == Picture::None || longerSide(framed) <= 0) return emptyDrawing(style);

  Sketch sketch(style, framed);
  if (picture == Picture::CasementTransom) drawCasementTransom(sketch, tables, rows.line);
  if (picture == Picture::Mull) drawMull(sketch, tables, rows.line);
  if (picture == Picture::StandardUnit) drawStandardUnit(sketch, session, rows);
  if (picture == Picture::SpecialShape) specialShapes(sketch, rows.unit);
  if (picture == Picture::GlassUnit) drawGlassUnit(sketch, session, rows);
  return std::move(sketch).finish();
}

Drawing drawWindow(const OrderTables& tables, const LineUnit& rows, const DrawingStyle& style,
                   const ModelFilter& offered) {
  // Mends: the window images are drawn line after line on one hidden drawing, so a line whose model is
  // missing or no longer offered would print the picture of the line before it as its own; it prints none.
  return redrawWindow(tables, rows, style, offered).value_or(emptyDrawing(style));
}

Drawing emptyDrawing(const DrawingStyle& style) {
  return {{0, 0}, {style.world, style.world}, style.background, {}};
}

}  // namespace rvde
