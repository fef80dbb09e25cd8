#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The accessories of `rvaccy` that fit the line's series, model and flange. One that no longer fits shows as
/// None, and stays stored while there is another to choose. With nothing to choose, the list locks itself.
extern const OptionControl lstfaccessories;

}  // namespace rvde
