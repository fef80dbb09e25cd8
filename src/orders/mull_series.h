#pragma once

// Which models can be mulled together. The first letter of a mulled line's model names its series.

#include <optional>
#include <string>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class Session;

/// The rows of `kxwin` that the line's units may choose from, in the table's order.
std::vector<Row> modelsOfferedForMull(Session& session, const Row& line);

/// What the line's series says of a model of `kxwin`. What it accepts differs a little from what is offered.
struct MullVerdict {
  /// Why the model cannot be a unit of the line.
  std::optional<std::string> refusal;

  /// A special shape of the 3000 series, which is bought in, while its 3310 twin is made in house.
  bool isBoughtInShape = false;
};
MullVerdict judgeMullUnit(const Row& line, const Row& model);

}  // namespace rvde
