#pragma once

namespace rvde {

class OpenOrder;

/// Mends an order as it is opened: removes simulated divided lites of an unknown code, turns the auto locks
/// beside known ones into cam locks, and replaces retired grid codes. It commits at once, and tells the user
/// of changed locks. False when the commit failed; the changes are then pending, and the user has not been
/// told.
[[nodiscard]] bool comsdllockcheck(const OpenOrder& order);

}  // namespace rvde
