#pragma once

// Changes to one line of an open order, as a whole. All stay pending until the order is saved.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// Sets the quantity of a window line and its sub-units, and makes all of it available to production. An
/// accessory gets its extended amount instead.
void setLineQuantity(const OpenOrder& order, Row& line, int quantity);

/// A copy at the end of the order, of a window line with its sub-units or of a screen. Nothing of it has been
/// batched, ordered, shipped or invoiced. Bronze frames are no longer made, so a bronze line's copy is white.
Row duplicateLine(const OpenOrder& order, const Row& line);

/// Whether an accessory has left the plant or been billed, and so must stay on its order.
bool hasShipped(const Row& accessory);

/// Deletes a line of either kind, with its sub-units.
void removeLine(const OpenOrder& order, Row& line);

/// Deletes the T-bar panels of a window line's sub-units.
void removePanelsOfUnits(const OpenOrder& order, const Row& line);

}  // namespace rvde
