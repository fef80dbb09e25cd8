#pragma once

// The short text by which the glass supplier's labels name the bin that a pane belongs to.

#include <string>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

/// The batch date's year, a character each for its month and day (1-9, then "A" for 10 on), and the codes
/// that `digicode` gives the batch and the bin; two blanks for a number it lacks.
std::string commakebarcode(const Table& digicode, Date batchDate, int batch, int bin);

}  // namespace rvde
