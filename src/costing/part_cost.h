#pragma once

#include <optional>
#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// The material cost of one part, such as "GLASS", of a line or of one of its sub-units, worked out from its
/// bill of material on the rows as given, which may be a changed copy. No usage is recorded and no stock
/// moves, so it serves dealers too. A quantity of 0 means the unit's own; `xoxSash` is "L" or "R" for the
/// one tempered sash of an XOX slider. The vent glass of a unit of several operating sashes is that of one.
/// Nothing when a costing table is missing.
std::optional<Decimal> comgetcostforonepart(const OpenOrder& order, const LineUnit& unit,
                                            std::string_view part, int quantity = 0,
                                            std::string_view xoxSash = {});

}  // namespace rvde
