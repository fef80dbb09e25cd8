#pragma once

namespace rvde {

class OpenOrder;

/// Asks, and then posts an order of deferred screens.
void postdeferredscreenorder(const OpenOrder& order);

}  // namespace rvde
