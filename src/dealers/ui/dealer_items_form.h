#pragma once

// A dealer's own priced items, such as labour, for the accessory lines of its quotes. An item's type is the
// part number of the lines that it serves.

namespace rvde {

class Row;
class Session;

/// Lets the user add, edit, delete and import the logged-in account's items. Each change is written at once.
void editdealeritems(Session& session);

/// What came of offering the dealer's items to an accessory.
enum class DealerItemOffer { NoItems, Closed, Picked };

/// When the account has items for an accessory's part number, shows the list, and a double-click gives the
/// accessory that item's description and amount. `Closed` when the list was shown and left without a pick.
DealerItemOffer pickDealerItem(Session& session, Row accessory);

}  // namespace rvde
