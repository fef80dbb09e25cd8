/*
 * Prices insulated glass sold without a frame, by either of two independent routes. One turns the
 * maker's cost of the glass into a list price and then lays credits, increases and fees on the run
 * one after another, so each step sees the price left by those before it. The other adds columns
 * of a book row to a unit, chosen by tempering, coating and grid letter. The account's terms on
 * the run change both routes: a surcharge on the first, cheaper columns or a reduced share on the
 * second.
 */
#include "pricing/glass_only_price.h"

#include "costing/part_cost.h"
#include "platform/base/format.h"
#include "pricing/book_lookup.h"
#include "pricing/option_codes.h"
#include "pricing/triple_glaze.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

// The factor is 4.5, so glass that costs 40.00 lists at 180.00.
constexpr Decimal kCostToList = 3 * 1.5;
constexpr Decimal kDrawingNet = 20.00;
constexpr Decimal kListIncreaseRate = 0.18;
constexpr Decimal kAccountSurcharge = 2.00;
constexpr Decimal kReducedTemperingShare = 0.75;

/// The third pane is an adder, so the vendor's cost is that of a dual unit.
Row asDualGlazed(const Row& line) {
  // The change is made on a copy, because the line must keep its three lites for the pricing steps
  // that follow. A line with another number of lites goes through as it is.
  if (line[fig_lites] != 3) return line;
  Row dual = line.copy();
  dual.set(flowe, dualGlazedLowe(line[flowe]));
  dual.set(fig_lites, 2);
  dual.set(fglstr1, "");
  dual.set(fglstr2, "");
  return dual;
}

void creditMissingPreserve(PricingRun& run, Decimal area) {
  const std::optional<CostScript> script = run.vendorScript("ADDPRESERVE");
  const Decimal cost = script ? script->amount("lcost").value_or(0) : 0;
  // A script that is absent, gives no amount or gives nothing above 0 means no credit.
  if (cost <= 0) return;
  // Half the cost is rounded to cents before the area multiplies it, and the product is rounded
  // again. A cost of 0.50 over 12 square feet gives 0.25 x 12 = 3.00 net, which is then credited
  // at list.
  const Decimal net = roundToCents(area * roundToCents(cost / 2));
  const OnFactor factor = run.statedFactor();
  run.charge(fmt::format("Preserve Reduction - No Preserve - {} / {}", net.text(2), factor.text()),
             -factor.list(net));
}

void addDrawing(PricingRun& run) {
  const Row& line = run.line;
  const std::optional<Row> model = run.findModel(line[fmodelno]);
  // This only picks the wording of the row; the same net is charged either way. A model that is
  // not found cannot count as a special shape.
  const bool required = beginsWith(line[fgridpattn], "SP") || beginsWith(trim(line[fgridcode]), "????") ||
                        (model && isSpecialShape(*model));
  const std::string_view reason =
      required ? "Special Grid Pattern or Special Shape Window - AutoCAD Drawing Required"
               : "AutoCAD Drawing Requested";
  // The row shows the manual discount's factor, although the charge does not go by it.
  run.charge(fmt::format("{} - {} / {}", reason, kDrawingNet.text(2), run.statedFactor().text()),
             run.seriesFactor().list(kDrawingNet, 4));
}

void addPacking(PricingRun& run, Decimal area) {
  // The limits belong to the lower step: exactly 16 square feet pays nothing, and exactly 40 still
  // pays 15.00 net.
  if (area <= 16) return;
  const bool crated = area > 40;
  const Decimal net = crated ? 50.00 : 15.00;
  const OnFactor factor = run.statedFactor();
  run.charge(fmt::format("Packing Charge - {} - {} / {}",
                         crated ? "Greater than 40 SF" : "Between 16+ & 40 SF", net.text(2), factor.text()),
             factor.list(net));
}

enum class Coating { Clear, LowE, Solar };

Coating coatingOf(const WorkingUnit& unit) {
  if (beginsWith(unit[flowe], "NO")) return Coating::Clear;
  // Whatever begins with neither "NO" nor "SLR" is priced as low-e, a blank code included.
  return beginsWith(unit[flowe], "SLR") ? Coating::Solar : Coating::LowE;
}

