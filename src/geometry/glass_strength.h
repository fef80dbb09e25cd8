#pragma once

// A pane's strength is its nominal thickness in tenths of a millimetre: 22, 28, 30, 31, 39, 47 or 57. The
// tables hold it as a code of two digits.

#include <string>
#include <string_view>

#include "geometry/lites.h"

namespace rvde {

class Session;

/// The strength that a code stands for, and 0 for an empty one.
int strengthOfCode(std::string_view code);

/// The strength in which a glass type, or a coating, is made for one that is wanted. An unknown code gives
/// 22, and so does a wish above all that is made.
int getGlassTypeStrength(std::string_view glassType, int wanted);
int getLoweTypeStength(std::string_view lowE, int wanted);

/// The least strength that the area of a lite allows. Some dealers may go by special, larger areas.
enum class AreaLimits { Standard, Special };
int getMinimumGlassStrength(Session& session, const Row& unit, Lite lite, AreaLimits limits);

/// The strength code that a lite has at no extra charge; empty when its glass and coating are not on offer.
std::string comgetdefaultglassstrength(Session& session, const Row& unit, Lite lite = Lite::Fixed);

}  // namespace rvde
