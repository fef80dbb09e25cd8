#pragma once

// The model box, where a line is born or replaced. What is typed there becomes a window of `kxwin`, a part of
// `kxitm`, or a free-hand line.

#include "option_controls/option_control.h"

namespace rvde {

class LineEditor;

extern const OptionControl txtfmodelno;

/// Each lets the user pick a number into the box. It is judged like a typed one, when the box is left.
void browseModels(LineEditor& editor);
void browseParts(LineEditor& editor);

}  // namespace rvde
