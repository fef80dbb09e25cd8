/*
 * Closes the price of a line with the charges that do not depend on how it was priced, and lifts
 * it to a minimum net. The order of the steps decides the total. A promotion takes its percentage
 * from a price that already holds the hardware, the awnings and the increases, and the minimum is
 * tested on what remains. Paint comes last, so it is neither reduced by the promotion nor counted
 * toward the minimum.
 */
#include "pricing/line_adders.h"

#include "platform/base/format.h"
#include "pricing/dated_increases.h"
#include "pricing/option_codes.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kCoastalWindowNet = 10.00;
constexpr Decimal kCoastalDoorNet = 34.00;
constexpr Decimal kShortAwningNet = 20.00;
constexpr Decimal kLowestPlainAwning = 16;
constexpr Decimal kDoorPanelList = 20.00;
constexpr Decimal kDoorPanelNet = 50.00;
constexpr Decimal kAstragalNet = 75.00;
constexpr Decimal kFourPanelDoorList = 1300;
constexpr Decimal kMinimumNet = 35.00;

int ventsOf(const Row& unit) {
  // Positions count from 1, so model 3842 gives 2 here.
  return digitAt(unit[fmodelno], 4);
}

bool isReinforcedMull(const Row& line) {
  return beginsWith(line[fmodelno], "RMULL");
}

void chargeTimes(PricingRun& run, int count, std::string_view label, Decimal net) {
  // Each vent gets a charge of its own: two vents make two charges of 10.00 net, not one of 20.00.
  // A count of 0 charges nothing.
  for (int done = 0; done < count; ++done) run.chargeNet(label, net, run.seriesFactor(), run.line[fqty]);
}

void addCoastalHardware(PricingRun& run) {
  const Row& line = run.line;
  if (!line[fcoastal]) return;
  const std::string_view label = "Coastal Hardware";
  if (isReinforcedMull(line)) {
    // A reinforced mull goes by the models of its units, and each unit pays the window rate for
    // its vents.
    for (const Row& unit : run.subUnits) chargeTimes(run, ventsOf(unit), label, kCoastalWindowNet);
  } else if (isCrankModel(line[fmodelno])) {
    chargeTimes(run, ventsOf(line), label, kCoastalWindowNet);
  } else if (isDoorModel(line[fmodelno])) {
    chargeTimes(run, ventsOf(line), label, kCoastalDoorNet);
  }
}

void addShortAwnings(PricingRun& run) {
  const Row& line = run.line;
  // A 5 in second place lets a model through. A reinforced mull has no such digit, so it is let
  // through to have its units looked at.
  if (charAt(line[fmodelno], 2) != '5' && !isReinforcedMull(line)) return;
  const auto chargeIfShort = [&](const Row& unit) {
    // A height of exactly 16 inches is not short.
    if (unit[fvermfsize] >= kLowestPlainAwning) return;
    chargeTimes(run, ventsOf(unit), "Awning surcharge, less than 16inches", kShortAwningNet);
  };
  // A single awning is judged by its own height. Mulled and T-bar lines are judged unit by unit,
  // and only units whose model begins with 3511 can pay.
  if (!isReinforcedMull(line) && !run.isTbarLine()) return chargeIfShort(line);
  for (const Row& unit : run.subUnits) {
    if (beginsWith(unit[fmodelno], "3511")) chargeIfShort(unit);
  }
}

/// These go by the model as it was ordered, whatever it was priced as.
void addDatedIncreases(PricingRun& run) {
  const std::string model = run.line[fmodelno];
  const int panels = digitAt(model, 3);
  const OnFactor factor = run.seriesFactor();
  const int quantity = run.line[fqty];

  if (const Decimal net = priceincreasemay172021(model); net > 0) {
    run.chargeNet("May 17 2021 Price Increase", net, factor, quantity, 4);
  }
  // The tests below overlap on purpose of their prefixes, and their charges add up. Model 3842 has
  // 4 panels and pays 80.00 list, 200.00 net, 75.00 net and 1300.00 list; 5842 pays only the two
  // net charges, and 4842 only the 1300.00. List amounts go in as they are, while net ones pass
  // through the series factor.
  if (beginsWith(model, "38")) {
    const Decimal amount = kDoorPanelList * panels;
    run.charge(fmt::format("Patio Door Per Panel List Upcharge (Effective July 6 2021) ( $20 x {} = {} )",
                           charAt(model, 3), amount.text(2)),
               amount);
  }
  if (beginsWithOneOf(model, {"38", "58"})) {
    run.chargeNet("Oct 4 2021 Patio Door Net Increase - $50 per panel", kDoorPanelNet * panels, factor,
                  quantity);
  }
  if (beginsWithOneOf(model, {"3842", "5842", "6842"})) {
    run.chargeNet("Oct 4 2021 Patio Door Net Increase - $75 for Astragal", kAstragalNet, factor, quantity);
  }
  if (beginsWithOneOf(model, {"3842", "4842"})) {
    run.charge("Nov 15 2021 3842 Patio Door List Increase - " + kFourPanelDoorList.text(2),
               kFourPanelDoorList);
  }
}

/// A line keeps its promotion's name in `ftbarord`, and its percent in `ftbarlen`.
void deductPromotion(PricingRun& run) {
  // The name decides whether the percent is used. At 10 percent, a price of 500.00 loses 50.00,
  // without a row.
  if (!isBlank(run.line[ftbarord])) run.price -= roundToCents(run.price * run.line[ftbarlen] / 100);
}

}  // namespace

void addLineAdders(PricingRun& run) {
  // Accessories and specialty glass bought from its supplier add nothing here, nor does a change of a
  // lite's glass type ask for a cost of its own: the adders begin with the coastal hardware.
  addCoastalHardware(run);
  addShortAwnings(run);
  addDatedIncreases(run);
  deductPromotion(run);
  if (isWindowFamily(run.line[fline])) raiseToMinimumNet(run, kMinimumNet, run.statedFactor());
  if (run.paintAddOn > 0) run.price += run.paintAddOn;
}

void raiseToMinimumNet(PricingRun& run, Decimal minimum, OnFactor factor) {
  const Decimal net = factor.net(run.price);
  if (net <= 0 || net >= minimum) return;
  const Decimal shortfall = minimum - net;
  // The shortfall is net, so it is divided by the factor to become list. A price of 100.00 at a
  // factor of 0.30 nets 30.00; the missing 5.00 raises the list by 16.67.
  const Decimal raise = factor.list(shortfall);
  run.charge(fmt::format("List Adjustment ( Net will be < ${0} minimum) ( ${0} - {1} = {2} / {3} = {4} ) ",
                         minimum, net.text(2), shortfall.text(2), factor.value().text(2), raise.text(2)),
             raise);
}

}  // namespace rvde::pricing
