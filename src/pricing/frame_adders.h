#pragma once

// Options of the frame.

#include "pricing/working_unit.h"

namespace rvde::pricing {

void addShelfAndBrickmould(WorkingUnit& unit, const BookEntry& entry);

/// A flush fin or else a J-channel, by the foot of main frame.
void addFinOrChannel(WorkingUnit& unit);

/// The accessory that follows the two finishes in `faccy`, at the price that the maker's script gives it.
/// The script reads the unit's fields and the running price and working values of the pricing.
void addAccessory(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base);

/// Charges foam fill, or credits its absence where the book price includes it.
void addFoamFill(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base);
void addStiffener(WorkingUnit& unit);

}  // namespace rvde::pricing
