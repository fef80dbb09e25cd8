#pragma once

// Coatings and films on the glass.

#include "pricing/working_unit.h"

namespace rvde::pricing {

void addGardenLowe(WorkingUnit& unit, const BookEntry& entry);

/// A unit without the film still pays half, unless the whole order goes without. Sets the working copy's
/// `fpresvcost`.
void addPreserveFilm(WorkingUnit& unit, const BookEntry& entry);

void addLowe366(WorkingUnit& unit, const BookEntry& entry);

/// Charges Neat on the series that list without it, and credits its absence on those that list with it.
void addNeatCoating(WorkingUnit& unit, const BookEntry& entry);

/// The 366-over-180 package and the 452 coating. Each writes its row, where it applies, and answers the list
/// amount.
[[nodiscard]] Decimal comn31addon(WorkingUnit& unit);
[[nodiscard]] Decimal calc452addon(WorkingUnit& unit);

}  // namespace rvde::pricing
