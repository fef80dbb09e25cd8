#pragma once

// A screen can be a line of its own, as the part "SCRN". Its type says what fit, bar, handing and rollers it
// can have, so those four are built again after a change of type. None of these refuses on a batched order.

#include "option_controls/option_control.h"

namespace rvde {

extern const OptionControl txtfhorscrn;
extern const OptionControl txtfverscrn;
extern const OptionControl lstfscreenclr;
extern const OptionControl lstfscreenhnd;
extern const OptionControl lstfscreensiz;
extern const OptionControl lstfscreenbar;
extern const OptionControl lstfmeshtype;

/// Also stands on the page of a patio door, where its handler and the screen list lock it, and where a
/// batched order does refuse.
extern const OptionControl chkfuscrnroll;

}  // namespace rvde
