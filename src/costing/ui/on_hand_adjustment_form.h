#pragma once

namespace rvde {

class Session;

/// "Auto Adjustment to Inventory On Hand": one line's material, found by order and item or by its batch,
/// added to the parts' on-hand pieces or taken off them (`AdjustOnHand`).
void adjustOnHand(const Session& session);

}  // namespace rvde
