#pragma once

#include <string>

#include "geometry/lites.h"

namespace rvde {

class Session;

/// The glass of a stock insulated unit. Whatever is blank here stays as the line has it. The coating is
/// padded with blanks to five characters once the unit is in the parts master.
struct StockGlazing {
  std::string glassType;
  std::string strength;
  std::string lowE;
};

/// The glass that a lite of a line or sub-unit really gets when it is made from a stock unit, and by which it
/// is rated. All is empty for any other lite.
StockGlazing comcheckigusub(const Session& session, const Row& unit, Lite lite);

}  // namespace rvde
