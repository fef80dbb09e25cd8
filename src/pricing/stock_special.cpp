/*
 * Prices a unit as a stocked window when its working copy matches a stock row in every option of
 * the key. The options are joined into one fixed-width text and looked up whole, so a single
 * difference means no match, and the run's price is left alone.
 */
#include "pricing/stock_special.h"

#include "geometry/lites.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/price_tables.h"
#include "session/order_state.h"

namespace rvde::pricing {
namespace {

std::string stockKey(const Row& unit) {
  const auto flag = [&](const LogicalField& field) { return std::string(unit[field] ? "T" : "F"); };
  const auto size = [&](const NumberField& field) { return str(unit[field], 8, 4); };
  // The second slot is left blank unless fglass is above 1, so values left over in the second
  // lite's fields cannot spoil a match. For a flag that means a blank, not F.
  const auto lites = [&](std::string_view fixed, std::string_view vent, int width) {
    return padRight(fixed, width) + padRight(unit[fglass] > 1 ? vent : "", width);
  };

  // Order and widths must agree with the PRICING index; a changed width would shift everything
  // after it.
  std::string key = padRight(unit[fmodelno], 15) + padRight(unit[fopening], 1);
  key += size(fhormfsize) + size(fvermfsize);
  key += lites(unit[fglassty1], unit[fglassty2], 2) + "  ";
  key += lites(lowEOf(unit, Lite::Fixed), lowEOf(unit, Lite::Vent), 4);
  key += flag(fargon) + flag(fkargon) + padRight(unit[fgridpattn], 2) + flag(fpreserve) + flag(fbreather);
  key += lites(flag(fgltmprd1), flag(fgltmprd2), 1);
  key += lites(strengthOf(unit, Lite::Fixed), strengthOf(unit, Lite::Vent), 2);
  key += size(fgloa1) + size(fgloa2) + str(unit[fig_lites], 1);
  return key + lites(unit[fglovride1], unit[fglovride2], 2);
}

}  // namespace

bool checkforstockspecialpricing(WorkingUnit& unit) {
  PricingRun& run = unit.run;
  if (!run.order.state().gapplystockpricing) return false;
  const std::optional<Row> stock =
      run.session.reference(kxmprspec::table).find(kxmprspec::PRICING, stockKey(unit.copy));
  if (!stock) return false;

  // The unit's colour names the column, so WH reads fprWH.
  run.price += priceColumn(*stock, "fpr" + trim(unit[fcolor]));
  unit.show("Stock Window Special Price", run.price);
  return true;
}

}  // namespace rvde::pricing
