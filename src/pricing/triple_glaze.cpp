/*
 * Adds the extra list price of three-lite glass, by the square foot, to the running price.
 * tripleglazeadder takes the lite count and the coating from the line, and the glass areas and
 * overrides from the unit's stored row, so substitutions in the working copy do not reach this
 * charge. rateOf picks the rate and chargeLites turns it into one charge per lite.
 */
#include "pricing/triple_glaze.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"

namespace rvde::pricing {
namespace {

// List prices of a square foot. A low-E code names the coatings of the three panes from the outside in.
constexpr struct {
  std::string_view codes;
  Decimal rate;
} kRatesOf6000Series[] = {
    {"2C1, 2C1N, 2C2, 2C2N", 14.31}, {"DCC, DC1, DC2", 15.85}, {"3C1, 3C1N, 3C2, 3C2N, BC1, 2CP", 15.85},
    {"2CC, 1CC, 1CP", 11.61},        {"3CC", 14.85},
};
constexpr Decimal kLaminatedInnerPaneRate = 86.27;
constexpr Decimal kLaminatedGlassRate = 44.40;
constexpr Decimal kUsualRate = 13.86;
constexpr Decimal kSoundGlassRate = 24.50;
constexpr Decimal kHeavyDutyHardwareNet = 10.00;

// A "6" model whose coating is not in the table falls through to the later tests, so 2CL on such a
// model still gets 86.27. What no test catches pays 13.86.
Decimal rateOf(const Row& unit, std::string_view model, std::string_view lowe) {
  if (beginsWith(model, "6")) {
    for (const auto& [codes, rate] : kRatesOf6000Series) {
      if (codeIn(lowe, codes)) return rate;
    }
  }
  if (codeIn(lowe, "2CL") && beginsWithOneOf(model, {"6", "34", "35", "46", "47"}))
    return kLaminatedInnerPaneRate;
  if (codeIn(lowe, "32C, 32CN") && sameAsOneOf(unit[fglassty1], {"LM", "L9"}) && unit[fglovride2] != "3S") {
    return kLaminatedGlassRate;
  }
  return kUsualRate;
}

// Rounds to cents only after multiplying: 10 square feet at 13.86 charge 138.60.
void chargeLites(PricingRun& run, const Row& unit, std::string_view label, Decimal rate) {
  const auto chargeLite = [&](std::string_view lite, Decimal area) {
    run.charge(
        fmt::format("{} Add On - {} ( {} SF X {} List )", label, lite, trimmedStr(area, 8, 2), rate.text(4)),
        roundToCents(rate * area));
  };
  chargeLite("Fixed", squareFeet(unit[fglsqinch1]));
  if (unit[fglass] > 1) chargeLite("Vent", squareFeet(unit[fglsqinch2]));
}

}  // namespace

void tripleglazeadder(WorkingUnit& unit, std::string_view model) {
  PricingRun& run = unit.run;
  if (run.line[fig_lites] != 3) return;

  chargeLites(run, unit.stored, "Triple Glaze", rateOf(unit.stored, model, run.line[flowe]));
  // Comes on top of the triple-glaze charge, over the same areas.
  if (unit.stored[fglovride1] == "3S")
    chargeLites(run, unit.stored, "Triple Glaze Sound Glass", kSoundGlassRate);
  if (beginsWithOneOf(model, {"3411", "3511"})) {
    // The hardware price is net, so it is divided by the on-factor to give a list amount: 10.00 at
    // a factor of 0.5 lists at 20.00.
    const OnFactor factor = unit.factor();
    run.charge(fmt::format("Heavy Duty Casement/Awning Hardware ( $10.00 Net / {} )", factor.text()),
               factor.list(kHeavyDutyHardwareNet));
  }
}

}  // namespace rvde::pricing
