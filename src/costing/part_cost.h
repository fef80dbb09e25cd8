#pragma once

#include <optional>
#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// The material cost of one part, such as "GLASS", of a line or of one of its sub-units. No usage is
/// recorded. A quantity of 0 means the line's own. Nothing when the cost cannot be worked out.
std::optional<Decimal> comgetcostforonepart(const OpenOrder& order, const LineUnit& unit,
                                            std::string_view part, int quantity = 0);

}  // namespace rvde
