#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The description of an accessory line. A double or right click offers the dealer's own items for its part
/// number. It works on a batched order too.
extern const OptionControl txtfdescript;

}  // namespace rvde
