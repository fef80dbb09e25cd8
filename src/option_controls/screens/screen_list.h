#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The insect screen of a window or door. Building it brings the stored code within what the model, the frame
/// and the paint allow; a model of no known kind gets no rows and keeps its code.
extern const OptionControl lstfscreen;

/// The "?" that opens the leaflet on the folding screen.
extern const OptionControl cmdwhatisdozozu1;

}  // namespace rvde
