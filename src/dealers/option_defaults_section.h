#pragma once

// The section "[OPTIONDEFAULTS]" of an account's settings in plain words, as its editor shows it:
// "flowe=270{qarn3}[41*](4121)" is the row LowE, "LowE2 270", "3000 Series", "41*", "4121".

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

struct OptionDefaultWords {
  std::string option;
  std::string preset;
  std::string line;
  std::string inclusions;
  std::string exclusions;

  friend bool operator==(const OptionDefaultWords&, const OptionDefaultWords&) = default;
};

/// One row as loaded: its words, and the entry as it stood, for a row whose words cannot say it all.
struct LoadedOptionDefault {
  OptionDefaultWords words;
  std::string stored;
  bool isKnown = true;
};

/// The entries of the first section, trimmed and in lower case, without blank ones and those that begin
/// with "{".
std::vector<LoadedOptionDefault> readOptionDefaults(std::string_view memo);

/// The entry of a row; empty for a row without an option.
std::string optionDefaultEntry(const OptionDefaultWords& row);

/// The memo with the section first, made of `entries`, and all else as it was but for the first section.
std::string withOptionDefaults(std::string_view memo, const std::vector<std::string>& entries);

/// The product lines that an account may order, in words: "All" first.
std::vector<std::string> linesAvailable(std::string_view productRestrictions);

}  // namespace rvde
