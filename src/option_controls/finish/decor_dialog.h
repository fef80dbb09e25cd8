#pragma once

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// Lets the user paint a line or an accessory line, starting from two paint codes, which may be blank. On
/// Accept it writes the decor and all that follows from it. It does not reprice.
void comcolorselect(const OpenOrder& order, Row& row, std::string_view outside, std::string_view inside);

}  // namespace rvde
