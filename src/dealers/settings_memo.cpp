/*
 * Splits a settings memo into lines, finds the lines that belong to a section and cuts each one
 * into parts at its punctuation marks. SettingsMemo does this on lines that its constructor has
 * trimmed, put in lower case and rid of blanks; its readers then raise some parts to upper case.
 * The free functions work on any lines as given, and the numbers they return are positions in the
 * list passed in. The pricing discounts have a section scan of their own, which treats a repeated
 * heading differently.
 */
#include "dealers/settings_memo.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"

namespace rvde {
namespace {

constexpr size_t kMissing = std::string_view::npos;

/// What stands before the "=", or nothing without one.
std::string keyOf(std::string_view entry) {
  // An entry without "=" has an empty key, so it sorts before the others.
  return contains(entry, "=") ? trim(textBefore(entry, "=")) : std::string();
}

/// Between the first `opening` and the first `closing`. Without the first it is empty, and without the second
/// it runs to the end.
std::string partAfter(std::string_view entry, char opening, char closing) {
  // A missing closing mark gives npos, the largest value, so the order test passes and the cut
  // keeps the whole entry. A closing mark ahead of the opening one gives an empty part. The two
  // marks must differ, or the second cut would start past the end of the first.
  const size_t start = entry.find(opening);
  const size_t end = entry.find(closing);
  if (start == kMissing || end < start) return {};
  return trim(entry.substr(0, end).substr(start + 1));
}

/// The other way about: without `closing` it is empty, and without `opening` it runs from the start.
std::string partBefore(std::string_view entry, char opening, char closing) {
  // For '=' and '{', "flowe=270" gives an empty part here, where partAfter would give "270".
  const size_t end = entry.find(closing);
  if (end == kMissing) return {};
  return contains(entry, std::string(1, opening)) ? partAfter(entry, opening, closing)
                                                  : trim(entry.substr(0, end));
}

// "4010,4121" becomes ",4010,4121,", so each model stands between two commas, the first and last
// too. An empty list stays empty.
std::string betweenCommas(std::string models) {
  if (models.empty()) return models;
  if (!models.starts_with(',')) models.insert(0, ",");
  if (!models.ends_with(',')) models += ',';
  return models;
}

/// "flowe=270{qarn3}[4010,4121](41*)"
OptionDefault readOptionDefault(std::string_view entry) {
  // The example gives "flowe", "270", "qarn3", ",4010,4121," and ",41*,". The values are matched
  // by position, so they must keep the order of OptionDefault's members.
  return {keyOf(entry), partBefore(entry, '=', '{'), partBefore(entry, '{', '}'),
          betweenCommas(partBefore(entry, '[', ']')), betweenCommas(partBefore(entry, '(', ')'))};
}

/// "flowe=-2500p.tevr2,tevr4{qarn1}". The point ends the amount, which is therefore written in hundredths.
PricingAdjustment readAdjustment(std::string_view entry) {
  // The example yields "-2500p": the last character is the type, P, and the digits before it give
  // -25. An amount written "-25.00p" would be cut at its point to "-25", and read as type 5 with
  // -0.02.
  const std::string amountAndType = partAfter(entry, '=', '.');
  const std::string digits = left(amountAndType, static_cast<int>(amountAndType.size()) - 1);
  return {.option = keyOf(entry),
          .amount = val(digits) / 100,
          .type = upper(right(amountAndType, 1)),
          .includedLines = upper(partAfter(entry, '.', '{')),
          .excludedLines = upper(partAfter(entry, '{', '}'))};
}

/// "qarn1=67.50~1*{1021,1031}(62.00)"
PricingDiscount readDiscount(std::string_view entry) {
  // The example gives 67.5 for "1*" without "1021,1031", and 62 as the quote discount.
  return {.productLine = keyOf(entry),
          .discount = val(partAfter(entry, '=', '~')),
          .includePattern = upper(partAfter(entry, '~', '{')),
          .excludePattern = upper(partAfter(entry, '{', '}')),
          .quoteDiscount = val(partAfter(entry, '(', ')'))};
}

/// "fig_lites=3,71.00,qarn6,,6810 6811"
OptionPriceOverride readOverride(std::string_view entry) {
  // Each call of nextPart takes one part off the front of the rest, so the calls must follow the
  // order of the entry. The example gives 71, "QARN6" and no included models; what is left, "6810
  // 6811", is the exclusions, further commas and all.
  std::string rest = upper(textAfter(entry, ","));
  const auto nextPart = [&rest] {
    std::string part = trim(textBefore(rest, ","));
    rest = textAfter(rest, ",");
    return part;
  };
  OptionPriceOverride rule{.option = keyOf(entry), .setting = upper(partAfter(entry, '=', ','))};
  rule.discount = val(nextPart());
  rule.productLine = nextPart();
  rule.includedModels = nextPart();
  rule.excludedModels = trim(rest);
  return rule;
}

template <class Rule>
std::vector<Rule> sortedRules(std::vector<std::string> entries, Rule (*read)(std::string_view)) {
  // Sorting happens on the raw entries, by key, before they are read.
  std::ranges::stable_sort(entries, {}, keyOf);
  std::vector<Rule> rules;
  for (const std::string& entry : entries) rules.push_back(read(entry));
  return rules;
}

/// "qarn3=3410 3420 {3421}"
struct AvailableProducts {
  std::string productLine;
  std::vector<std::string> inclusions;
  std::vector<std::string> exclusions;

