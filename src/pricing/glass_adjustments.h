#pragma once

// The books price plain glass of the default strength. These charge the difference, by the square foot.

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Glass types and strengths of a unit, or of each panel of a T-bar line. Package books include both, and a
/// bay is left to its own step.
void adjustForGlass(WorkingUnit& unit, const BookEntry& entry);

/// The pairs of panes of `glass`, which is the unit's working copy or one of the line's sub-units.
void adjustforglasschanges(WorkingUnit& unit, const BookEntry& entry, const Row& glass);

}  // namespace rvde::pricing
