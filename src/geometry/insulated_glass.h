#pragma once

#include "session/line_unit.h"

namespace rvde {

class Session;

/// Turns the glass options of a line or sub-unit into each lite's strength, overall thickness and pane specs,
/// after making the triple-glaze override agree with the number of panes. A row without a glass area is left
/// alone. `header` is that of the row's order.
void comglasstrength(Session& session, const Row& header, LineUnit rows);

}  // namespace rvde
