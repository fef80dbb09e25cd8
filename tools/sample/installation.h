#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "session/key_phrase.h"

namespace rvde::sample {

enum class Kind { Dealer, Sales, Plant };

/// "dealer", "sales" and "plant".
std::string_view nameOf(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

/// What an installation keeps secret, drawn afresh for each. Its rvde.ini holds only a hash of the Key Code,
/// and the name of the file of the user's that holds the key phrase.
struct Secrets {
  std::string keyPhrase;
  std::string keyCode;
  std::string keyName;
};

/// Makes an installation in `root`/KTR. A plant also gets the second plant in ZIRUZ, and EDT/HOLD, under the
/// same secrets. No table holds the path of `root`, so it can be moved or copied. The key phrase is written
/// only into the user's file below the configuration folder `configuration`. Throws when `root` exists and is
/// not an empty folder. Its settings name `repairTool` as the program that repairs a damaged table.
Secrets makeInstallation(Kind kind, const std::filesystem::path& root,
                         const std::filesystem::path& repairTool = {},
                         const std::filesystem::path& configuration = userConfigurationFolder());

}  // namespace rvde::sample
