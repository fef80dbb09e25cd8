#pragma once

// Items about the sashes that open: which side, how far, and what stops them.

#include "option_text/description.h"

namespace rvde::option_text {

/// Which panel slides, where the hinge is, or which leg of a shape is the long one.
void ventSide(Description& text);

void egressHinge(Description& text);

/// The vent's share of the unit. Each text has its own idea of which rows have one.
void ventOpening(Description& text);

void ventStops(Description& text);
void plungeLock(Description& text);
void ventilatorBar(Description& text);

/// One dealer's sliders get it.
void windowPlunger(Description& text);

}  // namespace rvde::option_text
