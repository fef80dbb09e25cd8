/*
 * Prices one unit by passing the same WorkingUnit through a fixed sequence of adders, each of
 * which can raise the run's price. The book entry is found first, then come the base price, the
 * series and handling adders, glass, grids, frame, shape and hardware. Because some adders take a
 * share of what stands before them, the sequence is part of the price. Special-order models,
 * glass-only units and stock specials leave the full path early or skip parts of it.
 */
#include "pricing/unit_price.h"

#include "pricing/base_price.h"
#include "pricing/book_lookup.h"
#include "pricing/coating_adders.h"
#include "pricing/frame_adders.h"
#include "pricing/glass_adders.h"
#include "pricing/glass_adjustments.h"
#include "pricing/glass_only_price.h"
#include "pricing/grid_adders.h"
#include "pricing/lock_charges.h"
#include "pricing/model_options.h"
#include "pricing/option_codes.h"
#include "pricing/screen_adders.h"
#include "pricing/shape_adders.h"
#include "pricing/stock_special.h"
#include "pricing/tempering_adders.h"
#include "pricing/unit_adders.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde::pricing {
namespace {

/// The order matters: the non-stock surcharge is taken on all that stands before it.
void addGlassAndCoatings(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  addGardenLowe(unit, entry);
  addSoundGlass(unit, entry);
  addColouredSpacer(unit, base);
  addPreserveFilm(unit, entry);
  addNonStockDoorSurcharge(unit, entry);
  addLaminatedGlass(unit, entry);
  addLowe366(unit, entry);
  addNeatCoating(unit, entry);
  addValtisGlass(unit, entry);
  // calc452addon answers its amount instead of adding it, so it is added here.
  unit.run.price += calc452addon(unit);
  addObscureGlass(unit, entry);
  addSpecialtyGlass(unit);
  adjustForGlass(unit, entry);
}

void addGridsAndTempering(WorkingUnit& unit, const BookEntry& entry) {
  const int kind = unit[fwindows];
  // These units have their grids and tempering charged together; the return keeps the ordinary
  // adders from charging them again.
  if (isBayOrBow(kind) || (kind == kCombination && charAt(unit[fmodelno], 2) == '7')) {
    addBayGridsAndTempering(unit, entry);
    return;
  }
  addGrids(unit, entry);
  addInsideLiteTempering(unit, entry);
  addTempering(unit, entry);
}

void addFrameAndScreens(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  addShelfAndBrickmould(unit, entry);
  addFinOrChannel(unit);
  addAccessory(unit, entry, base);
  addFoamFill(unit, entry, base);
  addScreens(unit, entry);
  addStiffener(unit);
}

void addHardware(WorkingUnit& unit, const BookEntry& entry) {
  // Receives the row of the model that the unit came in as, not that of a substituted one.
  lockaddoncharges(unit, entry.model);
  applywinpriceadjustments(unit);
}

}  // namespace

void calcprice(WorkingUnit& unit) {
  PricingRun& run = unit.run;
  const std::optional<BookEntry> found = findInBooks(unit);
  // Without an entry the running price stays as it was.
  if (!found) return;
  const BookEntry& entry = *found;

  if (isSpecialOrderModel(unit[fmodelno])) {
    // Width plus height times the price for the frame colour: 30 by 40 pays 70 times the column,
    // which for WH is "fprWH". No further adders apply, and a missing column throws NoPrice.
    run.price += (unit[fhormfsize] + unit[fvermfsize]) * priceColumn(entry.prices, "fpr" + unit[fcolor]);
    return;
  }

  // Stays at its defaults unless addBasePrice runs, yet addShapeOrBars receives it on each path
  // that gets there.
  BasePrices base;
  if (containsAnyCase(unit[fmodelno], "IGO")) {
    addGlassOnlyBookPrice(unit, entry);
  } else if (entry.model[kxwin::flui_break] || entry.model[kxwin::fwh_break]) {
    // An entry from the package book is not tried for a stock special. When the special price
    // applies, only hardware is still added.
    if (!entry.fromPackageBook && checkforstockspecialpricing(unit)) return addHardware(unit, entry);

    base = addBasePrice(unit, entry);
    addSeriesAdders(unit, entry, base);
    // Also skips the shape, hardware and blinds below.
    if (run.price == 0) return;
    addHandlingAdders(unit, entry);
    addGlassAndCoatings(unit, entry, base);
    addGridsAndTempering(unit, entry);
    addFrameAndScreens(unit, entry, base);
  }
  addShapeOrBars(unit, entry, base);
  addHardware(unit, entry);
  addBlinds(unit);
}

}  // namespace rvde::pricing
