#pragma once

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// Takes 3/16 inch from each of the two lines that an ADDMULL line joins, to make room for the wider mull bar
/// of the 3000 series. It asks first, works once for each ADDMULL line and only at a plant, and reprices
/// nothing.
void adjustMullGap(const OpenOrder& order, Row& addMull);

}  // namespace rvde
