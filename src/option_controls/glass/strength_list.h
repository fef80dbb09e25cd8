#pragma once

#include "option_controls/prompt.h"

namespace rvde::glass {

/// After a change of glass type: offers the strengths that the new glass is made in, and stores the one
/// shown. The next line does not start with it, since the user has not chosen it.
void fitStrengthToGlass(Prompt& strengthList);

}  // namespace rvde::glass
