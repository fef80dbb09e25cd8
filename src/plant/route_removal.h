#pragma once

// Taking an order off route ship lists again.

#include <string_view>

namespace rvde {

class OpenOrder;
class Session;
class Row;
class Table;

/// Takes the order off the open list that its `fclaimno` names and clears the route marks of its free units,
/// of its patio doors' screens and of all its accessory lines. The list stays in `ShipFileInHand` with its
/// deletions pending, and the marks in the order's buffers, for the save to commit. Only at a plant, and only
/// for SUPER and PLANT. False when the list could not be opened, which the user has been told, or when the
/// screens' list in hand could not be stored first.
bool compurgeshipdata(const OpenOrder& order);

/// The same for the screens' own shipment: their row on the list that `screen` names, and the marks of the
/// order's unshipped screen pieces.
bool compurgeshipdata_kxwds(const OpenOrder& order, const Row& screen);

/// Deletes every row of the order, its "-DS" rows included, from every open list of the ship folder, at once.
/// Lists it empties stay, manifests are never touched, and a list that cannot be read is passed over.
void removeorderfromroute(const Session& session, std::string_view orderNumber);

/// The same, and for each row deleted empties `fshipfname` of the order's free units in `units`, which the
/// caller commits.
void findanddeleteorderinroute(const Session& session, std::string_view orderNumber, Table& units);

}  // namespace rvde
