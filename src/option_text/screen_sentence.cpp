// The text beside the drawing, as one sentence.

#include "option_text/coating_items.h"
#include "option_text/finish_items.h"
#include "option_text/frame_items.h"
#include "option_text/glass_items.h"
#include "option_text/grid_items.h"
#include "option_text/hardware_items.h"
#include "option_text/option_text.h"
#include "option_text/package_items.h"
#include "option_text/remark_items.h"
#include "option_text/screen_items.h"
#include "option_text/special_rows.h"
#include "option_text/vent_items.h"
#include "platform/base/text.h"

namespace rvde::option_text {
namespace {

// The panes are counted on the line, also when the row is a sub-unit. Triple glazing takes the
// place of the coating words, so a row never gets both from here.
void glazing(Description& text) {
  if (hasThreePanes(text.line)) {
    tripleGlazing(text);
  } else {
    coating(text);
  }
}

void glassAndTempering(Description& text) {
  const Lites lites = litesOf(text);
  // Sound panes in the fixed lite suppress the thickness for both lites, not just for that one.
  glassOfLites(text, lites, hasSoundPanes(text.unit, Lite::Fixed) ? Thickness::LeftOut : Thickness::Shown);
  temperingOfLites(text, lites);
}

// The order here is the order of the sentence. It differs from the other texts' lists, so a new
// item has to be placed in each list on its own.
constexpr Step kWindowItems[] = {
    cadDrawing,
    wendmoorSeries,
    onSiteGlazing,
    ofLine(woodCorners),
    ofLine(vinylBrickmold),
    ofLine(paint),
    ofLine(frameAccessory),
    ofLine(removedFin),
    ofLine(bayMeasures),
    ventSide,
    egressHinge,
    ventOpening,
    shapeLegs,
    brickMold,
    fin,
    woodBuck,
    darkFrame,
    ofLine(blinds),
    ofLine(sentencePackages),
    ofLine(glazingUpgrade),
    grids,
    screen,
    screenOnlyModel,
    ventStops,
    plungeLock,
    locks,
    reinforcement,
    ofLine(gasFill),
    frost,
    ofLine(preserve),
    ofLine(breatherTube),
    ventilatorBar,
    casementHardware,
    handles,
    ofLine(spacer),
    bentFlatTrim,
    inLiteTempering,
    glazing,
    lSupport,
    glassAndTempering,
    ofLine(warranty),
    ofLine(glassShelf),
    comment,
    ofLine(labels),
};

/// The sentence knows the add-on mull by the start of its number, as its price does: "ADDMULL 2" is one too.
SpecialModel sentenceModelOf(const Row& unit) {
  // The prefix test comes first, and in any letter case, so that a longer number such as "addmull
  // 2" is caught before the general lookup.
  if (beginsWith(upper(trim(unit[fmodelno])), "ADDMULL")) return SpecialModel::AddMull;
  return specialModelOf(unit);
}

void describe(Description& text) {
  if (text.isAccessory()) return describeCharge(text);
  // The promotion is written before the special models branch off, so their rows carry it too.
  // Charges have already left by then.
  promotion(text);
  const SpecialModel special = sentenceModelOf(text.unit);
  if (special != SpecialModel::None) return describeSpecialModel(text, special);
  addItems(text, kWindowItems);
  // Only an ordinary window gets its full stop here; charges and special models return earlier.
  text.addFullStop();
}

}  // namespace
}  // namespace rvde::option_text

namespace rvde {

// The text object lives for this one call, so nothing carries over from row to row.
std::string comoewinoptl(const OpenOrder& order, const LineUnit& row) {
  option_text::Description text(option_text::Wording::Sentence, order, row);
  option_text::describe(text);
  return text.written();
}

}  // namespace rvde