void addAnnealedGlass(WorkingUnit& unit, const Row& prices) {
  Coating coating = coatingOf(unit);
  if (unit.run.terms.glassOnlyLoweAsClear)
    coating = coating == Coating::Solar ? Coating::LowE : Coating::Clear;

  if (coating == Coating::Solar) return unit.addOption("floweslr", prices[pricebook::fsolar]);
  if (coating == Coating::LowE) return unit.addOption("flowe", prices[pricebook::flowe]);
  unit.run.price += prices[pricebook::fclear];
}

void addTemperedGlass(WorkingUnit& unit, const Row& prices) {
  PricingRun& run = unit.run;
  const Coating coating = coatingOf(unit);
  const Decimal listed = prices[coating == Coating::Clear  ? pricebook::ftempclr
                                : coating == Coating::LowE ? pricebook::ftemplowe
                                                           : pricebook::ftempsolar];
  // This term is tested first, so it wins when an account has both. A listed 41 becomes 30.75 and
  // rounds to 31, while solar keeps its full price.
  if (run.terms.glassOnlyTemperedReduced) {
    run.price += coating == Coating::Solar ? listed : round(listed * kReducedTemperingShare, 0);
  } else if (run.terms.glassOnlyLoweAsClear && coating == Coating::LowE) {
    run.price += prices[pricebook::ftempclr];
  } else if (run.terms.glassOnlyLoweAsClear && coating == Coating::Solar) {
    // Solar drops to the low-e column here. Clear glass is not caught by either of these branches
    // and pays its listed price below.
    unit.addOption("fgltmprd1", prices[pricebook::ftemplowe]);
  } else {
    unit.addOption("fgltmprd1", listed);
  }
}

}  // namespace

void priceGlassOnlyLine(PricingRun& run) {
  const std::optional<Decimal> cost = comgetcostforonepart(run.order, asDualGlazed(run.line), "GLASS", 1);
  // An unknown cost stops the pricing before anything is charged to the run.
  if (!cost) throw NoPrice();
  priceGlassOnlyLine(run, *cost);
}

void priceGlassOnlyLine(PricingRun& run, Decimal glassCost) {
  const Row& line = run.line;
  // Sizes are in inches and the area in square feet: 36 x 48 gives 12.0000.
  const Decimal area = round(line[fhorgl1] * line[fvergl1] / kSquareInchesInFoot, 4);
  WorkingUnit unit(run, line);

  tripleglazeadder(unit, line[fmodelno]);
  run.charge("IGU List Price ", roundToCents(glassCost * kCostToList));
  if (!line[fpreserve]) creditMissingPreserve(run, area);
  if (upper(trim(line[fautocad])) == "IG") addDrawing(run);
  // The increase covers the third pane, the glass, the preserve credit and the drawing, but not
  // the surcharge or the packing, which are charged after it. Moving a charge across this line
  // changes the total. At 200.00 it adds 36.00.
  run.charge(fmt::format("June 1, 2021 IGU 18% List Increase ({} Final List Price x .18)", run.price.text(2)),
             roundToCents(run.price * kListIncreaseRate));
  if (run.terms.glassOnlySurcharge) run.charge("July 6, 2021 IGU $2 List Add Increase", kAccountSurcharge);
  addPacking(run, area);
}

void addGlassOnlyBookPrice(WorkingUnit& unit, const BookEntry& entry) {
  // One tempered pane is enough to price the whole unit from the tempered columns.
  if (unit[ftempered] || unit[fgltmprd1] || unit[fgltmprd2]) {
    addTemperedGlass(unit, entry.prices);
  } else {
    addAnnealedGlass(unit, entry.prices);
  }
  if (unit[fgrid] == "C") unit.addOption("fgrid", entry.prices[pricebook::fcolongrid]);
  if (unit[fgrid] == "S") unit.addOption("fgrid", entry.prices[pricebook::fsgrid]);
  if (unit[fgrid] == "P") unit.addOption("fgrid", entry.prices[pricebook::fpgrid]);
}

}  // namespace rvde::pricing
