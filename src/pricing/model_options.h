#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// The options whose prices the model table carries, vent stops, and a patio door's handle colour. They go by
/// the unit's own model, whatever it was priced as. One that is not in the table is reported and adds
/// nothing.
void applywinpriceadjustments(WorkingUnit& unit);

}  // namespace rvde::pricing
