// The text beside the drawing, an item a line.

#include <fmt/core.h>

#include <vector>

#include "geometry/size_notation.h"
#include "geometry/split_axis.h"
#include "option_text/finish_items.h"
#include "option_text/frame_items.h"
#include "option_text/glass_items.h"
#include "option_text/grid_items.h"
#include "option_text/hardware_items.h"
#include "option_text/option_text.h"
#include "option_text/package_items.h"
#include "option_text/rating_item.h"
#include "option_text/remark_items.h"
#include "option_text/screen_items.h"
#include "option_text/special_rows.h"
#include "option_text/vent_items.h"
#include "schema/model_kinds.h"
#include "session/open_order.h"

namespace rvde::option_text {
namespace {

bool isMulledLine(const Description& text) {
  return text.isLine() && text.line[fwindows] == 9;
}

bool hasOwnGasAndFilm(const Row& line) {
  return !occursInAnyCase(trim(line[fpackname]), "P1N SS1 XV4");
}

void orientation(Description& text) {
  if (!isMulledLine(text)) return;
  text.add(text.line[forient] == "O" ? "Over/Under Orientation" : "Side by Side Orientation", kEndsLine);
}

void bayFittings(Description& text) {
  const Row& line = text.line;
  if (line[focm]) text.add("Oak Mullion", kEndsLine);
  if (line[fcables]) text.add("Cables", kEndsLine);
  if (line[fshelf]) text.add(line[fcables] && !text.wraps() ? ", Shelf" : "Shelf");
}

void specialSize(Description& text, Decimal inches, bool isWidth, int unitNumber) {
  text.add(fmt::format("{}\" {} - Unit #{}", comtofraction(inches), isWidth ? "Width" : "Height", unitNumber),
           kIndented);
}

/// The units whose size the user typed. The others share what is left evenly.
std::vector<Row> customUnitsOf(const Description& text) {
  std::vector<Row> custom;
  for (const Row& unit : text.order.unitsOf(text.line)) {
    if (hasCustomSize(unit)) custom.push_back(unit);
  }
  return custom;
}

/// In a mulled line the opening code says how the units share the width or the height. Orders of today mark
/// a typed size on its unit, and leave the line's code even or blank.
void openingOrDistribution(Description& text) {
  const Row& line = text.line;
  if (!isMulledLine(text)) return ventOpening(text);
  // Mends: the options page turns a line's special size "S" into a mark on its unit and leaves the line's
  // code even or blank, so by the line's code alone a mull with a typed unit size would read "Even
  // Distribution", or nothing, and its special sizes would never be named.
  const std::vector<Row> custom =
      sameAsOneOf(line[fopening], {"2", ""}) ? customUnitsOf(text) : std::vector<Row>{};
  if (!custom.empty()) {
    text.add("Special Distribrution");
    for (const Row& unit : custom) {
      const bool isWidth = FieldName(SplitAxis::ofCustomSize(line, unit).net) == FieldName(fhormfsize);
      specialSize(text, customSizeOf(line, unit), isWidth, unit[funitno]);
    }
  } else if (line[fopening] == "2") {
    text.add("Even Distribution");
  } else if (line[fopening] == "S") {
    text.add("Special Distribrution");
    specialSize(text, line[fspcsize], line[forient] != "O", line[fliteno]);
  } else {
    ventOpening(text);
  }
}

void gas(Description& text) {
  if (hasOwnGasAndFilm(text.line)) gasFill(text);
}

void breatherAndPreserve(Description& text) {
  if (hasOwnGasAndFilm(text.line))
    text.add((text.line[fbreather] ? "Breather, " : "") + preserveWords(text.line));
}

constexpr Step kFrameItems[] = {
    cadDrawing,
    wendmoorSeries,
    onSiteGlazing,
    dealerPackage,
    ofLine(warranty),
    ofLine(woodCorners),
    frameDepth,
    darkFrame,
    egressOpening,
    ofLine(vinylBrickmold),
    ofLine(paint),
    ofLine(frameAccessory),
    ofLine(orientation),
    ofLine(bayMeasures),
    ofLine(bayFittings),
    shapeLegs,
    woodBuck,
    brickMold,
    fin,
    removedFin,
    ofLine(reinforcement),
    ventilatorBar,
    windowPlunger,
    openingOrDistribution,
    ventSide,
    egressHinge,
    ventStops,
    plungeLock,
    locks,
    casementHardware,
    handles,
    screen,
    ofLine(screenOnlyModel),
};

constexpr Step kGlassItems[] = {
    summaryGlazing,
    lSupport,
    ofLine(glazingUpgrade),
    ofLine(summaryPackages),
    bentFlatTrim,
    inLiteTempering,
    liteByLite,
    ofLine(gas),
    frost,
    ofLine(spacer),
    ofLine(breatherAndPreserve),
    ofLine(blinds),
};

constexpr Step kClosingItems[] = {ofLine(labels), energyRating, comment, quoteComment, grids};

void describe(Description& text) {
  if (text.isAccessory()) return describeCharge(text);
  promotion(text);
  const SpecialModel special = specialModelOf(text.unit, SpecialNames::AsStored);
  if (special != SpecialModel::None) return describeSpecialModel(text, special);
  if (isHingedDoor(text.unit)) return describeHingedDoor(text);
  addItems(text, kFrameItems);
  addItems(text, kGlassItems);
  addItems(text, kClosingItems);
  if (text.wraps()) text.addFullStop();
}

}  // namespace
}  // namespace rvde::option_text

namespace rvde {

std::string comoewinopts(const OpenOrder& order, const LineUnit& row) {
  option_text::Description text(option_text::Wording::Summary, order, row);
  option_text::describe(text);
  return text.written();
}

}  // namespace rvde
