// The text of the plant's status view.

#include "option_text/coating_items.h"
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
#include "schema/finish_codes.h"

namespace rvde::option_text {
namespace {

// Rows with no paint codes lose the frame accessory along with the paint.
void paintAndAccessory(Description& text) {
  if (hasNoPaintCodes(text.unit)) return;
  paint(text);
  frameAccessory(text);
}

// The place of the hinge depends on the opening code. A two-lite "R" reads side, hinge, opening; a
// three-lite "R" reads hinge, side, opening. A single lite that opens gets its side but no
// opening, and a fixed single lite gets neither.
void ventsAndHinges(Description& text) {
  if (text.isTBarLine()) return;
  const Row& unit = text.unit;
  const int lites = unit[fglass];
  const bool hingeFollowsSide = unit[fventopn] == "R" && lites <= 2;
  if (!hingeFollowsSide) egressHinge(text);
  if (lites > 1 || unit[foperate] > 0) ventSide(text);
  if (hingeFollowsSide) egressHinge(text);
  if (lites > 1) ventOpening(text);
}

// Two passes keep the glass of both lites together, ahead of the tempering of either.
void glassAndTempering(Description& text) {
  const Lites lites = litesOf(text);
  for (const LitePhrases& lite : lites) text.add(lite.glass);
  for (const LitePhrases& lite : lites) text.add(" " + lite.tempering);
}

// The order of the steps is the order of the phrases, so moving an entry changes what the plant
// reads.
constexpr Step kItemsBeforeGlass[] = {
    wendmoorSeries,
    onSiteGlazing,
    screenHandling,
    ofLine(woodCorners),
    ofLine(vinylBrickmold),
    paintAndAccessory,
    ofLine(removedFin),
    ofLine(bayMeasures),
    ventsAndHinges,
    shapeLegs,
    brickMold,
    fin,
    woodBuck,
    darkFrame,
    screen,
    screenOnlyModel,
    ventStops,
    locks,
    reinforcement,
    ventilatorBar,
    windowPlunger,
    casementHardware,
    handles,
    ofLine(glassShelf),
    ofLine(glazingUpgrade),
    lSupport,
    ofLine(blinds),
    preserve,
    breatherTube,
    grids,
};

constexpr Step kGlassItems[] = {gasFill,         spacer,           frost, coating, bentFlatTrim,
                                inLiteTempering, glassAndTempering};
// This is `kGlassItems` without gas, coating and glass with tempering by lite. A new glass item
// has to be considered for both lists.
constexpr Step kGlassItemsOfBatchSheet[] = {spacer, frost, bentFlatTrim, inLiteTempering};
constexpr Step kItemsAfterGlass[] = {ofLine(warranty), comment, ofLine(labels)};

void describe(Description& text, GlassWords glass) {
  if (text.isAccessory()) return;
  const SpecialModel special = specialModelOf(text.unit, SpecialNames::JambExtenderInAnyCase);
  if (special != SpecialModel::None) return describeSpecialModel(text, special);

  text.append(" \\ ");
  addItems(text, kItemsBeforeGlass);
  if (glass == GlassWords::Included) {
    addItems(text, kGlassItems);
  } else {
    addItems(text, kGlassItemsOfBatchSheet);
  }
  addItems(text, kItemsAfterGlass);
}

}  // namespace
}  // namespace rvde::option_text

namespace rvde {

std::string comwinopts(const OpenOrder& order, const LineUnit& row, GlassWords glass,
                       const std::optional<std::string>& batchDealer) {
  option_text::Description text(option_text::Wording::Plant, order, row);
  // The dealer has to be set before `describe` runs, since the items are written during that call.
  text.batchDealer = batchDealer;
  option_text::describe(text, glass);
  return text.written();
}

}  // namespace rvde
