#pragma once

#include "pricing/working_unit.h"

namespace rvde::pricing {

void addInsideLiteTempering(WorkingUnit& unit, const BookEntry& entry);

/// By the share of the glass that is tempered. A patio door lists with tempered glass and pays nothing.
void addTempering(WorkingUnit& unit, const BookEntry& entry);

}  // namespace rvde::pricing
