/*
 * Prices the coatings and film on a unit's glass, as charges and as credits. Some amounts are list
 * prices taken from the book row as they stand; Preserve and Neat start as net amounts and pass
 * through the unit's factor to become list prices. Dealer terms change the net before that
 * conversion, so the order of the steps affects the cents. Low-E 366 and charged Neat are priced
 * either once for the whole unit or by halves for the fixed and vent lites.
 */
#include "pricing/coating_adders.h"

#include "costing/cost_scripts.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kPreserveIncreasePerSquareFoot = 0.03;

/// Takes the film's book price back to what it was before April 2017.
constexpr Decimal kEarlierPreserveShare = 0.7027;
constexpr Decimal kUsualNeatCostPerSquareFoot = 0.25;
constexpr Decimal k366Over180PerSquareFoot = 4.37;
constexpr Decimal k452PerSquareFoot = 3.65;

/// Writes a note where the net is not the book's.
Decimal preserveNet(WorkingUnit& unit, Decimal listed) {
  PricingRun& run = unit.run;
  // A frame of 36 by 60 is 2160 square inches, or 15 square feet, and adds 0.45.
  const Decimal increase = run.terms.noPreserveIncrease
                               ? Decimal()
                               : roundToCents(unit[fhormfsize] * unit[fvermfsize] *
                                              kPreserveIncreasePerSquareFoot / kSquareInchesInFoot);
  // The increase is part of the net but not of the written arithmetic: a listed 10.00 with an
  // increase of 0.40 is noted as 10.00 / 2 = 5.20.
  const auto noted = [&](std::string_view heading, std::string_view arithmetic, Decimal net) {
    run.note(fmt::format("{} ( {} {} = {} )", heading, trimmedStr(listed, 7, 2), arithmetic,
                         trimmedStr(net, 7, 2)));
    return net;
  };

  if (!run.terms.earlierPreservePrice) {
    if (unit[fpreserve]) return listed + increase;
    return noted("No Preserve Reduced Price -", "/ 2", roundToCents((listed + increase) / 2));
  }
  // Left unrounded, because the branch without film halves it first. A listed 10.00 gives 7.027,
  // which becomes 7.03 with the film and 3.51 without, each before the increase.
  const Decimal earlier = listed * kEarlierPreserveShare;
  if (unit[fpreserve]) {
    return noted("Preserve Adjustment - Exempt April 3, 2017 price increase", "x .7027",
                 run.terms.preferredPrice(roundToCents(earlier) + increase));
  }
  // Here the increase is added whole after the halving, and the preferred share is not taken;
  // without the earlier price, the increase is halved too.
  return noted("No Preserve Reduced Price - Exempt April 3, 2017 .10 price increase", "x .7027 / 2",
               roundToCents(earlier / 2) + increase);
}

// The glass type is passed as a field, so that one test serves both lites. A type with 81 anywhere
// in it is not coatable.
bool isCoatable(const WorkingUnit& unit, const TextField& glassType) {
  return !contains(unit[glassType], "81");
}

// Answers zero for a run without sub-units, so callers that need an area must check first.
Decimal glassAreaOfSubUnits(const PricingRun& run) {
  Decimal area;
  for (const Row& panel : run.subUnits) area += glassArea(panel);
  return area;
}

void creditMissingNeat(WorkingUnit& unit) {
  const PricingRun& run = unit.run;
  const std::optional<CostScript> script = run.vendorScript("ADDFORNEAT");
  // Without a script, or with a blank one, there is no credit. A script that merely lacks lcost
  // still gives one, at the usual cost.
  if (!script || isBlank(script->text())) return;

  const bool byPanels = unit[ftbar] && unit[fnumunits] > 0 && !run.subUnits.empty();
  const Decimal area = byPanels ? glassAreaOfSubUnits(run) : glassArea(unit.copy);
  const Decimal cost = script->amount("lcost").value_or(kUsualNeatCostPerSquareFoot);
  // At the usual cost, 10 square feet give 2.50 net, which the factor turns into the list amount
  // that is credited.
  const Decimal net = roundToCents(squareFeet(area) * cost);
  const OnFactor factor = unit.factor();
  // An amount that comes to nothing writes no row.
  if (factor.list(net) == 0) return;
  unit.charge(fmt::format("Low-E {} without Neat - Reduction ( {} Net / {} )", trim(unit[flowe]),
                          trimmedStr(net, 8, 4), factor.text()),
              -factor.list(net));
}

void reduceFromNeat366(WorkingUnit& unit, const BookEntry& entry) {
  // Charged below as the book has it, with no change of sign, so the book's own sign decides
  // whether it lowers the price.
  const Decimal reduction270 = entry.prices[pricebook::fpr270ded];
  if (unit[flowe] == "270N" && reduction270 != 0)
    unit.charge("Low-E 270 with Neat - Reduction", reduction270);
  // These codes are the ones without Neat: 366 is credited, 366N is not, and 270N gets only the
  // book's reduction above.
  if (sameAsOneOf(unit[flowe], {"366", "270", "340", "240", "180"})) creditMissingNeat(unit);
}

