#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Gives a line or sub-unit that has grids the grid that best suits its new frame colour and paint, and asks
/// the user to verify it. Where none does, its grid code becomes "????" and its grid colour "??".
void comgridcolorcodeconversion(const OpenOrder& order, Row& row);

}  // namespace rvde
