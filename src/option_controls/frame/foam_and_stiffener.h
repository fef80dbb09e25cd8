#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// Foam fill: "F" none, "M" main frame, "T" frame and sash. A wood interior locks foam that is set.
extern const OptionControl lstffoam;

/// Keeps the foam of the line in hand in step with a decor that has just been chosen.
void matchfoamtodecor(LineWorkspace& form);

/// Frame stiffener: "N" none, "S" steel, "G" fiberglass. Large sliders and single hungs must have one.
extern const OptionControl lstfmfstiff;

/// Builds the stiffener list again on every page that holds it, once the sizes of the line or its units have
/// changed, so that a slider or hung window grown too big for none gets its stiffener while it is edited.
void fitStiffenersToSizes(LineWorkspace& form);

}  // namespace rvde