  // An exclusion wins over an inclusion: with "342 {3421}", model 3420 passes and 3421 does not.
  // Pieces match anywhere in the model number, and without inclusions every model of the line
  // qualifies.
  bool accepts(const Row& model) const {
    const auto inModelNumber = [number = model[kxwin::fmodelno]](const std::string& piece) {
      return containsAnyCase(number, piece);
    };
    return beginsWith(model[kxwin::fline], productLine) &&
           (inclusions.empty() || std::ranges::any_of(inclusions, inModelNumber)) &&
           std::ranges::none_of(exclusions, inModelNumber);
  }
};

}  // namespace

std::vector<std::string> settingsMemoLines(std::string_view memo) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < memo.size()) {
    // The last line may have no break after it; the minimum then ends it at the end of the memo.
    const size_t end = std::min(memo.find_first_of("\r\n", start), memo.size());
    lines.emplace_back(memo.substr(start, end - start));
    // CR LF counts as one break, or each would add an empty line. Two breaks in a row do give an
    // empty line, and a break at the very end adds none.
    start = end + (memo.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// As each line ends with CR, settingsMemoLines gives back the same lines, provided none holds a
// break itself.
std::string writtenMemo(const std::vector<std::string>& lines) {
  std::string memo;
  for (const std::string& line : lines) memo += line + "\r";
  return memo;
}

std::vector<size_t> sectionLineNumbers(const std::vector<std::string>& lines, std::string_view heading) {
  std::vector<size_t> numbers;
  bool inSection = false;
  for (size_t number = 0; number < lines.size(); ++number) {
    const std::string line = trim(lines[number]);
    if (!inSection) {
      inSection = containsAnyCase(line, heading);
    } else if (line.starts_with('[')) {
      // The line that closes a section is passed over: a heading written on it opens nothing.
      inSection = false;
    } else {
      numbers.push_back(number);
    }
  }
  return numbers;
}

std::vector<size_t> discountRuleLineNumbers(const std::vector<std::string>& lines, std::string_view heading) {
  std::vector<size_t> numbers;
  bool inSection = false;
  for (size_t number = 0; number < lines.size(); ++number) {
    const std::string line = trim(lines[number]);
    if (containsAnyCase(line, heading)) {
      inSection = true;
    } else if (line.starts_with('[')) {
      inSection = false;
    } else if (inSection) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

std::string entryPart(std::string_view entry, char opening, char closing) {
  return partAfter(entry, opening, closing);
}

// "[END]" begins with a bracket, and so closes the last section.
std::string emptySettingsMemo() {
  return writtenMemo({"[SYSTEMDEFAULTS]", "[PRODUCTSAVAILABLE]", "[OPTIONDEFAULTS]", "[PRICINGDISCOUNTS]",
                      "[OPTIONPRICEOVERRIDE]", "[PRICINGADJUSTMENTS]", "[END]"});
}

SettingsMemo::SettingsMemo(std::string_view text) {
  for (const std::string& line : memoLines(text)) {
    if (!isBlank(line)) lines_.push_back(lower(trim(line)));
  }
}

std::vector<std::string> SettingsMemo::entries(std::string_view section) const {
  std::vector<std::string> found;
  for (const size_t number : sectionLineNumbers(lines_, section)) found.push_back(lines_[number]);
  return found;
}

std::optional<bool> SettingsMemo::systemdefaults() const {
  const std::vector<std::string> keywords = entries("SYSTEMDEFAULTS");
  // Only the first entry is looked at; a keyword on a later line has no effect.
  if (keywords.empty()) return std::nullopt;
  return contains(keywords.front(), "applystockpricing");
}

ModelCondition SettingsMemo::productsavailable() const {
  std::vector<AvailableProducts> available;
  for (const std::string& entry : entries("PRODUCTSAVAILABLE")) {
    // An empty product line would be a prefix of every line, and let all models through.
    if (keyOf(entry).empty()) continue;
    available.push_back(
        {upper(keyOf(entry)), words(partAfter(entry, '=', '{')), words(partAfter(entry, '{', '}'))});
  }
  if (available.empty()) return {};
  // The condition owns its list, so it stays usable after the memo is gone.
  return [available = std::move(available)](const Row& model) {
    return std::ranges::any_of(available,
                               [&](const AvailableProducts& products) { return products.accepts(model); });
  };
}

std::vector<OptionDefault> SettingsMemo::optiondefaults() const {
  return sortedRules(entries("OPTIONDEFAULTS"), readOptionDefault);
}

std::vector<PricingAdjustment> SettingsMemo::pricingadjustments() const {
  return sortedRules(entries("PRICINGADJUSTMENTS"), readAdjustment);
}

std::vector<PricingDiscount> SettingsMemo::pricingdiscounts() const {
  std::vector<std::string> rules;
  for (const size_t number : discountRuleLineNumbers(lines_, "PRICINGDISCOUNTS"))
    rules.push_back(lines_[number]);
  return sortedRules(std::move(rules), readDiscount);
}

std::vector<OptionPriceOverride> SettingsMemo::optionpriceoverride() const {
  return sortedRules(entries("OPTIONPRICEOVERRIDE"), readOverride);
}

}  // namespace rvde
