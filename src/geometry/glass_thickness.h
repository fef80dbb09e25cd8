#pragma once

#include <optional>
#include <string_view>

#include "geometry/lites.h"
#include "session/line_unit.h"

namespace rvde {

/// The overall thickness of a lite's insulated unit, in inches: 0 for a series without a rule, and nothing
/// for a row without a model or of glass alone, whose thickness is typed. `header` is that of the row's
/// order. `override` is the lite's glass override as the configuration was given it; without one, the row's.
std::optional<Decimal> comiguoa(const Row& header, const LineUnit& rows, Lite lite,
                                std::optional<std::string_view> override = std::nullopt);

}  // namespace rvde
