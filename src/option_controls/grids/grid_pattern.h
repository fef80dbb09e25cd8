#pragma once

// How the bars of a grid are laid out. A change of pattern or placement counts the bars afresh.

#include "option_controls/option_control.h"

namespace rvde {

/// A pattern of `rvgridpattn`. Building it turns the old codes "2V" and "4V" into valances.
extern const OptionControl lstfgridpattn;

/// The lites that carry the grid.
extern const OptionControl lstfsashgrid;

/// The overall height of a valance, at most half that of the glass.
extern const OptionControl txtfgridhght;

}  // namespace rvde
