#pragma once

#include <utility>

#include "platform/tables/row.h"

namespace rvde {

/// The row that a rule works on, with the line that it belongs to. Either may be a detached copy.
struct LineUnit {
  /// The line itself.
  LineUnit(const Row& line) : line(line), unit(line) {}

  /// One sub-unit of a mulled or T-bar line.
  LineUnit(Row line, Row unit) : line(std::move(line)), unit(std::move(unit)) {}

  bool isSubUnit() const { return unit != line; }

  Row line;
  Row unit;
};

}  // namespace rvde
