#pragma once

// Items about locks, handles and cranks.

#include "option_text/description.h"

namespace rvde::option_text {

/// The lock and handle of a patio door, or the sash locks of a window.
void locks(Description& text);

/// The operator of a casement or an awning, and the frame of its screen, which hangs inside.
void casementHardware(Description& text);

void handles(Description& text);

}  // namespace rvde::option_text
