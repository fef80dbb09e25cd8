#pragma once

// Adders that belong to a unit as a whole.

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// The 6000-series adjustment, the two-point welder fee and the Wendmoor series.
void addSeriesAdders(WorkingUnit& unit, const BookEntry& entry, const BasePrices& base);

/// Handling of dark lineals, glazing of large doors on site, and the units of a bow beyond three.
void addHandlingAdders(WorkingUnit& unit, const BookEntry& entry);

/// For a door that was not priced from a stock row.
void addNonStockDoorSurcharge(WorkingUnit& unit, const BookEntry& entry);

/// Flat trim bent to a curved shape. Writes its row and answers the list amount.
[[nodiscard]] Decimal combendflattrim(WorkingUnit& unit);

}  // namespace rvde::pricing
