#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Makes a line of model 6020, 6030, 6040 or 6050 a T-bar line of two to five 6010 units, and sizes and
/// prices it. Any other line is left alone.
void validate6010tbar(const OpenOrder& order, Row& line);

}  // namespace rvde
