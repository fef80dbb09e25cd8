#pragma once

#include <optional>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// A rough opening, in decimal inches.
struct StockDoorSize {
  Decimal width;
  Decimal height;
};

/// Lets the user pick one of the stock sizes of a line's model and package.
std::optional<StockDoorSize> comstockdoorsizes(const OpenOrder& order, const Row& line);

}  // namespace rvde
