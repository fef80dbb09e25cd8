/*
 * Times one redraw of a mulled window of three gridded units, from working out the drawing style
 * to the finished bitmap. The order is built once and the same row is drawn 200 times.
 */
#include "drawing/window_drawing.h"
#include "harness/figure.h"
#include "platform/reports/drawing_image.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The line form draws after every change.
const bench::Figure kLine("drawing.line_ms", 3, [] {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row mull = desk.addLine(quote, {"N7MULL", 109, 60});
  for (const char* model : {"3221", "3010", "3221"}) {
    Row unit = desk.addUnit(quote, mull, {model, 36, 60});
    unit.set(fopening, "2");
    unit.set(fgrid, "F");
    unit.set(fgridpattn, "SD");
    // Three bars in each of the four grid fields give every unit a dense pattern to draw.
    for (const IntegerField& bars : {fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}) unit.set(bars, 3);
  }

  constexpr int kPixels = 260;
  const auto drawAndPaint = [&] {
    const DrawingStyle style = DrawingStyle::onScreen(setvekcadcolors(mull), kWhite, kPixels);
    drawingImage(drawWindow(quote.tables(), mull, style), {kPixels, kPixels}, ImageFormat::Bmp);
  };
  return bench::timeRuns(200, drawAndPaint).median();
});

}  // namespace
}  // namespace rvde
