#pragma once

// The sub-units of a bay, a bow, a mull or a T-bar line. All changes stay pending until the order is saved.

#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// Gives the line that number of units, with its production counters and its opening, and deletes the units
/// that it had.
void resetUnitCount(const OpenOrder& order, Row& line, int count);

/// Adds the line's units. Those of a bay or bow start at 0 by 0, and those of a plain mull have no model yet.
void addUnits(const OpenOrder& order, const Row& line);

/// Makes a mulled unit anew as `modelNumber`, built as `model` of `kxwin` says. It keeps its identity, its
/// sizes and the options that the model can take. Grids differ too much between models, so they go.
void changeUnitModel(const OpenOrder& order, Row& line, Row& unit, std::string_view modelNumber,
                     const Row& model);

}  // namespace rvde
