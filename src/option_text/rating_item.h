#pragma once

#include "option_text/description.h"
#include "ratings/energy_rating.h"

namespace rvde::option_text {

/// A single window and a T-bar line are rated whole, and a mulled line unit by unit.
void energyRating(Description& text);

/// "UV=.28   SHG=.25   VL=.51". Nothing without a U-value.
void addRating(Description& text, const EnergyRating& rating);

}  // namespace rvde::option_text
