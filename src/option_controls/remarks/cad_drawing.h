#pragma once

// Glass that is sold alone can go with a CAD drawing, for a fee. Special grids and shapes must.

#include <string>

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFautocad" on the line's page.
extern const OptionControl lstfautocad;

/// The line has just been given something special: locks the request, and tells the user of the fee.
void requireDrawing(LineWorkspace& form, std::string message);

/// Withdraws a locked request, unless the line still needs the drawing.
void releaseDrawing(LineWorkspace& form);

}  // namespace rvde
