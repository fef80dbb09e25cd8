#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// Foam fill: "F" none, "M" main frame, "T" frame and sash. A wood interior locks foam that is set.
extern const OptionControl lstffoam;

/// Frame stiffener: "N" none, "S" steel, "G" fiberglass. Large sliders and single hungs must have one.
extern const OptionControl lstfmfstiff;

}  // namespace rvde
