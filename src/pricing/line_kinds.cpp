/*
 * Sends a line down the route that fits its kind and closes it with the common adders. Glass alone
 * is priced from its cost, a mulled line as the sum of its units plus the mulls between them, and
 * the rest as one whole unit, with panel options added for a T-bar line. Units are priced on
 * working copies, while all amounts gather in the one run. Results that must last are posted to
 * the stored rows.
 */
#include "pricing/line_kinds.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/glass_only_price.h"
#include "pricing/line_adders.h"
#include "pricing/model_options.h"
#include "pricing/option_codes.h"
#include "pricing/substitutions.h"
#include "pricing/triple_glaze.h"
#include "pricing/unit_adders.h"
#include "pricing/unit_price.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "session/one_time_alerts.h"

namespace rvde::pricing {
namespace {

// The widths above which a heavy or a dark unit needs a steel support under its sill.
constexpr Decimal kWidestUnsupportedUnit = 36;
constexpr Decimal kWidestUnsupportedMull = 39;
constexpr Decimal kSupportNetPerFoot = 1.00;

constexpr Decimal kLongestShortMull = 50;
constexpr Decimal kLongMullFactor = 1.66667;
constexpr Decimal kMullIncreaseNet = 10.00;
constexpr Decimal kFlushFinMullNet = 15.00;

/// `bottom` is the row that stands on the sill: the line, or the last unit of an over-and-under line.
void addLSupport(PricingRun& run, const Row& bottom, Decimal widestUnsupported) {
  const Row& line = run.line;
  // Accounts with the preferred term pay for the support on QARN6 alone.
  const bool charged = run.terms.preferredLSupport ? line[fline] == "QARN6"
                                                   : sameAsOneOf(line[fline], {"QARN1", "QARN3", "QARN6"});
  const bool painted = isPainted(line, "NONONNNNNONE----    ");
  // One reason is enough: three lites, a dark frame or paint. A width equal to the limit still
  // needs no support.
  const bool sags = bottom[fig_lites] == 3 || isDarkFrame(line[fcolor]) || painted;
  if (!charged || !sags || bottom[fhormfsize] <= widestUnsupported) return;

  // The width is turned into feet and rounded to cents: 42 inches give 3.50 feet, so 3.50 net.
  const Decimal net = roundToCents(bottom[fhormfsize] / 12) * kSupportNetPerFoot;
  run.chargeNet("L-Support $1/FT", net, run.seriesFactor(), line[fqty], 4);
}

void supportWholeLine(PricingRun& run, Decimal widestUnsupported) {
  // Side-by-side units all stand on the sill, so the line's full width counts. An over-and-under
  // line is left to `supportBottomUnit`, since only its last unit rests there.
  if (run.line[fnumunits] <= 0 || run.line[forient] == "S") addLSupport(run, run.line, widestUnsupported);
}

void supportBottomUnit(PricingRun& run, const Row& unit) {
  if (run.line[forient] == "O" && unit[funitno] == run.line[fnumunits]) {
    addLSupport(run, unit, kWidestUnsupportedUnit);
  }
}

void substitute(WorkingUnit& unit) {
  checkforloweglazingsubstitution(unit);
  checkformodelsubstitution(unit);
}

/// Coating, gas, film, package and discount are chosen for the line as a whole.
void takeLineOptions(WorkingUnit& unit) {
  // The line's choices go onto the copy, so the stored unit keeps its own values.
  for (const FieldName field :
       std::initializer_list<FieldName>{flowe, fargon, fkargon, fpreserve, fppackage}) {
    unit.copy.copyField(field, unit.run.line);
  }
  unit.copy.set(fdiscount, unit.run.statedDiscount());
}

void priceMulledUnit(PricingRun& run, const Row& stored) {
  WorkingUnit unit(run, stored);
  priceAs3000Series(unit);
  // Substitution comes before the line's options are taken, so it looks at the unit's own coating,
  // while `calcprice` works with the line's.
  substitute(unit);
  takeLineOptions(unit);
  run.note(fmt::format("UNIT #{}  {}  {} x {}", stored[funitno], trim(stored[fmodelno]),
                       stored[fhormfsize].text(4), stored[fvermfsize].text(4)));

  if (!isBlank(unit[fmodelno])) {
    calcprice(unit);
    // The stored model is passed because substitution may have changed the one on the copy.
    tripleglazeadder(unit, stored[fmodelno]);
    supportBottomUnit(run, stored);
    run.post(stored, fpow1flg, run.doorScreenFlag);
    run.post(stored, fpresvcost, unit[fpresvcost]);
  }
  run.note("   ");
}

void addMullCharges(PricingRun& run) {
  const Row& line = run.line;
  const std::optional<Row> model = run.findModel(line[fmodelno]);
  // The mulls are charged only when the units came to a price, so this must follow their pricing.
  if (run.price <= 0 || !model) return;

  // Three units are joined by two mulls.
  const int mulls = line[fnumunits] - 1;
  const OnFactor factor = run.statedFactor();
  // In an over-and-under line the joint runs across, so its length is the width; otherwise it is
  // the height.
  const Decimal length = line[line[forient] == "O" ? fhormfsize : fvermfsize];
  const Decimal sizeFactor = length > kLongestShortMull ? kLongMullFactor : 1;
  // A reinforced mull costs double. With a model amount of 12.00, a length of 60 and two mulls,
  // 24.00 x 1.66667 x 2 comes to about 80.00 net. A length of exactly 50 is still charged at
  // factor 1.
  const Decimal each = (*model)[kxwin::fmull_pamt] * (beginsWith(line[fmodelno], "RMULL") ? 2 : 1);
  run.charge(fmt::format("Mull Charge ( {} x {} x {} / {} )", each.text(2), sizeFactor.text(5), mulls,
                         factor.value().text(2)),
             factor.list(each * sizeFactor * mulls));

  const auto chargeEachMull = [&](std::string_view label, Decimal net) {
    run.charge(fmt::format("{} ( {} x {} / {} )", label, net.text(2), mulls, factor.text()),
               factor.list(net * mulls));
  };
  chargeEachMull("Mull Increase Apr 18 2022 - $10 net per mull", kMullIncreaseNet);
  if (isFlushFin(line[fsflange])) chargeEachMull("Flush Fin Mull Charge", kFlushFinMullNet);
}

void takeStandardFlagOfLastUnit(PricingRun& run) {
  // A line without units leaves the run's flag as it was.
  if (!run.subUnits.empty()) run.lastUnitStandard = run.subUnits.back()[fstandard];
}

void priceMulledLine(PricingRun& run) {
  takeStandardFlagOfLastUnit(run);
  supportWholeLine(run, kWidestUnsupportedMull);
  for (const Row& stored : run.subUnits) priceMulledUnit(run, stored);
  addMullCharges(run);
}

void addPanelOptions(PricingRun& run) {
  takeStandardFlagOfLastUnit(run);
  for (const Row& stored : run.subUnits) {
    WorkingUnit panel(run, stored);
    takeLineOptions(panel);
    // The panels do not go through `calcprice`, because the line has been priced as a whole. They
    // add only their adjustments, third pane and support.
    applywinpriceadjustments(panel);
    tripleglazeadder(panel, run.line[fmodelno]);
    supportBottomUnit(run, stored);
  }
}

bool hasBentFlatTrim(const PricingRun& run) {
  if (val(run.line[fflattrim]) <= 0) return false;
  const std::optional<Row> model = run.findModel(run.line[fmodelno]);
  return model && codeIn((*model)[kxwin::fssclass], "SHAPE2,SHAPE3");
}

/// The price is withheld only when the notice is shown. Any later pricing keeps the computed one.
void referBowToPlant(PricingRun& run) {
  const Row& line = run.line;
  if (!isBayOrBow(line[fwindows]) || line[fnumunits] < 3 || run.modelMissing) return;
  if (!hasDecor(line[faccy]) && !codeIn(line[fpackname], "P1N XV4 SS1 R4")) return;
  if (run.alertOnce(run.order.alerts().gbaybownopricing, "Bow Window Pricing",
                    "Please contact the Quellmont Window Company for\r"
                    "pricing information on Bow Window windows with\r"
                    "the U-Brace, Solar Package, R4 or Decor Options.\r")) {
    // Settles: the notice's own edge case prices the whole line at 0.00, its paint and surcharges too, where
    // the common tail of the price would add the paint again.
    throw NoPrice();
  }
}

void priceWholeUnit(PricingRun& run) {
  WorkingUnit unit(run, run.line);
  // These doors skip substitution, the third pane and the sill support, but still get the common
  // adders from `priceByKind`.
  if (is6800Door(unit[fmodelno])) return calcprice(unit);

  priceAs3000Series(unit);
  // The trim is priced before substitution, so it goes by the model as it stood until then.
  if (hasBentFlatTrim(run)) run.price += combendflattrim(unit);
  substitute(unit);
  unit.copy.set(fdiscount, run.statedDiscount());
  calcprice(unit);
  // In a T-bar line each panel adds its own third pane in `addPanelOptions`; adding it here too
  // would charge it twice.
  if (!run.isTbarLine()) tripleglazeadder(unit, run.line[fmodelno]);
  supportWholeLine(run, kWidestUnsupportedUnit);
  run.post(run.line, fpresvcost, unit[fpresvcost]);

  if (run.isTbarLine()) addPanelOptions(run);
  // When the notice is shown, the exception passes through `priceByKind` and the common adders do
  // not run.
  referBowToPlant(run);
}

}  // namespace

void priceByKind(PricingRun& run) {
  const bool glassOnly = run.line[forientn] == "G";
  const int kind = run.line[fwindows];
  if (glassOnly && kind == kSingleWindow) {
    // This test comes first, as glass alone needs both the "G" and a single window.
    priceGlassOnlyLine(run);
  } else if (kind == kCombination && !run.line[ftbar]) {
    // A combination with a T-bar is not mulled and goes on to the whole-unit route.
    priceMulledLine(run);
  } else if (!glassOnly) {
    priceWholeUnit(run);
  } else {
    // Any other glass-only line leaves without a price from here and without the adders.
    return;
  }
  addLineAdders(run);
}

}  // namespace rvde::pricing
