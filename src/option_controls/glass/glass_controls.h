#pragma once

// The prompts that make up the insulated glass. They rebuild one another, by these names and only where a
// page has them, so building any of them twice does no more than building it once.

#include <string_view>

#include "option_controls/option_control.h"

namespace rvde {

namespace glass {
inline constexpr std::string_view kType1 = "optFglassty1";
inline constexpr std::string_view kType2 = "optFglassty2";
inline constexpr std::string_view kTempered1 = "optFgltmprd1";
inline constexpr std::string_view kTempered2 = "optFgltmprd2";
inline constexpr std::string_view kStrength = "optFglstr";
inline constexpr std::string_view kCoating = "optFlowe";
inline constexpr std::string_view kUpgrade = "optFglovride1";
inline constexpr std::string_view kThickness = "optFgloa";
inline constexpr std::string_view kGas = "optFargon";
}  // namespace glass

// Of one lite of the page's record. The digit that ends the prompt's name says which.

/// For special glass it puts a description box beside itself.
extern const OptionControl lstfglassty;
extern const OptionControl lstftempered;

// Of the line, and so of all its units.

/// The low-E coating. Building the list of a triple-glazed line replaces a coating that it does not offer.
extern const OptionControl lstflowe;

/// The least strength; a large or tempered lite gets more.
extern const OptionControl lstfglstr;

/// Triple glazing, sound glass, and the packages of two unlike panes.
extern const OptionControl lstfglovride;

/// In-lite tempering, which takes the place of tempering lite by lite.
extern const OptionControl lstfilt;

/// The overall thickness: chosen for an IGU, and typed for other glass that is sold alone.
extern const OptionControl lstfgloa;
extern const OptionControl txtfgloa;

extern const OptionControl lstfargon;
extern const OptionControl lstfbreather;
extern const OptionControl lstfglspacer;

/// The protective film, which a painted window always has.
extern const OptionControl lstfpreserve;

}  // namespace rvde
