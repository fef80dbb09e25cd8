/*
 * Carries the state of one line's pricing and the helpers that its steps share. A step picks the
 * factor that turns its net amount into list, then uses charge or chargeNet, which write a
 * breakdown row and raise the price together; show and note write a row and leave the price alone.
 * The lookups read the session's reference tables and the order's option defaults.
 */
#include "pricing/pricing_run.h"

#include "platform/base/format.h"
#include "pricing/option_codes.h"
#include "pricing/series.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/price_tables.h"
#include "session/business_constants.h"
#include "session/option_defaults.h"

namespace rvde::pricing {

// pseudoDiscount is worked out from the session member, so session must stay declared ahead of it
// in the class. The order is held by reference and must outlive the run.
PricingRun::PricingRun(const OpenOrder& order, Row line, const PricingOptions& options)
    : order(order),
      session(order.session()),
      header(order.header()),
      line(line),
      subUnits(order.unitsOf(line).toVector()),
      options(options),
      terms(order),
      pseudoDiscount(pseudoDiscountOf(session.pseudoDiscounts(), line[fline])),
      breakdown(order.group<PriceBreakdown>()) {}

bool PricingRun::isTbarLine() const {
  return line[ftbar] && line[fwindows] == kCombination;
}

int PricingRun::unitCount() const {
  // Mends: a T-bar line that holds no unit count would divide its panels' grid and tempering shares by zero
  // and stop its pricing; the panels it has are counted instead.
  if (line[fnumunits] > 0) return line[fnumunits];
  // A line with no count and three sub-units gives 3; with no sub-units it gives 1, so a share can
  // still be divided.
  return subUnits.empty() ? 1 : static_cast<int>(subUnits.size());
}

OnFactor PricingRun::factorInForce() const {
  // A discount of 0 counts as not set. With a manual 60, a line discount of 55 and a pseudo
  // discount of 50, this uses 60 and seriesFactor 55. With the first two at 0, both use 50, but
  // statedFactor uses 0.
  return line[fdiscadj] != 0 ? statedFactor() : seriesFactor();
}

OnFactor PricingRun::seriesFactor() const {
  return OnFactor(line[fdiscount] != 0 ? line[fdiscount] : pseudoDiscount);
}

Decimal PricingRun::statedDiscount() const {
  return line[fdiscadj] != 0 ? line[fdiscadj] : line[fdiscount];
}

void PricingRun::note(std::string text) {
  breakdown.add({std::move(text)});
}

void PricingRun::show(std::string text, int quantity, Decimal amount) {
  breakdown.add({std::move(text), quantity, amount});
}

void PricingRun::charge(std::string text, int quantity, Decimal amount) {
  show(std::move(text), quantity, amount);
  // The price is for one unit, so the quantity goes only into the row: a charge of 25.00 with
  // quantity 4 adds 25.00, not 100.00.
  price += amount;
}

void PricingRun::charge(std::string text, Decimal amount) {
  charge(std::move(text), line[fqty], amount);
}

void PricingRun::chargeNet(std::string_view label, Decimal net, OnFactor factor, int quantity,
                           int netDecimals) {
  charge(fmt::format("{} ( {} Net / {})", label, net.text(netDecimals), factor.text()), quantity,
         factor.list(net));
}

bool PricingRun::alertOnce(bool& armed, std::string title, std::string text, Icon icon) {
  // A quiet pricing leaves the alert armed, so a later one that is not quiet can still show it.
  if (options.quiet || !armed) return false;
  // Disarmed before the message goes up, so a pricing that starts meanwhile with the same flag
  // does not repeat it.
  armed = false;
  session.prompts().discardTypeAhead();
  session.prompts().tell(std::move(title), std::move(text), icon);
  return true;
}

std::optional<Row> PricingRun::findModel(std::string_view model) const {
  return session.reference(kxwin::table).find(kxwin::FMODELNO, model);
}

std::optional<CostScript> PricingRun::makerScript(std::string_view part) const {
  return CostScript::find(session.reference(rvcstscrpt::table), session.settings()[kMakerVendorCode], part);
}

std::optional<CostScript> PricingRun::vendorScript(std::string_view part) const {
  return CostScript::find(session.reference(rvcstscrpt::table), gigvendor, part);
}

std::string PricingRun::paintcolorlongname(std::string_view code) const {
  const std::optional<Row> colour = session.reference(rvcolors::table).find(rvcolors::FCOLOR, code);
  return colour ? trim((*colour)[rvcolors::fdesc]) : std::string(code);
}

std::string PricingRun::specialoptions(std::string_view option, std::string_view productLine) const {
  std::string value;
  for (const OptionDefault& rule : order.group<OptionDefaults>().goptiondefaults) {
    if (!beginsWith(rule.option, option)) continue;
    // A match here ends the search with nothing, even if an earlier rule has already given a
    // value.
    if (codeIn(productLine, rule.included)) return {};
    // A rule with a blank line applies to every product line. The last match wins, so a later
    // general rule replaces an earlier specific one.
    if (isBlank(rule.line) || codeIn(productLine, rule.line)) value = trim(rule.value);
  }
  return value;
}

}  // namespace rvde::pricing
