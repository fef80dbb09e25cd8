#pragma once

// After its route or ship date has changed, an order moves to the ship list of its new delivery day. The
// list it leaves is kept in `ShipFileInHand` until the order is stored.

#include <string_view>

#include "plant/route_removal.h"
#include "platform/base/date.h"

namespace rvde {

class OpenOrder;

/// Takes the order off a list that no longer matches its route and estimated ship date, and files it on the
/// right one. Only orders of which something is made at this plant.
void updateroutefromwom(const OpenOrder& order);

/// The same for the order's screen rows, by the header's route and estimated ship date.
void updateroutefromwds(const OpenOrder& order);

/// Whether a list's key ("SND0315001", or a stored list name) still fits the route and the date. The route is
/// compared only as far as `route` reaches, and the year never counts.
bool routeKeyMatches(std::string_view key, std::string_view route, Date date);

/// The lines and accessory lines made at this plant.
int checkmanufacturingassignment(const OpenOrder& order);

}  // namespace rvde
