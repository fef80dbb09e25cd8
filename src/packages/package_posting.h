#pragma once

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// Gives a line and its sub-units the glass and options of a package. `identifier` is the package's code
/// followed by "_PACKAGE".
void postspecialglasspackage(const OpenOrder& order, Row& line, std::string_view identifier);

}  // namespace rvde
