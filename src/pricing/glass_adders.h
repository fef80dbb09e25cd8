#pragma once

// Kinds of glass, and what goes between the panes.

#include "pricing/working_unit.h"

namespace rvde::pricing {

void addSoundGlass(WorkingUnit& unit, const BookEntry& entry);
void addColouredSpacer(WorkingUnit& unit, const BasePrices& base);
void addLaminatedGlass(WorkingUnit& unit, const BookEntry& entry);
void addValtisGlass(WorkingUnit& unit, const BookEntry& entry);
void addObscureGlass(WorkingUnit& unit, const BookEntry& entry);

/// Glasses that are sold by the square foot.
void addSpecialtyGlass(WorkingUnit& unit);
void addBlinds(WorkingUnit& unit);

/// How much of a unit's glass is of the listed types: each of two lites is a half, and a single lite the
/// whole.
Share shareOfGlassTypes(const WorkingUnit& unit, std::string_view types);

}  // namespace rvde::pricing
