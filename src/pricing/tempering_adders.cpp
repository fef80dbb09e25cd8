#include "pricing/tempering_adders.h"

#include <algorithm>
#include <span>

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

bool isDoorUnderTransom(std::string_view model) {
  // The list has 4281T and not 4821T. Prices that are on order depend on it.
  return beginsWithOneOf(
      model, {"2821T", "2831T", "2842T", "1821T", "1831T", "1842T", "3821T", "3831T", "3842T", "4281T",
              "4831T", "4842T", "5821T", "5831T", "5842T", "6821T", "6831T", "6832T", "6842T", "6843T"});
}

Decimal temperedShareOf(const Row& unit) {
  Decimal share;
  if (unit[fgltmprd1]) share += unit[fglass] > 1 ? 0.50 : 1.00;
  if (unit[fgltmprd2])
    share += unit[fglass] == 3 && sameAsOneOf(unit[fsashtmprd], {"LS", "RS"}) ? 0.25 : 0.50;
  return share;
}

bool isFixedPanel(const Row& panel) {
  return panel[foperate] == 0 && panel[fsashes] == 0 && panel[forientn] == "P";
}

bool isTemperedFixedPanel(const Row& panel) {
  return isFixedPanel(panel) && panel[fgltmprd1];
}

// Settles: the fixed panels are scanned in order and only a tempered one ends the scan, with the whole door
// tempered; an untempered one leaves the share at nothing and the scan goes on, so an untempered transom read
// first does not hide a tempered fixed lite after it.
Decimal fixedPanelShare(std::span<const Row> panels) {
  return std::any_of(panels.begin(), panels.end(), isTemperedFixedPanel) ? 1 : 0;
}

Decimal temperedShare(const WorkingUnit& unit) {
  const PricingRun& run = unit.run;
  const bool door = isDoorUnderTransom(run.line[fmodelno]);
  if (door && unit[ftbar]) return fixedPanelShare(run.subUnits);
  if (door || !run.isTbarLine()) return min(temperedShareOf(unit.copy), 1);

  Decimal total;
  for (const Row& panel : run.subUnits) total += temperedShareOf(panel);
  return min(round(total / run.unitCount(), 8), 1);
}

}  // namespace

void addInsideLiteTempering(WorkingUnit& unit, const BookEntry& entry) {
  const Decimal price = entry.prices[pricebook::fpriltmpr];
  if (!unit[filt] || is6800Door(unit[fmodelno]) || price == 0) return;
  unit.chargeOption(fmt::format("Inside Lite Tempered ( {} )", price.text(2)), "filt", price);
}

void addTempering(WorkingUnit& unit, const BookEntry& entry) {
  const Decimal price = entry.prices[pricebook::fprtmpr];
  const Decimal share = temperedShare(unit);
  if (share == 0 || price == 0 || unit[fwindows] == kPatioDoor) return;

  const std::string_view label =
      price > 0 ? "Tempered Glass" : "Selected Annealed Glass - Reduce by Tempered Price";
  unit.charge(fmt::format("{} ( {} x {} )", label, price.text(2), trimmedStr(share, 4, 2)), price * share);
  unit.run.price += unit.priceadjustment("fgltmprd1", price);
}

}  // namespace rvde::pricing
