/*
 * Chooses a line's starting discount and restores it when an option override lapses. The special
 * cases are asked first, and the series discount of the order's header is used only when none of
 * them answers. The result is written to the line, from which the current line's `gdiscount` is
 * refreshed.
 */
#include "pricing/initial_discount.h"

#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "pricing/net_price.h"
#include "pricing/series.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/dealer_rules.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// What goes before the header's discounts.
std::optional<Decimal> specialDiscount(const OpenOrder& order, const Row& line) {
  // A 0 here is a settled answer. Only an empty optional sends the caller on to the header.
  if (isGardenModel(line[fmodelno])) return 0;
  // An override stays applied from one line to the next, until its option is looked at again.
  for (const OptionPriceOverride& rule : order.group<DealerRules>().goptionpriceoverride) {
    if (rule.applied) return rule.discount;
  }
  const Decimal byRule = checkpricingdiscounts(order, line[fline], line[fmodelno]);
  return byRule > 0 ? std::optional(byRule) : std::nullopt;
}

const Series* headerSeriesOf(const Row& line) {
  if (const Series* series = findSeries(line[fline], line[fmodelno])) return series;
  // A line that matches no series still counts as glass when its name contains "IG".
  return containsAnyCase(line[fline], "IG") ? &seriesLabelled("IGU") : nullptr;
}

}  // namespace

bool getinitialdiscount(const OpenOrder& order, Row line) {
  if (isAccessoryLine(line)) {
    line.set(fdiscount, 0);
    return false;
  }
  if (const std::optional<Decimal> discount = specialDiscount(order, line)) {
    line.set(fdiscount, *discount);
    return true;
  }
  const Series* series = headerSeriesOf(line);
  // A line of no series gets 0, not its former discount.
  line.set(fdiscount, series ? order.header()[series->discount] : Decimal());
  return series && series->label != "4000";
}

Decimal optionpriceoverride(const OpenOrder& order, const LineUnit& changed, std::string_view option) {
  CurrentLine& current = order.currentLine();
  const Row& line = changed.line;
  if (changed.isSubUnit() || isAccessoryLine(line) || current.gdiscountmanualoverride != 0)
    return current.gdiscount;

  // This must run before the initial discount is worked out again: it updates the override's
  // `applied` mark, which `specialDiscount` reads.
  if (!applyOptionOverride(order, line, option) && current.goptiondiscountoverride != 0) {
    current.goptiondiscountoverride = 0;
    getinitialdiscount(order, line);
    current.gdiscount = line[fdiscount];
  }
  return current.gdiscount;
}

}  // namespace rvde
