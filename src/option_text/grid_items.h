#pragma once

#include "option_text/description.h"

namespace rvde::option_text {

/// Up to two phrases, each with the kind of grid, the panels that carry it and their bars, and then the
/// height of a valance.
void grids(Description& text);

}  // namespace rvde::option_text
