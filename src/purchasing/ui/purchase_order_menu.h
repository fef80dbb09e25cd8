#pragma once

namespace rvde {

class Session;

/// The plant's purchase orders: glass and screens by batch or work order, screens from the schedule, and
/// paint, with the paint sweep for SUPER.
void runPurchaseOrderMenu(Session& session);

}  // namespace rvde
