/*
 * Charges a unit for its special shape or for its T-bars, depending on the model's class, and
 * nothing when the book entry has no model of its own. A shape is priced from that model's grid by
 * width, with further charges for some fixed shapes and for ovals. Bars are priced one at a time
 * by length and colour, then multiplied by the count that the model number holds.
 */
#include "pricing/shape_adders.h"

#include "platform/base/format.h"
#include "pricing/book_lookup.h"
#include "pricing/option_codes.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kCurvedShapeRate = 0.15;
constexpr Decimal kOvalNet = 600.00;
constexpr Decimal k6000SeriesBarExtra = 5.00;

constexpr std::string_view kModelsWithBars =
    "1020 1030 1040 1050 2020 2030 2040 2050 3020 3030 3040 3050 3320 3330 3340 3350 3420 3430 3440 3450 "
    "4020 4030 4040 4050 6020 6030 6040 6050 6320 6330 6340 6350";
constexpr std::string_view kShortListOfModelsWithBars =
    "2020 2030 2040 2050 3420 3430 3440 3450 4020 4030 4040 4050";

void addSpecialShape(WorkingUnit& unit, const BookEntry& entry, Decimal basePrice) {
  const BookPlace row = PriceGrid(*entry.book, entry.ownModel).byWidth(unit[fhormfsize]);
  // A model without rows in the book ends here, before the 15% and the oval charge too.
  if (!row) return;
  unit.charge("Special Shape Add On ", (*row)[pricebook::fprwh]);

  if (codeIn(entry.model[kxwin::fssclass], "SSHAPE2,SHAPE3") && unit[foperate] == 0 &&
      !beginsWithOneOf(entry.ownModel, {"33", "63"})) {
    // Taken from the base price passed in, not from the add-on just charged: 240.00 gives 36.00.
    const Decimal amount = roundToCents(basePrice * kCurvedShapeRate);
    unit.charge(
        fmt::format("Non-model 3310 Shape Add On ( {} List x .15 = {} )", basePrice.text(2), amount.text(2)),
        amount);
  }
  // This reads the ordered line, since the unit's working copy may have had its model substituted.
  // OV must stand at the fifth character, as in 3310OV.
  if (charsAt(unit.run.line[fmodelno], 5, 2) == "OV") {
    const OnFactor factor = unit.factor();
    unit.charge(fmt::format("Oval Window Upcharge ( 600.00 / {} )", factor.text()), factor.list(kOvalNet));
  }
}

std::string barColour(const WorkingUnit& unit) {
  const std::string ordered = unit.run.line[fcolor];
  if (isPaintedLineal(ordered)) return vinylUnder(ordered);
  const std::string colour = trim(unit[fcolor]);
  return colour.size() < 2 ? "WH" : colour;
}

Decimal priceOfOneBar(const WorkingUnit& unit) {
  const Table& bars = unit.run.session.reference(rvprtbar::table);
  std::optional<Row> bar =
      bars.findNear(rvprtbar::FLENGTH, unit[unit[forientn] == "O" ? fhormfsize : fvermfsize]);
  // A bar longer than every row in the table takes the last row's price.
  if (!bar) bar = bars.rows(rvprtbar::FLENGTH).last();
  // Mends: with no bar rows, as with no column for the colour, the line would be billed without its bars
  // unnoticed; unpriced, its 0.00 is reported by the check before a save.
  if (!bar) throw NoPrice();

  const Decimal price =
      priceColumn(*bar, "f" + barColour(unit)) + (unit[fline] == "QARN6" ? k6000SeriesBarExtra : 0);
  // The preferred share is taken after the 6000-series extra, so it reduces those 5.00 as well,
  // and the result is rounded to whole units.
  return unit.run.terms.preferredBars ? round(price * DealerTerms::kPreferredShare, 0) : price;
}

void addBars(WorkingUnit& unit, const std::string& model) {
  // Checked before any price is looked up, so a model without bars cannot end in NoPrice.
  if (!codeIn(model, unit.run.terms.shortTbarList ? kShortListOfModelsWithBars : kModelsWithBars)) return;
  // The third digit counts lites, one more than the bars: 2030 has 2 bars and 3350 has 4. The
  // listed models run from 2 to 5 there, so the count is 1 to 4.
  const int bars = digitAt(model, 3) - 1;
  const Decimal each = priceOfOneBar(unit);
  unit.charge(fmt::format("T-Bar Add On ( {} x {} Bars )", each.text(2), bars), each * bars);
}

}  // namespace

void addShapeOrBars(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  if (entry.ownModel.empty()) return;
  if (isSpecialShape(entry.model)) {
    addSpecialShape(unit, entry, base.forShape);
  } else {
    addBars(unit, entry.ownModel);
  }
}

}  // namespace rvde::pricing
