// The text of printed orders, invoices and the cost report.

#include "geometry/size_notation.h"
#include "option_text/document_glazing.h"
#include "option_text/finish_items.h"
#include "option_text/frame_items.h"
#include "option_text/glass_items.h"
#include "option_text/grid_items.h"
#include "option_text/hardware_items.h"
#include "option_text/option_text.h"
#include "option_text/remark_items.h"
#include "option_text/screen_items.h"
#include "option_text/special_rows.h"
#include "option_text/vent_items.h"
#include "schema/model_kinds.h"
#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde::option_text {
namespace {

// Only fwindows 3 to 6 and 9 get a configuration, and only if the line counts at least one unit.
// Values 3 to 6 read side by side whatever forient holds; for 9 only "S" does, so any other
// letter, or none, prints "OVER / UNDER".
void configuration(Description& text) {
  const Row& line = text.line;
  const int windows = line[fwindows];
  const bool mulled = windows == 9;
  const bool bayOrBow = windows >= 3 && windows <= 6;
  if (line[fnumunits] <= 0 || !(mulled || bayOrBow)) return;
  const bool sideBySide = bayOrBow || line[forient] == "S";
  text.add(sideBySide ? "\"SIDE-by-SIDE\" Configuration" : "\"OVER / UNDER\" Configuration");
}

void measureType(Description& text) {
  const std::optional<Row> type =
      text.session.reference(kxmma::table).find(kxmma::FMEASURETY, text.line[fmeasurety]);
  // The label is printed even when the code has no row in the table; the text then stops after the
  // colon.
  text.add("Measure Type: " + (type ? trim((*type)[kxmma::fdescript]) : ""));
}

void ventsAndHinges(Description& text) {
  if (text.isTBarLine()) return;
  const Row& unit = text.unit;
  ventSide(text);
  egressHinge(text);
  // With a single window, opening "2" is left out while fglass is 0 or 1, but written from 2
  // upwards; every other opening code is written whatever fglass holds.
  if (unit[fwindows] == 1 && (unit[fopening] != "2" || unit[fglass] > 1)) ventOpening(text);
}

void glassUnitThickness(Description& text) {
  if (!isIgu(text.unit)) return;
  text.add(trim(comtofraction(text.unit[fgloa1])) + "  IGU Overall Thickness");
}

// The order of this table is the order of the items on paper. documentGlazing has to stay ahead of
// documentGlass, which leaves out what the package has already said.
constexpr Step kWindowItems[] = {
    ofLine(promotion),
    cadDrawing,
    wendmoorSeries,
    onSiteGlazing,
    dealerPackage,
    ofLine(woodCorners),
    ofLine(configuration),
    ofLine(frameDepth),
    fin,
    darkFrame,
    egressOpening,
    ofLine(vinylBrickmold),
    ofLine(paint),
    ofLine(frameAccessory),
    ofLine(removedFin),
    ofLine(measureType),
    ofLine(bayMeasures),
    ventsAndHinges,
    shapeLegs,
    brickMold,
    woodBuck,
    grids,
    screen,
    windowPlunger,
    screenOnlyModel,
    ventStops,
    plungeLock,
    locks,
    reinforcement,
    ofLine(blinds),
    ofLine(documentGlazing),
    lSupport,
    ventilatorBar,
    casementHardware,
    handles,
    ofLine(spacer),
    bentFlatTrim,
    inLiteTempering,
    documentGlass,
    glassUnitThickness,
    ofLine(breatherTube),
    ofLine(warranty),
    ofLine(glassShelf),
    comment,
    quoteComment,
    ofLine(labels),
};

void describe(Description& text) {
  // The first test that fits decides, so an accessory is never tested as a special model or a
  // door. Only the window path runs the table and adds the full stop here; the other three
  // branches return before it.
  if (text.isAccessory()) return describeScreenPart(text);
  const SpecialModel special = specialModelOf(text.unit);
  if (special != SpecialModel::None) return describeSpecialModel(text, special);
  if (isHingedDoor(text.unit)) return describeHingedDoor(text);
  addItems(text, kWindowItems);
  text.addFullStop();
}

}  // namespace
}  // namespace rvde::option_text

namespace rvde {

std::string comwinoptl(const OpenOrder& order, const LineUnit& row) {
  option_text::Description text(option_text::Wording::Document, order, row);
  option_text::describe(text);
  return text.written();
}

}  // namespace rvde
