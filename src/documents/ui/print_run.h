#pragma once

namespace rvde {

class OpenOrder;

/// What [F8] does: draws the order's windows, asks where the document is to go, and prints, opens or sends
/// it.
void printOrder(const OpenOrder& order);

}  // namespace rvde
