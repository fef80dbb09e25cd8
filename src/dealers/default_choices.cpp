/*
 * Supplies the options that can have a default and the choices for each. Most choices stand in a
 * fixed table, split at the bars when asked for. Packages depend on the session's package table
 * and coatings on the window line, so both are worked out before that table is searched.
 */
#include "dealers/default_choices.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kPackageOption = "Option Package";
constexpr std::string_view kYesOrNo = "Yes|No";

struct Offered {
  std::string_view name;

  /// Between bars.
  std::string_view defaults;
};

// The order here is the order in which `optionsWithDefaults` returns the names. The two entries
// without defaults get theirs from `packageCaptions` and `coatingsOf`.
constexpr Offered kOptions[] = {
    {kPackageOption},
    {"Flush Fin", kYesOrNo},
    {"Remove Fin", kYesOrNo},
    {"Foam Fill", "No|Sides & Top Only|Frame and Sash"},
    {"Ventilator", kYesOrNo},
    {"Plunge Lock", kYesOrNo},
    {"Sash Lock",
     "1 Cam Lock|2 Cam Locks|1 Auto Lock|2 Auto Locks|1 Zinc Lock|2 Zinc Locks|1 Positive Action Lock|"
     "2 Positive Action Locks"},
    {"Keyed Lock", kYesOrNo},
    {kLowEOption},
    {"Screen",
     "Regular/Half|Regular/Full|Regular/Pull-Rail|Ultra-View/Half|Ultra-View/Full|Ultra/Pull-Rail|"
     "PD Heavy-Duty/Ultra-View|PD Heavy-Duty/Reg Scrn|PD Extruded/Reg Scrn|PD Extruded/Ultra-View|None"},
    {"Glass Strength", "Regular (22)|Double (30)|Mid Triple (39)|Triple (47)|Quarter (57)"},
    {"Glazing Upgrade", "Sound Glass|Triple Glaze|None"},
    {"Preserve", kYesOrNo},
    {"Breather Tube", kYesOrNo},
    {"Measure Type", "Rough Opening|Tip to Tip"},
    {"Vent Stop", "Vent Stop|Plunge Lock|WOCD Lock|None"},
};

/// By how the window line's name begins.
constexpr Offered kCoatings[] = {
    {"4000 series", "LowE3 366 Neat|Valtis Neat"},
    {"all", "LowE3 366 Neat|Valtis Neat"},
    {"3000 series", "LowE2 270 Neat|LowE3 366|LowE3 366 Neat|Valtis Neat"},
    {"2000 series", "LowE2 270 Neat|LowE3 366|LowE3 366 Neat|Valtis Neat"},
    {"insulated glass unit", "LowE2 270|LowE2 270 Neat|LowE3 366|LowE3 366 Neat|Valtis Neat"},
};

// Package code, then the caption offered for it. The codes must be in capitals, as the table's
// codes are raised to capitals before they are compared.
constexpr std::pair<std::string_view, std::string_view> kPackages[] = {
    {"QM", "366/Neat"},  {"MR", "270/Argon"}, {"R4", "R4"},       {"BEST", "Best"},
    {"BETTR", "Better"}, {"GOOD", "Good"},    {"SS1", "Solar"},   {"P1N", "uBrace"},
    {"XV1", "Standard"}, {"XV2", "Advanced"}, {"XV3", "Premium"}, {"XV4", "PremPlus"},
};

std::vector<std::string> packageCaptions(const Session& session) {
  std::vector<std::string> listed;
  for (const Row& package : session.reference(rvoptpack::table).rows())
    listed.push_back(upper(trim(package[rvoptpack::fpackcode])));

  std::vector<std::string> captions;
  // Walks the fixed list and not the table, so captions keep this order and a code stored twice
  // gives one caption. Rows "ss1" and "R4" give "R4", then "Solar"; a stored code without a pair
  // here gives nothing.
  for (const auto& [code, caption] : kPackages) {
    if (std::ranges::count(listed, code) > 0) captions.emplace_back(caption);
  }
  return captions;
}

std::vector<std::string> coatingsOf(std::string_view windowLine) {
  for (const Offered& line : kCoatings) {
    // A longer name matches too: "3000 Series Slider" gets the four coatings of "3000 series".
    if (beginsWithAnyCase(windowLine, line.name)) return split(line.defaults, '|');
  }
  // With no matching line, the one entry is a message to the user and not a coating.
  return {"Please choose a window line before selecting the Default Lowe Option"};
}

}  // namespace

std::vector<std::string> optionsWithDefaults() {
  std::vector<std::string> names;
  for (const Offered& option : kOptions) names.emplace_back(option.name);
  return names;
}

std::vector<std::string> defaultChoices(const Session& session, std::string_view option,
                                        std::string_view windowLine) {
  // Has to come before the loop, where this option's entry has no choices to split.
  if (sameTextAnyCase(option, kPackageOption)) return packageCaptions(session);
  if (sameTextAnyCase(option, kLowEOption)) return coatingsOf(windowLine);
  // Settles: the option-defaults editor, which specifies the coastal hardware's row, gives it "Yes" and "No";
  // it is not offered for a new row.
  if (sameTextAnyCase(option, "Coastal Hardware")) return split(kYesOrNo, '|');
  // The whole name must match, in any case: "vent stop" gives four choices, an unknown option an
  // empty list.
  for (const Offered& offered : kOptions) {
    if (sameTextAnyCase(option, offered.name)) return split(offered.defaults, '|');
  }
  return {};
}

}  // namespace rvde
