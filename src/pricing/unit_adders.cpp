/*
 * Charges what belongs to a unit as a whole rather than to its glass, grids or screens. Some
 * amounts are a share of the running price at the moment of the call, others a share of the base
 * price or a fixed sum, so the order of the calls decides what the first kind is taken on. Net
 * fees pass through the on-factor to become list amounts. The bent flat trim differs from the
 * rest: it only writes its row and leaves the adding to the caller.
 */
#include "pricing/unit_adders.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/book_lookup.h"
#include "pricing/coating_adders.h"
#include "pricing/option_codes.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

/// The four-point welder cannot hold a frame with a side shorter than this.
constexpr Decimal kShortestWeldedSide = 11.5;
constexpr Decimal kTwoPointWelderNet = 25.00;
constexpr Decimal kWendmoorRate = 0.15;
constexpr Decimal kLinealHandlingNet = 5.00;
constexpr Decimal kNonStockDoorRate = 0.20;

Decimal rateOf6000Series(std::string_view model) {
  switch (charAt(model, 2)) {
    case '0':
    case '3':
      return 0.08;
    case '1':
      return 0.10;
    case '2':
      return 0.12;
    default:
      return 0;
  }
}

/// On a mulled line the basis includes the units that were priced before this one.
void adjustFor6000Series(WorkingUnit& unit) {
  // The percentage is taken on the running price as it stands: 400.00 at 0.08 adds 32.00. The
  // amount from comn31addon is added afterwards, so the percentage does not include it.
  PricingRun& run = unit.run;
  if (run.line[fline] != "QARN6" || is6800Door(unit[fmodelno])) return;
  const Decimal rate = rateOf6000Series(unit[fmodelno]);
  const Decimal amount = roundToCents(run.price * rate);
  run.charge(fmt::format("6000 Series List Adjustment ( 3000 Series Base Net {} x {} = {} ) ",
                         run.price.text(2), rate.text(2), amount.text(2)),
             amount);
  run.price += comn31addon(unit);
}

void addFieldGlazing(WorkingUnit& unit) {
  const std::string model = unit[fmodelno];
  if (!isDoorModel(model) || beginsWithOneOf(model, {"6832", "6843"}) || !unit.run.header[ffieldinst]) return;

  // A door wider than 191.4999 inches, up to and including 192, is in neither band.
  const Decimal width = unit[fhormfsize];
  // A door 150 inches wide pays 788.00 and one of 200 inches 1260.00. Below 143.50 the amount is
  // zero and no row is written.
  const Decimal amount = between(width, 143.50, 191.4999) ? 788.00 : width > 192 ? 1260.00 : 0.00;
  if (amount == 0) return;
  unit.charge(fmt::format("Add for IGU field glaze/install - ( Door Net Width {} )", trimmedStr(width, 8, 4)),
              amount);
}

void addBowUnits(WorkingUnit& unit, const BookEntry& entry) {
  const Row& line = unit.run.line;
  // The first three units carry no extra charge here, so a bow of five pays for two. A count of
  // three or less, zero included, ends the method at the next test.
  const int extraUnits = line[fnumunits] - 3;
  if (!isBayOrBow(line[fwindows]) || extraUnits <= 0) return;
  const Decimal each = entry.prices[pricebook::fprperbow];
  unit.charge(fmt::format("Book List Add for Bow - ( {} x {} )", trimmedStr(each, 7, 2),
                          trimmedStr(extraUnits, 3, 2)),
              each * extraUnits);
}

}  // namespace

void addSeriesAdders(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  // Comes first so that its percentage is not taken on the welder fee or the Wendmoor charge
  // below.
  adjustFor6000Series(unit);
  // Only the shorter side counts: a frame of 11.25 by 40 pays the fee, provided that its price was
  // found by size and it is not marked standard.
  if (entry.foundBySize && !unit[fstandard] &&
      min(unit[fhormfsize], unit[fvermfsize]) < kShortestWeldedSide) {
    unit.run.chargeNet("2pt Welder fee", kTwoPointWelderNet, unit.factor(), unit[fqty]);
  }
  if (beginsWith(trim(unit[fpackname]), "CR")) {
    // Taken on the base price in the frame's colour, not on the running price, so earlier adders
    // do not raise it: a base of 300.00 adds 45.00.
    unit.charge(fmt::format("Add for Wendmoor Series ( Base List {} x {} )", base.colour.text(3),
                            kWendmoorRate.text(2)),
                roundToCents(base.colour * kWendmoorRate));
  }
}

void addHandlingAdders(WorkingUnit& unit, const BookEntry& entry) {
  if (isDarkFrame(unit[fcolor]) && !unit.run.terms.noLinealHandling) {
    unit.run.chargeNet("BC or Painted Lineal Handling Assessment", kLinealHandlingNet, unit.factor(),
                       unit[fqty]);
  }
  addFieldGlazing(unit);
  addBowUnits(unit, entry);
}

void addNonStockDoorSurcharge(WorkingUnit& unit, const BookEntry& entry) {
  if (!isPricedAsDoor(unit, unit[fmodelno]) || entry.stockDoor) return;
  // These packages pay a fixed amount from the book row in place of the percentage.
  if (codeIn(unit[fpackname], "P1N XV4 SS1")) {
    return unit.charge("Non Standard Window Price Adjustment", entry.prices[pricebook::fprcustom]);
  }
  // Holds everything charged before this call, so a running price of 1000.00 adds 200.00. Moving
  // the call changes the surcharge.
  const Decimal soFar = unit.run.price;
  unit.charge(fmt::format("Non Standard Window Price Adjustment ( {} x .2 )", trimmedStr(soFar, 7, 2)),
              soFar * kNonStockDoorRate);
}

// The rate per piece is net and goes by the line's colour; a colour other than WH or AD has a rate
// of zero. Two pieces in WH come to 90.00 net, which at a factor of 0.5 lists at 180.00.
Decimal combendflattrim(WorkingUnit& unit) {
  const Row& line = unit.run.line;
  const std::string pieces = trim(line[fflattrim]);
  const Decimal rate = line[fcolor] == "WH" ? 45.00 : line[fcolor] == "AD" ? 48.75 : 0.00;
  const OnFactor factor = unit.run.factorInForce();
  const Decimal list = factor.list(roundToCents(rate * val(pieces)));
  unit.show(fmt::format("Bend Flat Trim ( {} x {} / {} )", rate.text(2), pieces, factor.text()), list);
  return list;
}

}  // namespace rvde::pricing