void chargeNeat(WorkingUnit& unit, const BookEntry& entry) {
  const Decimal net = unit.run.terms.preferredPrice(entry.prices[pricebook::fprneat]);
  const OnFactor factor = unit.factor();
  const std::string arithmetic = fmt::format("{} Net / {}", net.text(2), factor.text());
  const std::string lowe = trim(unit[flowe]);
  // Codes beginning with NO are kept out because their N would otherwise be read as Neat below.
  const bool sameOnBothLites = !lowe.empty() && !beginsWith(lowe, "NO") && isCoatable(unit, fglassty1) &&
                               isCoatable(unit, fglassty2) && isBlank(unit[flowe1]) && isBlank(unit[flowe2]);

  if (sameOnBothLites) {
    if (containsAnyCase(lowe, "N")) unit.charge(fmt::format("Neat ( {} )", arithmetic), factor.list(net));
    // Leaves even when the code has no N, since neither lite has a code of its own to look at.
    return;
  }
  if (containsAnyCase(unit[flowe1], "N") && isCoatable(unit, fglassty1)) {
    unit.charge(fmt::format("Neat - Fixed Only ( {} / 2 )", arithmetic), factor.list(net) / 2);
  }
  if (containsAnyCase(unit[flowe2], "N") && isCoatable(unit, fglassty2)) {
    unit.charge(fmt::format("Neat - Vent Only ( {} / 2 )", arithmetic), factor.list(net) / 2);
  }
}

}  // namespace

void addGardenLowe(WorkingUnit& unit, const BookEntry& entry) {
  if (containsAnyCase(unit[fline], "GRDN") && containsAnyCase(unit[flowe], "TLE")) {
    unit.charge("Low-E", entry.prices[pricebook::fprlowe]);
  }
}

void addPreserveFilm(WorkingUnit& unit, const BookEntry& entry) {
  // Cleared before the early return, so an order without film keeps no cost from an earlier
  // pricing.
  unit.copy.set(fpresvcost, 0);
  if (unit.run.header[fnopresv] || unit.run.terms.freePreserve) return;

  const Decimal net = preserveNet(unit, entry.prices[pricebook::fprpresv]);
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("Preserve ( {} Net / {} )", trimmedStr(net, 7, 2), factor.text()),
              factor.list(net));
  // A unit without the film is charged as well, but its cost stays at zero.
  if (unit[fpreserve]) unit.copy.set(fpresvcost, net);
}

void addLowe366(WorkingUnit& unit, const BookEntry& entry) {
  const Decimal price = entry.prices[pricebook::fprlowe2];
  if (price == 0 || is6800Door(unit[fmodelno])) return;

  const bool fixedCoatable = isCoatable(unit, fglassty1);
  const bool ventCoatable = isCoatable(unit, fglassty2);
  // A fixed lite that repeats 366 is still covered by the one full price. Returning here keeps it
  // from being charged a further half below.
  if (fixedCoatable && ventCoatable && contains(unit[flowe], "366") &&
      sameAsOneOf(unit[flowe1], {"", "366"}) && isBlank(unit[flowe2])) {
    return unit.charge("Low-E 366", price);
  }
  const auto chargeHalf = [&](std::string_view lite) {
    unit.charge(fmt::format("Low-E 366 - {} Only ( {} / 2", lite, trimmedStr(price, 7, 2)), price / 2);
  };
  if (fixedCoatable && contains(unit[flowe1], "366")) chargeHalf("Fixed");
  if (ventCoatable && contains(unit[flowe2], "366")) chargeHalf("Vent");
}

void addNeatCoating(WorkingUnit& unit, const BookEntry& entry) {
  if (codeIn(unit[fline], "TEVR4 QARN5") || is6800Door(unit[fmodelno])) {
    // The two packages get neither the 270 reduction nor the credit for missing Neat.
    if (!codeIn(unit[fpackname], "P1N XV4")) reduceFromNeat366(unit, entry);
  } else if (codeIn(unit[fline], "QARN1 TEVR2 QARN3 QARN6")) {
    chargeNeat(unit, entry);
  }
}

Decimal comn31addon(WorkingUnit& unit) {
  if (unit[fig_lites] == 3 || !codeIn(unit[flowe], "31N")) return 0;
  const Decimal area = glassArea(unit.copy);
  // Rounded once, after the whole product: 1440 square inches are 10 square feet and give 43.70.
  const Decimal amount = roundToCents(area * k366Over180PerSquareFoot / kSquareInchesInFoot);
  unit.run.show(fmt::format("366 over 180 glass package ( List Addon {} SF x {} = {} ) ",
                            (area / kSquareInchesInFoot).text(2), k366Over180PerSquareFoot, amount.text(2)),
                unit.run.line[fqty], amount);
  return amount;
}

Decimal calc452addon(WorkingUnit& unit) {
  if (!codeIn(unit[flowe], "452N")) return 0;
  // A T-bar line is measured by the glass of its sub-units, added together, instead of by the
  // unit's own.
  const Decimal area = unit.run.isTbarLine() ? glassAreaOfSubUnits(unit.run) : glassArea(unit.copy);
  const Decimal amount = roundToCents(area * k452PerSquareFoot / kSquareInchesInFoot);
  unit.show(
      fmt::format("LowE 452 Add On ( {}SF x {} )", (area / kSquareInchesInFoot).text(2), k452PerSquareFoot),
      amount);
  return amount;
}

}  // namespace rvde::pricing
