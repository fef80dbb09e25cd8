#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// How the frame meets the wall: `fsflange` with the flags `fjchannel` and `fkframe`. Building the list drops
/// a flange that the model and colour cannot have, and an accessory that does not go with the flange.
extern const OptionControl lstfsflange;

/// Fin removal: "F" none, "T" the nailing fin, "S" the flush fin. Its rows follow the flange.
extern const OptionControl lstfrfin;

}  // namespace rvde
