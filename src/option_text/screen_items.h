#pragma once

// Items about the insect screen.

#include "option_text/description.h"

namespace rvde::option_text {

/// Its colour, frame and mesh, and its rollers.
void screen(Description& text);

/// For the plant: whether the screen is put in, boxed or sent later.
void screenHandling(Description& text);

/// The window that a screen sold alone is for.
void screenOnlyModel(Description& text);

}  // namespace rvde::option_text
