#pragma once

// After its route or ship date has changed, an order moves to the ship file of its new delivery day.

namespace rvde {

class OpenOrder;

void updateroutefromwom(const OpenOrder& order);

/// The same for the order's screen rows, by the header's route and estimated ship date.
void updateroutefromwds(const OpenOrder& order);

/// Takes an order that changes hands off its ship file, and clears the shipping marks of its pieces.
void compurgeshipdata(const OpenOrder& order);

}  // namespace rvde
