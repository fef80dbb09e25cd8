#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// For `OptionControl::key` of a button that Enter must pass, as it passes the lists, and not press.
bool enterMovesOn(Prompt& button, PromptKey key);

}  // namespace rvde
