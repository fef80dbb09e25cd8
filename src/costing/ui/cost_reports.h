#pragma once

namespace rvde {

class OpenOrder;

/// Writes the cost report of the order, and says where it is.
void comcosttemplate2(const OpenOrder& order);

/// Writes the costs of its lines to a workbook.
void copycoststoexcell(const OpenOrder& order);

}  // namespace rvde
