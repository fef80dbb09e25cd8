#pragma once

// The tier packages of two dealer groups, each behind one program: NORTHLUX's BEST, BETTR and GOOD, and the
// TORVA dealers' TORVA, ZELKA and PAVEN. As a package is chosen they write the line and each of its
// sub-units; a later posting only confirms the line's package code.

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

void postspecialglasspackage_plenk(const OpenOrder& order, Row& line, std::string_view action);
void postspecialglasspackage_wub(const OpenOrder& order, Row& line, std::string_view action);

}  // namespace rvde
