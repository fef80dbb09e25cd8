#pragma once

// What becomes of a line with a unit that is too large. Only the first such unit is dealt with: the line is
// priced again and the user is told. Each answers whether there was one. `measured` holds each unit's limits,
// in unit order, as they were looked up when the check measured the units.

#include <vector>

#include "validation/model_limits.h"

namespace rvde {

class OpenOrder;
class Row;
struct SizeCheckScreen;

/// Over its width or height, the line and all its units are set to 0 by 0. Over its area alone, it stays.
bool enforceMulledMaximums(const OpenOrder& order, Row& line, const std::vector<MaximumSizes>& measured,
                           const SizeCheckScreen& screen);

/// The unit is cut down, and keeps that as its custom size.
bool enforceTbarMaximums(const OpenOrder& order, Row& line, const std::vector<MaximumSizes>& measured,
                         const SizeCheckScreen& screen);

/// All the units are set to 0 by 0, and the line keeps its size. Their limits are looked up at the sizes
/// they have.
bool enforceTransomMaximums(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

}  // namespace rvde
