#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Flat grids by the lite, and the upcharge of the grid code on top of them.
void addGrids(WorkingUnit& unit, const BookEntry& entry);

/// A bay's or a bow's grids and tempering, averaged over its units, and the glass types of each. The grids
/// and the tempering get no rows.
void addBayGridsAndTempering(WorkingUnit& unit, const BookEntry& entry);

}  // namespace rvde::pricing
