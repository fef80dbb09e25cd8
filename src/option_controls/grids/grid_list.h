#pragma once

#include "option_controls/option_control.h"
#include "option_controls/option_page.h"

namespace rvde {

/// The grid type list: the bar's type, colour and code in one pick, from those that suit the frame's colour.
/// It is named for its page, as "optFgridPage1".
extern const OptionControl lstfgrid;
std::string gridListName(const OptionPage& page);

/// As "optSDLgrids": switches the grid list, and the grid chosen, between bars inside the glass and simulated
/// divided lites. It must be on the page before that list.
extern const OptionControl chksdlgrids;

}  // namespace rvde
