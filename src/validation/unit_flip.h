#pragma once

#include <vector>

namespace rvde {

class OpenOrder;
class Row;

/// Lets the first two units of a line change places, or the two under a transom. Each takes its sizes and
/// options along, while the unit and serial numbers stay. Answers the two, or none when one is missing.
std::vector<Row> flipUnits(const OpenOrder& order, const Row& line);

}  // namespace rvde
