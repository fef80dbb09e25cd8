#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;

/// One entry of the [OPTIONDEFAULTS] section of an account's settings.
struct OptionDefault {
  /// A field's name, or its beginning, and the value for it; "t" or "f" for a flag.
  std::string option;
  std::string value;

  /// The beginning of a product line. Blank means every line.
  std::string line;

  /// Lists such as ",3121,68*,". Blank includes every model, and excludes none.
  std::string included;
  std::string excluded;
};

/// The entries of the open order's account, as `order.group<OptionDefaults>()`: sorted by option, and in the
/// order of the memo for one option.
struct OptionDefaults {
  std::vector<OptionDefault> goptiondefaults;
};

/// The account's own default for an option of a model, in capitals. Empty when it sets none.
std::string comsetdefaultoption(const OpenOrder& order, std::string_view option, std::string_view productLine,
                                std::string_view model);

}  // namespace rvde
