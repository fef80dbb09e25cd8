#pragma once

#include "option_controls/option_control.h"

namespace rvde {

class LineEditor;

extern const OptionControl cmbfmeasurety;

/// Offers the measure types of the window in hand. A model that is measured in one way only gets that one.
void showMeasureType(LineEditor& editor);

/// Gives the window in hand the measure type shown, and works its sizes out again. The first pass over a new
/// line also builds its pages and prices it.
void applyMeasureType(LineEditor& editor);

}  // namespace rvde
