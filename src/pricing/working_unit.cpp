#include "pricing/working_unit.h"

#include "platform/base/format.h"
#include "pricing/option_codes.h"
#include "schema/order_fields.h"
#include "session/dealer_rules.h"

namespace rvde::pricing {

WorkingUnit::WorkingUnit(PricingRun& run, const Row& stored)
    : run(run),
      stored(stored),
      copy(stored == run.line ? stored.copy() : stored.copyAs(run.line.layout())),
      paintOfEarlierUnits_(run.paintAddOn) {}

Size WorkingUnit::netFrame() const {
  return {copy[fhormfsize], copy[fvermfsize]};
}

OnFactor WorkingUnit::factor() const {
  const Decimal discount = copy[fdiscount];
  return OnFactor(discount != 0 ? discount : run.pseudoDiscount);
}

void WorkingUnit::show(std::string text, Decimal amount) {
  run.show(std::move(text), copy[fqty], amount);
}

void WorkingUnit::charge(std::string text, Decimal amount) {
  show(std::move(text), amount);
  run.price += amount;
}

void WorkingUnit::chargeOption(std::string text, std::string_view option, Decimal price) {
  show(std::move(text), price);
  addOption(option, price);
}

void WorkingUnit::addOption(std::string_view option, Decimal price) {
  run.price += price + priceadjustment(option, price);
}

// Settles: the line pricing's own rule for a dealer adjustment governs every book that asks for one: each
// rule whose option begins with the option priced is taken, the last that applies wins, and an amount rule
// after a percentage rule keeps the percentage's note.
Decimal WorkingUnit::priceadjustment(std::string_view option, Decimal price) {
  const std::string family = copy[fline];
  Decimal adjustment;
  std::string note;
  for (const PricingAdjustment& rule : run.order.group<DealerRules>().gpricingadjustments) {
    if (!beginsWith(rule.option, option) || codeIn(family, rule.excludedLines)) continue;
    if (!isBlank(rule.includedLines) && !codeIn(family, rule.includedLines)) continue;
    if (rule.type == "N") {
      adjustment = rule.amount;
    } else {
      adjustment = price * rule.amount / 100;
      note = fmt::format(" ( {} x {} )", price.text(2), rule.amount.text(2));
    }
  }
  if (adjustment > 0) show("Dealer Adjustment" + note, adjustment);
  return adjustment;
}

Decimal priceColumn(const Row& prices, const std::string& name) {
  if (!prices.has(name)) throw NoPrice();
  return prices.value(name).number();
}

Decimal optionalColumn(const Row& prices, const std::string& name) {
  return prices.has(name) ? prices.value(name).number() : Decimal();
}

}  // namespace rvde::pricing
