#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Gives a window line that has no package the one last chosen, or else its dealer's default.
void determinepackageentitlement(const OpenOrder& order, Row& line);

}  // namespace rvde
