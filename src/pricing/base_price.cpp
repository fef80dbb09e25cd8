#include "pricing/base_price.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/door_6800.h"
#include "pricing/option_codes.h"
#include "pricing/paint_add_on.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

/// Cherry and maple cost this much more than light oak, which the books list.
constexpr Decimal kDarkGrainFactor = 1.15;

/// How a unit's frame colour and decor are priced.
struct Finish {
  /// The colour whose column holds the base price.
  std::string baseColour;

  /// The colour whose column prices an unpainted exterior.
  std::string plainColour;

  /// "LO", "CH", "MA" or nothing.
  std::string woodGrain;
  Paint paint;
};

/// The decor halves that name no finish, each list as written. The interior's ends in two blanks, so that an
/// interior code such as "E " counts as no finish as well.
constexpr std::string_view kNoExteriorFinish = "NO -- NN NE";
constexpr std::string_view kNoInteriorFinish = "NO -- NN NE  ";

// Settles: codes are compared in any letter case, so a lower-case "no" inside is no finish, not a paint.
bool isFinishCode(std::string_view code, std::string_view noFinish) {
  return !isBlank(code) && !occursInAnyCase(code, noFinish);
}

Finish finishByDecor(const WorkingUnit& unit) {
  const std::string colour = unit[fcolor];
  const std::string decor = unit[faccy];
  const std::string vinyl = vinylUnder(colour);
  Finish finish{.baseColour = vinyl.empty() ? colour : vinyl,
                .paint = {.exterior = charsAt(decor, 1, 2), .interior = charsAt(decor, 3, 2)}};

  if (!hasDecor(decor) && codeIn(colour, "WHALADBRBC")) {
    finish.plainColour = colour;
    return finish;
  }
  finish.plainColour = codeIn(colour, "WHALADBR") ? colour : "WH";
  finish.paint.onExterior = isFinishCode(finish.paint.exterior, kNoExteriorFinish);
  if (sameAsOneOf(upper(finish.paint.interior), {"LO", "CH", "MA"})) {
    finish.woodGrain = finish.paint.interior;
  } else {
    finish.paint.onInterior = isFinishCode(finish.paint.interior, kNoInteriorFinish);
  }
  return finish;
}

Finish paintedFinish(const std::string& vinyl, const std::string& exterior, const std::string& interior) {
  return {.baseColour = vinyl, .paint = {exterior, interior, true, true}};
}

/// Writes a note wherever the unit prices as another colour than it has.
Finish chooseFinish(WorkingUnit& unit) {
  const DealerTerms& terms = unit.run.terms;
  if (terms.adobeAsWhite && upper(unit[fcolor]) == "AD") {
    unit.copy.set(fcolor, "WH");
    unit.show(fmt::format("Adobe Color Selected - {} with Adobe will price as White", terms.dealer), 0);
  }

  const std::string colour = unit[fcolor];
  if (colour == "BC" && !terms.preferredCapstock) {
    // "Captstock" is how stored breakdowns spell it, and the plant compares them with ours.
    unit.show("BC Captstock Selected - Will price as White with painted Black on both sides", 0);
    return paintedFinish("WH", colour, colour);
  }
  if (isPaintedLineal(colour)) {
    const std::string vinyl = vinylUnder(colour);
    unit.show(fmt::format("Painted Lineal Selected - Will price as {} with painted {}",
                          vinyl == "AD" ? "Adobe" : "White", colour),
              0);
    return paintedFinish(vinyl, colour, sameAsOneOf(colour, {"BK", "bk", "mv"}) ? colour : "");
  }
  return finishByDecor(unit);
}

void addWoodGrain(WorkingUnit& unit, const std::string& grain, Decimal lightOak) {
  const std::string text = "Wood Grain Add On - " + grain;
  if (upper(grain) == "LO") return unit.charge(text, lightOak);
  unit.charge(fmt::format("{} ({} x 1.15 )", text, trimmedStr(lightOak, 7, 2)), lightOak * kDarkGrainFactor);
}

void addUnpaintedUnit(WorkingUnit& unit, const Row& prices, const Finish& finish) {
  unit.run.price += priceColumn(prices, "fpr" + finish.plainColour);
  if (!finish.woodGrain.empty()) addWoodGrain(unit, finish.woodGrain, prices[pricebook::fprlo]);
}

void addPaintedUnit(WorkingUnit& unit, const Row& prices, const Finish& finish, Decimal base) {
  PricingRun& run = unit.run;
  const Decimal lightOak = prices[pricebook::fprlo];
  if (finish.woodGrain.empty()) {
    run.price += base;
  } else if (lightOak <= 0) {
    run.price += base + priceColumn(prices, "fprpaint");
  } else {
    run.price += upper(finish.woodGrain) == "LO" ? prices[pricebook::fprwh] : base;
    addWoodGrain(unit, finish.woodGrain, lightOak);
  }
  run.paintAddOn += getpaintaddon(unit, finish.paint, base);
}

}  // namespace

BasePrices addBasePrice(WorkingUnit& unit, const BookEntry& entry) {
  PricingRun& run = unit.run;
  const Row& prices = entry.prices;
  const Finish finish = chooseFinish(unit);
  const std::string vinyl = vinylUnder(unit[fcolor]);
  const BasePrices base{
      .colour = priceColumn(prices, "fpr" + finish.baseColour),
      .forShape = priceColumn(prices, "fpr" + (vinyl.empty() ? unit[fcolor] : vinyl)),
      .forSpacer = vinyl == "WH" ? prices[pricebook::fprwh] : prices[pricebook::fprad],
  };

  if (is6800Door(unit[fmodelno])) {
    unit.show("Book List Price " + entry.method, 0);
    run.price += getlistprice6800(unit);
    run.paintAddOn += getpaintaddon6800(unit, finish.paint);
    return base;
  }

  unit.show("Book List Price" + entry.method, base.colour);
  if (finish.paint.onExterior || finish.paint.onInterior) {
    addPaintedUnit(unit, prices, finish, base.colour);
  } else {
    addUnpaintedUnit(unit, prices, finish);
  }
  return base;
}

}  // namespace rvde::pricing
