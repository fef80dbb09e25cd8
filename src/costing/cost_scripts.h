#pragma once

// The stored scripts that work out a cost, a charge or a discount.

#include <optional>
#include <string>
#include <string_view>

#include "platform/script/named_values.h"
#include "platform/tables/table.h"
#include "session/settings.h"

namespace rvde {

/// The vendor code of the maker's own scripts.
inline constexpr TextSetting kMakerVendorCode{"gmakervendorcode", "QMTWIN"};

class CostScript {
 public:
  /// In `rvcstscrpt` or a dated copy of it. Nothing when it has no row for that vendor and part.
  static std::optional<CostScript> find(const Table& scripts, std::string_view vendor, std::string_view part);

  /// Runs the script and answers the number that it leaves in `result`, which starts as 0. It sees `inputs`,
  /// then the fields of `row` under their own names, then those of `also` (the row's model, say) that `row`
  /// does not have. Nothing when the script fails.
  std::optional<Decimal> amount(std::string_view result, NamedValues inputs = {}, const Row* row = nullptr,
                                const Row* also = nullptr) const;

  /// The same for several results, each starting as 0. Nothing when the script fails.
  std::optional<NamedValues> amounts(std::initializer_list<std::string_view> results, NamedValues inputs = {},
                                     const Row* row = nullptr, const Row* also = nullptr) const;

  const std::string& text() const { return text_; }

 private:
  explicit CostScript(std::string text) : text_(std::move(text)) {}

  std::string text_;
};

}  // namespace rvde
