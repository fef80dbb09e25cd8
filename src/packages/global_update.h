#pragma once

#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// Gives every line of the order the value that `source` has for an option, such as "FFOAM". It acts only
/// in edit mode.
void comglobalupdate(const OpenOrder& order, const LineUnit& source, std::string_view option);

}  // namespace rvde
