#pragma once

namespace rvde {

class OpenOrder;

/// Asks, and then posts a pending deferred-screen order: its delivery fields go to the window order's pieces,
/// and a SUPER user's posting of an order with a ship date and a route makes it available to production
/// (priority 2), which cannot be undone. Anyone else's leaves it pending without ship date or route. The
/// order is saved, its edit ended and it is mirrored; after a failed save it stays in edit mode, as it was.
void postdeferredscreenorder(const OpenOrder& order);

}  // namespace rvde
