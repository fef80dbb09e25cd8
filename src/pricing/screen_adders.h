#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// What a screen costs beyond the plain one that a window lists with: mesh, a door's frame and rollers, and
/// pull rails. A T-bar line pays panel by panel.
void addScreens(WorkingUnit& unit, const BookEntry& entry);

}  // namespace rvde::pricing
