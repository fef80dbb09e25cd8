#pragma once

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// Lets the user pick a standard bay of the group for `line`. Its projection, jamb, angle and unit sizes are
/// left in `order.currentLine()`, and seven zeros when the user cancels. The line itself is not changed.
void combayworks(const OpenOrder& order, const Row& line, std::string_view bayGroup);

}  // namespace rvde
