#pragma once

#include "option_controls/option_control.h"

namespace rvde {

class LineEditor;

extern const OptionControl txtfqty;

/// Gives the line in hand the quantity that the box shows, and at least 1.
void applyQuantity(LineEditor& editor);

}  // namespace rvde
