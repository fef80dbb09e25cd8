#pragma once

// Reads an account's settings memo, `rvdeini.finidata`: one entry to a line, under headings such as
// "[OPTIONDEFAULTS]". People type it, so nothing here fails: a malformed entry gives the parts that it has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/account_option_defaults.h"
#include "session/dealer_rules.h"
#include "session/model_condition.h"

namespace rvde {

/// The lines of a memo, split at CR, LF or CR LF, as they stand.
std::vector<std::string> settingsMemoLines(std::string_view memo);

/// Lines as the editors write them: each followed by CR.
std::string writtenMemo(const std::vector<std::string>& lines);

/// The memo of an account that has no settings yet: the headings alone.
std::string emptySettingsMemo();

/// Where the editors find a section: after every line that holds `heading`, brackets and all, in any letter
/// case, up to the next line that begins with "[". The numbers of those lines among `lines`.
std::vector<size_t> sectionLineNumbers(const std::vector<std::string>& lines, std::string_view heading);

/// Where the model-level discount rules lie: after each line that holds `heading`, in any letter case, up to
/// the next line that begins with "["; a heading on the line that closes one section opens its own.
std::vector<size_t> discountRuleLineNumbers(const std::vector<std::string>& lines, std::string_view heading);

/// An entry's part between the first `opening` and the first `closing`, trimmed, as the loaders read it:
/// without `opening` it is empty, and without `closing` it runs to the end.
std::string entryPart(std::string_view entry, char opening, char closing);

class SettingsMemo {
 public:
  explicit SettingsMemo(std::string_view text);

  /// The entries under every line that holds `section`, up to the next "[": trimmed, and in lower case.
  std::vector<std::string> entries(std::string_view section) const;

  /// Whether patio doors are priced from the stock tables. Nothing when the memo does not say.
  std::optional<bool> systemdefaults() const;

  /// The models that the account may order. Without entries it is empty, and lets all through.
  ModelCondition productsavailable() const;

  // Each list is sorted by its first member, and keeps the memo's order among equals.

  std::vector<OptionDefault> optiondefaults() const;
  std::vector<PricingAdjustment> pricingadjustments() const;
  std::vector<PricingDiscount> pricingdiscounts() const;
  std::vector<OptionPriceOverride> optionpriceoverride() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace rvde
