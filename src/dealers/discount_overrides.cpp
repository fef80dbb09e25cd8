#include "dealers/discount_overrides.h"

#include <array>

#include "dealers/settings_memo.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

struct ShownLine {
  std::string_view code;
  std::string_view shown;
};

constexpr std::array<ShownLine, 7> kShownLines{{{"tevr4", "4000"},
                                                {"qarn1", "1000"},
                                                {"qarn3", "3000"},
                                                {"qarn5", "5000"},
                                                {"qarn6", "6000"},
                                                {"tevr2", "2000"},
                                                {"igu", "IGU"}}};

/// The text before the first "=", or all of it without one.
std::string storedLine(std::string_view entry) {
  return trim(textBefore(entry, "="));
}

struct ShownModels {
  std::string_view none;
  std::string_view ending;
  std::string_view beginning;
  std::string_view list;
};

constexpr ShownModels kInclusion{"Include All Model Numbers", "Include All Model Numbers ending with",
                                 "Include All Model Numbers beginning with", "Include Model Numbers"};
constexpr ShownModels kExclusion{"No Exclusions", "Exclude Model Numbers ending with",
                                 "Exclude Model Numbers beginning with", "Exclude Model Numbers"};

std::string shownModels(std::string_view stored, const ShownModels& words) {
  const std::string models = trim(stored);
  if (models.empty()) return std::string(words.none);
  if (models.starts_with('*')) return std::string(words.ending) + " \"" + models.substr(1) + "\"";
  if (contains(models, "*")) return std::string(words.beginning) + " \"" + textBefore(models, "*") + "\"";
  return std::string(words.list) + " " + models;
}

/// A line that holds a whole rule: its "=", "~", "{" and "}", in that order.
bool holdsWholeRule(std::string_view line) {
  size_t at = 0;
  for (const char delimiter : {'=', '~', '{', '}'}) {
    at = line.find(delimiter, at);
    if (at == std::string_view::npos) return false;
  }
  return true;
}

std::string writtenRule(const DiscountOverride& rule) {
  return trim(rule.line) + "=" + rule.discount.text(2) + "~" + trim(rule.include) + "{" + trim(rule.exclude) +
         "}(" + rule.quoteOverride.text(2) + ")";
}

}  // namespace

std::vector<DiscountOverride> discountOverrides(std::string_view memo) {
  const std::vector<std::string> lines = settingsMemoLines(memo);
  std::vector<DiscountOverride> rules;
  for (const size_t number : discountRuleLineNumbers(lines, "[PRICINGDISCOUNTS]")) {
    const std::string& entry = lines[number];
    if (isBlank(entry)) continue;
    rules.push_back({.memoLine = number,
                     .line = storedLine(entry),
                     .discount = val(entryPart(entry, '=', '~')),
                     .include = entryPart(entry, '~', '{'),
                     .exclude = entryPart(entry, '{', '}'),
                     .quoteOverride = val(entryPart(entry, '(', ')'))});
  }
  return rules;
}

std::string shownProductLine(std::string_view code) {
  for (const ShownLine& line : kShownLines) {
    if (sameTextAnyCase(trim(code), line.code)) return std::string(line.shown);
  }
  return {};
}

std::string shownInclusion(std::string_view stored) {
  return shownModels(stored, kInclusion);
}

std::string shownExclusion(std::string_view stored) {
  return shownModels(stored, kExclusion);
}

std::string withDiscountOverrides(std::string_view memo, const std::vector<DiscountOverride>& rules) {
  std::vector<std::string> lines = settingsMemoLines(memo);
  // Mends: looked for by its text, a rule typed as "12" rather than "12.00" would keep its old override
  // though Accept closed as if it was stored, and of two twin rules the first would take the second's, so
  // quotes would be priced with discounts that no one set. Each rule goes back to the line it came from;
  // a line that holds no whole rule has nothing to replace and stands as it was.
  for (const DiscountOverride& rule : rules) {
    if (rule.memoLine < lines.size() && holdsWholeRule(lines[rule.memoLine])) {
      lines[rule.memoLine] = writtenRule(rule);
    }
  }
  for (std::string& line : lines) line = trim(line);
  return writtenMemo(lines);
}

}  // namespace rvde
