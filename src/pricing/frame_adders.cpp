/*
 * Prices the options of a unit's frame, from the glass shelf to the stiffener. Each entry point
 * reads the unit's fields to decide what applies, then takes its price from the book entry, from
 * the constants here or from the maker's script. Foam is the option that can also lower the price.
 * The accessory script is told the running price, so its answer can depend on which adders have
 * run before it.
 */
#include "pricing/frame_adders.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kFlushFinNetPerFoot = 1.16;
constexpr Decimal k6000SeriesFlushFinNetPerFoot = 1.45;
constexpr Decimal kJChannelNetPerFoot = 0.83;
constexpr Decimal kShareWithoutFoam = 0.9316;
constexpr Decimal kStiffenerPerFoot = 4.5;

void chargeFoam(WorkingUnit& unit, const Row& prices, std::string_view label, Decimal multiplier) {
  // `fprfoam` is a percentage of the white list price, whatever colour is ordered. At 7 percent,
  // with a multiplier of 1.5 and a white price of 410, the rate is 0.105 and the charge 43.05,
  // rounded to 43.
  const Decimal white = prices[pricebook::fprwh];
  const Decimal rate = prices[pricebook::fprfoam] * multiplier / 100;
  const Decimal amount = round(white * round(rate, 4), 0);
  if (amount <= 0) return;
  unit.charge(fmt::format("Foam Fill {} ( White Book List Price: {} x {} = {} (Rounded) )", label,
                          white.text(2), trimmedStr(rate, 4, 3), amount.text(2)),
              amount);
}

/// The 4000 series lists with a filled frame.
void addFoam(WorkingUnit& unit, const Row& prices) {
  // T covers frame and sash at one and a half times the rate. A 4000 series unit pays half the
  // rate for the sash alone, and M adds nothing to it.
  const bool frameIncluded = beginsWith(unit[fmodelno], "4");
  if (unit[ffoam] == "M" && !frameIncluded) chargeFoam(unit, prices, "Frame/Header", 1);
  if (unit[ffoam] == "T" && frameIncluded) chargeFoam(unit, prices, "Sash upgrade", 0.5);
  if (unit[ffoam] == "T" && !frameIncluded) chargeFoam(unit, prices, "Frame/Header and Sash", 1.5);
}

bool listsWithoutFoam(std::string_view productLine) {
  return sameAsOneOf(productLine, {"QARN1", "QARN3", "TEVR2", "QARN6"});
}

bool earnsNoFoamReduction(const WorkingUnit& unit, const BookEntry& entry) {
  const PricingRun& run = unit.run;
  // These terms grant the reduction to a filled unit too, so they are tested before the foam code
  // is looked at.
  if (run.terms.noFoamCharge) return true;

  const std::string model = unit[fmodelno];
  const bool unfilled = !sameAsOneOf(unit[ffoam], {"M", "T"});
  // This test goes by the line before substitution, the last one below by the line that the unit
  // has now.
  if (listsWithoutFoam(run.lineBeforeSubstitution) && !is6800Door(model) && unfilled) return true;
  if (!beginsWithOneOf(model, {"4", "C"})) return false;
  // The mark in the salesman field also earns the reduction whether or not the frame is filled,
  // but for these models only.
  if (containsAnyCase(run.header[fsalesman], "NOFOAM")) return true;

  const bool optionalFoam = beginsWithOneOf(model, {"44", "45", "46", "47", "48"}) && !entry.fromPackageBook;
  return unfilled && (optionalFoam || listsWithoutFoam(unit[fline]));
}

/// What the accessory script may read of the pricing so far, beside the unit's own fields.
NamedValues pricingValues(const WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  const PricingRun& run = unit.run;
  // The script finds the values by these names, so they must match its own. `lcompretail` is the
  // running price at the moment of the call.
  return {{"lcompretail", run.price},         {"lusepseudodiscount", run.pseudoDiscount},
          {"lquietmode", run.options.quiet},  {"lsuperspecialpackage", entry.fromPackageBook},
          {"lssmodel", entry.ownModel},       {"lbasenon3310specshapeprice", base.forShape},
          {"lpaintaddon", unit.paintAddOn()}, {"gbaseline", run.lineBeforeSubstitution}};
}

}  // namespace

