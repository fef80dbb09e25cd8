#pragma once

// Units that are priced as something else than they are. Only the working copy changes.

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// The 6000 series has no grids of its own in the books, and starts from the 3000 series.
void priceAs3000Series(WorkingUnit& unit);

/// Triple glazing starts from dual glazing with 366 low-E; the third pane is an adder.
void checkforloweglazingsubstitution(WorkingUnit& unit);

/// An upgraded unit prices as the 4000-series model that has the upgrade as standard. Writes a note, and
/// keeps the unit's own product line in the run for the foam reduction.
void checkformodelsubstitution(WorkingUnit& unit);

}  // namespace rvde::pricing
