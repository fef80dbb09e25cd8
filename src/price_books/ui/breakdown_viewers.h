#pragma once

// The two windows that explain the figures of a window line.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// How the line came by its list price.
void compricetape(const OpenOrder& order, const Row& line);

enum class CostSource { Actual, BillOfMaterials };

/// The line's material cost part by part, as the last cost run left it. A window that is already open is
/// brought forward.
void comshowcosts(const OpenOrder& order, const Row& line, CostSource source);

}  // namespace rvde
