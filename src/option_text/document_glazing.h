#pragma once

// How the document words a line's glazing and its glass package, and the glass that a package leaves unsaid.

#include "option_text/description.h"

namespace rvde::option_text {

/// Dual or triple, with the gas and the spacer; then the package, if the line has one.
void documentGlazing(Description& text);

/// Coating, glass, tempering, frost and film, unless the package has said it all.
void documentGlass(Description& text);

}  // namespace rvde::option_text
