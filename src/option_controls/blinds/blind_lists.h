#pragma once

// Blinds between the panes. Both lists work on the line.

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFblind": the colour, or "F" for none. Building it takes the blinds off a line whose glass or grids
/// rule them out, and locks both lists.
extern const OptionControl lstfblind;

/// As "optFblindhnd": the side of the slider that works them.
extern const OptionControl lstfblindhnd;

/// Whether the line's model lets that side be chosen.
bool hasBlindHanding(const Row& line);

}  // namespace rvde
