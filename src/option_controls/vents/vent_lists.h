#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// A fresh air vent. It takes its height from the glass, and a narrow casement or awning cannot have one.
extern const OptionControl lstfvntl;

/// The side that opens, is hinged, or has a shape's long leg.
extern const OptionControl lstfventopn;

/// What limits the opening: "T" vent stop, "H" plunge lock, "S" WOCD lock, "F" nothing.
extern const OptionControl lstfvstop;

}  // namespace rvde
