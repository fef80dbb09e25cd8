#pragma once

#include <optional>

#include "pricing/working_unit.h"

namespace rvde::pricing {

/// Finds the book and the row that price a unit, after reducing its working copy to the model that the books
/// list. Nothing for a model that names no book. A model or a size that the books lack is reported, once for
/// each arming of its alert, and throws NoPrice.
std::optional<BookEntry> findInBooks(WorkingUnit& unit);

/// Whether the unit is priced as a patio door, with or without a transom.
bool isPricedAsDoor(const WorkingUnit& unit, std::string_view model);

/// Models that are priced by the united inch from one row, whatever their size.
bool isSpecialOrderModel(std::string_view model);

bool isSpecialShape(const Row& model);

void reportModelNotInBook(PricingRun& run);

}  // namespace rvde::pricing
