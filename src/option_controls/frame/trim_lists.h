#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The jamb extension's colour, "--" for none, and the number of its pieces.
extern const OptionControl lstfvcb;
extern const OptionControl txtfvcbqty;

/// Bent flat trim of a special shape: "N", or "1" to "5" pieces.
extern const OptionControl lstfflattrim;

/// The support cables of a bay or bow.
extern const OptionControl lstfcables;

/// A door's brick mould, and the width of its jamb.
extern const OptionControl lstdfbrickclr;
extern const OptionControl lstdfbayjamb;

}  // namespace rvde
