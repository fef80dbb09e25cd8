#pragma once

#include <string>
#include <vector>

namespace rvde {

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

}  // namespace rvde
