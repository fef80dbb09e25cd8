#pragma once

// KELDROWAN's two packages, STRIP and CPLUS. They fix the options of single windows of the 30 to 35 series
// and of 38 patio doors, write them on every posting, and leave sub-units and other lines alone.

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

void postspecialglasspackage_keldrowan(const OpenOrder& order, Row& line, std::string_view action);

}  // namespace rvde
