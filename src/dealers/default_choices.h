#pragma once

// What an account can choose as its own option defaults, in the words that the user sees.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class Session;

inline constexpr std::string_view kLowEOption = "LowE";

std::vector<std::string> optionsWithDefaults();

/// The defaults of an option, which is named in any letter case. Only those of "LowE" depend on the window
/// line, and without a line that has them the one row asks for it.
std::vector<std::string> defaultChoices(const Session& session, std::string_view option,
                                        std::string_view windowLine);

}  // namespace rvde
