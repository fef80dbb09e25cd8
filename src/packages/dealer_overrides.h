#pragma once

// A dealer can be given other rules for an option than the model has, in `rvdealopt`.

#include <optional>
#include <string>
#include <string_view>

namespace rvde {

class Row;
class Session;

/// What takes the place of a model's masks. Each part is trimmed and in capitals.
struct OptionOverride {
  /// "PROMPT" asks, "DEFAULT" fills in silently, and anything else does not offer the option.
  std::string mask;

  /// The default, which may be empty.
  std::string preset;

  /// The values left out of the choices.
  std::string exclusions;
};

/// The override of `option`, such as "FFOAM", for the model `modelNumber`, whose product line and classes
/// are in the `kxwin` row `win`. Away from the plants the logged-in account stands in for `dealer`.
std::optional<OptionOverride> comdealeroverride(const Session& session, const Row& win,
                                                std::string_view modelNumber, std::string_view option,
                                                std::string_view dealer);

}  // namespace rvde