void addShelfAndBrickmould(WorkingUnit& unit, const BookEntry& entry) {
  if (unit[fshelf]) unit.chargeOption("Glass Shelf", "fshelf", entry.prices[pricebook::fprgshelf]);
  if (unit[fbrickmold]) unit.chargeOption("Brickmold", "fbrickmold", entry.prices[pricebook::fprbmold]);
}

void addFinOrChannel(WorkingUnit& unit) {
  // The perimeter in whole feet: a 36 x 60 frame is 192 inches or 16 feet, and its flush fin is 16
  // x 1.16 = 18.56 net.
  const Decimal feet = round((unit[fhormfsize] + unit[fvermfsize]) * 2 / 12, 0);
  const OnFactor factor = unit.factor();
  const auto addByTheFoot = [&](std::string_view label, Decimal rate, int decimalsAdded) {
    const Decimal net = feet * rate;
    unit.show(fmt::format("{} ( {} x {} LF Main Frame = {} Net / {} )", label, rate.text(2), feet,
                          net.text(2), factor.text()),
              factor.list(net, 4));
    // The row above shows four decimals in either case; `decimalsAdded` settles only how finely
    // the running price takes the amount.
    unit.run.price += factor.list(net, decimalsAdded);
  };

  // The fin comes first, so a unit with both fields set pays for no channel.
  if (isFlushFin(unit[fsflange])) {
    const bool wideFin = beginsWith(unit.run.line[fmodelno], "6");
    addByTheFoot("Flush Fin", wideFin ? k6000SeriesFlushFinNetPerFoot : kFlushFinNetPerFoot, 4);
  } else if (unit[fjchannel]) {
    addByTheFoot("J-Channel", kJChannelNetPerFoot, 2);
  }
}

void addAccessory(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  const std::string accessory = trim(restFrom(unit[faccy], 5));
  if (accessory.empty() || beginsWith(accessory, "NONE")) return;
  const std::optional<CostScript> script = unit.run.makerScript("ACCESSORIES");
  // Without a script, or without an amount from it, the list price is 0 and nothing is charged.
  const Decimal list =
      script ? script->amount("laccylist", pricingValues(unit, entry, base), &unit.copy).value_or(0) : 0;
  if (list != 0) unit.charge("Accessory " + trim(unit[faccy]), list);
}

void addFoamFill(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base) {
  PricingRun& run = unit.run;
  // Returning here skips the reduction as well as the charge, so free foam is never credited as
  // missing.
  if (run.terms.freeFoamWithR4 && beginsWith(trim(unit[fpackname]), "R4")) {
    return run.note("Free Foam Fill - Foam Included with no add on price.");
  }
  if (!entry.fromPackageBook && !run.terms.noFoamCharge) addFoam(unit, entry.prices);
  if (earnsNoFoamReduction(unit, entry)) {
    // The amount is negative: a colour price of 500 becomes 465.80, rounded to 466, and the charge
    // is -34.
    unit.charge("No Foam Fill Price Reduction", round(base.colour * kShareWithoutFoam, 0) - base.colour);
  }
}

void addStiffener(WorkingUnit& unit) {
  if (unit[fmfstiff] != "G") return;
  Decimal interlock;
  // The model decides which sash dimension is the interlock. For other models it stays 0 and
  // nothing is charged; 48 inches cost 18.00.
  if (beginsWithOneOf(unit[fmodelno], {"31", "61"})) interlock = unit[fversash1];
  if (beginsWithOneOf(unit[fmodelno], {"32", "62"})) interlock = unit[fhorsash1];
  if (interlock <= 0) return;
  // Multiplied before it is divided, so that a length such as 1 inch gives exactly 0.375 and not 0.3749...
  unit.charge("Fiberglass Stiffener @ $4.50list/foot of Interlock ", interlock * kStiffenerPerFoot / 12);
}

}  // namespace rvde::pricing
