#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Moves a line and its sub-units between the 1000 and the 3000 series, where the other has such a model.
/// False when that could not be tried, which the user has been told.
bool convertashmeadowto3000(const OpenOrder& order, Row& line);

}  // namespace rvde
