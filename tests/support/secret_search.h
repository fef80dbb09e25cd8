#pragma once

// Where a password or key turned up that it must never reach: what the user was shown or the log was
// given, and every file of an installation, its tables and logs among them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/recorded_prompts.h"

namespace rvde {

/// Each place that holds `secret` as it is typed, described for a failure message; empty when none does.
std::vector<std::string> placesHolding(std::string_view secret, const RecordedPrompts& prompts,
                                       const std::filesystem::path& folder);

}  // namespace rvde
