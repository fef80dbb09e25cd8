#pragma once

// Units of production, patio-door screens and accessory lines carry the ship list they travel on.

#include <string_view>

namespace rvde {

class Row;

/// Puts the row on the list of that stem.
void markRoute(Row& row, std::string_view stem);

/// Takes it off any list.
void clearRoute(Row& row);

}  // namespace rvde
