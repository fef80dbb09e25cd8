#pragma once

#include "session/order_tables.h"

namespace rvde {

/// Whether a line of package P1N or XV4 is too large for the package's standard glass and must be dual
/// glazed. A mulled or T-bar line must when any of its units must.
bool dualglazerequired(const OrderTables& tables, const Row& line);

}  // namespace rvde
