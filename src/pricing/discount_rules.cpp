// The dealer's own discounts: by model, and by the setting of an option.

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/dealer_rules.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// "*21" for an ending, "10*" for a beginning, "*31*" for a piece, or else a list. `model` is in capitals.
bool matchesModel(std::string_view writtenPattern, std::string_view model) {
  const std::string pattern = upper(trim(writtenPattern));
  const bool openStart = pattern.starts_with('*');
  const bool openEnd = pattern.ends_with('*');
  if (!openStart && !openEnd) return !contains(pattern, "*") && occursIn(model, pattern);

  const int stars = (openStart ? 1 : 0) + (openEnd ? 1 : 0);
  const std::string piece =
      trim(middle(pattern, openStart ? 2 : 1, static_cast<int>(pattern.size()) - stars));
  if (!contains(model, piece)) return false;
  if (openStart && openEnd) return true;
  if (openEnd) return model.starts_with(piece);
  // Only the first occurrence counts, so "*21" misses 2121. The dealers' rules were written for that.
  return model.substr(model.find(piece)) == piece;
}

Decimal discountOfRule(OrderKind kind, const PricingDiscount& rule) {
  const bool lowerOnQuotes = rule.quoteDiscount > 0 && rule.quoteDiscount < rule.discount;
  return kind == OrderKind::Quote && lowerOnQuotes ? rule.quoteDiscount : rule.discount;
}

/// Any paint but a wood laminate: the four decor codes, in any letter case, are none of the no-paint codes,
/// and the interior is none of the three laminates.
bool isPaintNotLaminate(const Row& line) {
  const std::string decor = upper(firstChars(line[faccy], 4));
  const bool plain = sameAsOneOf(decor, {"    ", "--  ", "  --", "NN--", "--NN", "NNNN", "NONO", "--NO",
                                         "NO--", "--NE", "NONE", "----"});
  return !plain && !sameAsOneOf(charsAt(decor, 3, 2), {"LO", "CH", "MA"});
}

bool hasSetting(const Row& line, std::string_view option, std::string_view setting) {
  // One override with the setting "XXXX" serves every paint.
  if (option == "faccy" && isPaintNotLaminate(line)) return beginsWithAnyCase("XXXX", setting);
  if (option.size() > FieldName::kLongest || !line.has(option)) return false;

  const Value value = line.value(option);
  switch (value.type()) {
    case Value::Type::Text:
      return beginsWithAnyCase(trimmedView(value.text()), setting);
    case Value::Type::Number:
      return value.number() == val(setting);
    case Value::Type::Logical:
      return value.logical() == beginsWithAnyCase(setting, "T");
    default:
      return false;
  }
}

bool overrideFits(const OptionPriceOverride& rule, const Row& line, std::string_view option) {
  const std::string model = trim(line[fmodelno]);
  return beginsWithAnyCase(option, trim(rule.option)) && hasSetting(line, option, trim(rule.setting)) &&
         (isBlank(rule.productLine) || beginsWithAnyCase(trim(rule.productLine), trim(line[fline]))) &&
         (isBlank(rule.includedModels) || occursInAnyCase(model, rule.includedModels)) &&
         !occursInAnyCase(model, rule.excludedModels);
}

}  // namespace

Decimal checkpricingdiscounts(const OpenOrder& order, std::string_view productLine, std::string_view model,
                              std::optional<OrderKind> askedAs) {
  const OrderKind kind = askedAs.value_or(order.tables().kind());
  const std::vector<PricingDiscount>& rules = order.group<DealerRules>().gpricingdiscounts;
  // A rule without a product line sorts first, and then none of them is trusted.
  if (rules.empty() || isBlank(rules.front().productLine)) return 0;
  if (isGardenModel(model) || isBlank(productLine)) return 0;

  const std::string number = upper(trim(model));
  Decimal discount;
  for (const PricingDiscount& rule : rules) {
    if (!beginsWithAnyCase(trimmedView(productLine), rule.productLine)) continue;
    if (matchesModel(rule.includePattern, number)) discount = discountOfRule(kind, rule);
    if (matchesModel(rule.excludePattern, number)) discount = 0;
  }
  return discount;
}

std::optional<Decimal> applyOptionOverride(const OpenOrder& order, Row line, std::string_view option) {
  const std::string name = lower(trim(option));
  std::vector<OptionPriceOverride>& rules = order.group<DealerRules>().goptionpriceoverride;
  const auto rule = std::ranges::find_if(
      rules, [&](const OptionPriceOverride& candidate) { return beginsWith(candidate.option, name); });
  if (rule == rules.end()) return std::nullopt;

  rule->applied = overrideFits(*rule, line, name);
  if (!rule->applied) return std::nullopt;
  line.set(fdiscount, rule->discount);
  order.currentLine().goptiondiscountoverride = rule->discount;
  return rule->discount;
}

Decimal comoptionpriceoverride(const OpenOrder& order, Row line, std::string_view option) {
  // Settles: the override's own rule governs how it knows a garden window, by a model number holding
  // "GARDEN"; its callers' accounts of it, which look for "GARDEN" in the table's name, give way to that
  // rule.
  const bool subUnit = !line.has(fdiscount);
  if (subUnit || order.currentLine().gdiscountmanualoverride != 0 || isGardenModel(line[fmodelno])) return 0;
  return applyOptionOverride(order, line, option).value_or(0);
}

Decimal checkforoptiondiscount(const OpenOrder& order, Row line) {
  Decimal largest;
  for (const OptionPriceOverride& rule : order.group<DealerRules>().goptionpriceoverride) {
    if (isBlank(rule.option) || isBlank(rule.setting) || rule.discount == 0) continue;
    largest = std::max(largest, comoptionpriceoverride(order, line, lower(trim(rule.option))));
  }
  return largest;
}

}  // namespace rvde
