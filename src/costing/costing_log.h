#pragma once

// The log of what costing could not work out: a bill's formula that failed, a part that the parts master does
// not have, or a transaction that a sweep had to mend. Costing runs and the inventory sweeps write it alike.

#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

/// One entry: the model, colour, alternate code and part that it is about, the bill's usage unit, and what
/// went wrong.
struct CostingMistake {
  std::string_view model;
  std::string_view color;
  std::string_view altCode;
  std::string_view partNo;
  std::string_view bomUi;
  std::string_view text;
};

/// Appends the mistake to `log`, a `bfelog` table, unless it holds one of the same model, colour, alternate
/// code and part already: the first one logged is the one kept.
void logCostingMistake(Table& log, const CostingMistake& mistake, DateTime when, std::string_view machine);

/// What is logged when a transaction is taken away and the parts master no longer has its part.
std::string missingPartOnDelete(std::string_view partNo);

}  // namespace rvde
