#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFgrid": the bar's type, colour and code in one pick, from those that suit the frame's colour.
extern const OptionControl lstfgrid;

/// As "optSDLgrids": switches the grid list, and the grid chosen, between bars inside the glass and simulated
/// divided lites. It must be on the page before that list.
extern const OptionControl chksdlgrids;

}  // namespace rvde
