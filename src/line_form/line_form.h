#pragma once

namespace rvde {

class OpenOrder;

/// Runs the line form on an open order, and returns when the user leaves it.
///
/// It starts in the order's edit mode and may leave it in the other one, so the caller reads `geditmode`
/// again. When `gexittoupdatechanges` is then set, someone else has saved the order and it must be closed.
/// Changes that were not saved there are still pending in the order's tables.
void runLineForm(OpenOrder& order);

}  // namespace rvde
