#pragma once

#include <string_view>

namespace rvde {

class Row;

/// The side, "L" or "R", on which a casement unit of the line is hinged unless the user says otherwise.
std::string_view comsetmulticasementhingeside(const Row& line, const Row& unit);

}  // namespace rvde
