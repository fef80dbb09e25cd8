/*
 * Prices screens, add-on mulls and trim lines from fixed rates or a cost script instead of a price
 * book. Screens get a net price that is returned and not stored, while mulls and trim turn their
 * net into a list price through storeListOf(), which posts it to the line.
 */
#include "pricing/accessory_prices.h"

#include "pricing/option_codes.h"

namespace rvde::pricing {
namespace {

/// Net, for a united inch.
constexpr struct {
  // Matched as the beginning of the screen type, and the first match counts, so a longer code must
  // stand before a shorter one that begins it.
  std::string_view type;
  Decimal regularMesh;
  Decimal ultraViewMesh;
  Decimal multiplier;
} kScreenRates[] = {
    {"SH", 0.07, 0.15, 1.5},         {"SL", 0.07, 0.15, 1.5},        {"DH", 0.15, 0.23, 1.5},
    {"CSMT", 0.15, 0.23, 1.5},       {"AWN", 0.15, 0.23, 1.5},       {"PD1580", 0.69451, 0.77451, 2.5},
    {"PD1350", 0.5748, 0.6548, 2.5}, {"PD900", 0.5748, 0.6548, 2.5}, {"PD600", 0.38563, 0.46563, 2.5},
};

constexpr Decimal kPullRailPerInch = 0.35;
constexpr Decimal kUpgradedRollers = 10.00;
constexpr Decimal kLongestShortMull = 50.00;

// 35.25 becomes 36, and 36 stays 36.
Decimal upToEvenInch(Decimal inches) {
  return ceiling(inches / 2) * 2;
}

Decimal screenRate(std::string_view type, std::string_view mesh) {
  for (const auto& rate : kScreenRates) {
    if (!beginsWith(type, rate.type)) continue;
    if (beginsWith(mesh, "REG MESH")) return rate.regularMesh * rate.multiplier;
    if (beginsWith(mesh, "UV2 MESH")) return rate.ultraViewMesh * rate.multiplier;
  }
  return 0;
}

Decimal storeListOf(PricingRun& run, Decimal net) {
  const Decimal list = run.factorInForce().exactList(net);
  run.post(run.line, fretail, roundToCents(list));
  return list;
}

}  // namespace

// A DH screen of 35.25 by 60 in REG MESH counts 36 + 60 = 96 united inches at 0.15 x 1.5, which
// makes 21.60. A pull rail is charged on the unrounded width, 35.25 x 0.35 = 12.34, for 33.94.
Decimal compscreenprice(const Row& accessory) {
  const std::string type = trim(accessory[fscreentyp]);
  const std::string mesh = upper(trim(accessory[fmeshtype]));
  const Decimal unitedInches = upToEvenInch(accessory[fhorscrn]) + upToEvenInch(accessory[fverscrn]);

  Decimal price = roundToCents(unitedInches * screenRate(type, mesh));
  if (!beginsWithOneOf(type, {"AWN", "CSMT", "PD"}) &&
      sameAsOneOf(mesh, {"REG MESH - WITH PULL RAIL", "UV2 MESH - WITH PULL RAIL"})) {
    price += roundToCents(accessory[codeIn(type, "SH,DH") ? fhorscrn : fverscrn] * kPullRailPerInch);
  }
  if (accessory[fuscrnroll]) price += kUpgradedRollers;
  return price;
}

Decimal priceAddOnMull(PricingRun& run) {
  const bool preferred = run.terms.preferred;
  if (run.line[fspcsize] <= kLongestShortMull) return storeListOf(run, preferred ? 18.50 : 19.00);
  return storeListOf(run, preferred ? 31.00 : 32.00);
}

Decimal priceTrimLine(PricingRun& run) {
  const Row& line = run.line;
  const std::optional<CostScript> script = run.makerScript(line[fmodelno]);
  if (!script) return 0;

  // A script that yields no amount counts as a net of 0, and that is still posted.
  const Decimal net =
      script->amount("laccycost", {{"laccyqty", line[fqty]}, {"lcolor", line[fcolor]}}).value_or(0);
  run.show(line.padded(fmodelno), line[fqty], run.seriesFactor().list(net));
  return storeListOf(run, net);
}

}  // namespace rvde::pricing
