#pragma once

// A dealer's own priced items, such as labour, for the accessory lines of its quotes. An item's type is the
// part number of the lines that it serves.

namespace rvde {

class Row;
class Session;

/// Lets the user add, edit, delete and import the logged-in account's items. Each change is written at once.
void editdealeritems(Session& session);

/// When the account has items for an accessory's part number, shows the list, and a double-click gives the
/// accessory that item's description and amount. True when it did.
bool pickDealerItem(Session& session, Row accessory);

}  // namespace rvde
