#pragma once

// Three small dialogs of the deferred screens: the picker of a route list or manifest, a date, and how a
// purchase-order file or route is to be posted to an order's pieces.

#include <string>
#include <string_view>

#include "deferred_screens/ship_list_picker.h"

namespace rvde {

class Session;

/// What the picker reads and sets: the name chosen, what it says, the dealer and the date limit.
struct ShipListPick {
  ShipListChoice chosen;
  ShipListKind kind = ShipListKind::RouteList;
};

/// "Open Delivery Route List  or Manifest". Mode 1 asks for dealer and date and answers blank, modes 2 to 4
/// answer the chosen name; mode 4, for deferred screens, keeps the caller's date limit. "CANCEL" when the
/// user cancels, blank when the window is closed.
std::string rvship2b(const Session& session, int mode, ShipListPick& pick);

/// One date; blank when the user cancels or enters none. A blank caption gives " Enter Date".
Date comgetdate1(const Session& session, std::string_view caption);

/// 1 to 4, the way of posting chosen, or 0 when the user cancels. `whoCalled` is "PO" or "SHIPPING".
int comdefscrnaction(const Session& session, std::string_view whoCalled, std::string_view callingValue);

}  // namespace rvde
