#pragma once

// The Glorand dealer's packages: XV4, its form of P1N, and the dual-glazed XV1, XV2 and XV3, which also fix
// strength, stiffener, locks and screen.

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// Writes `action`'s package on the line and each of its sub-units. An action of no XV package writes
/// nothing.
void postspecialpackageglorand(const OpenOrder& order, Row& line, std::string_view action);

}  // namespace rvde
