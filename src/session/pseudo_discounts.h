#pragma once

#include "platform/base/decimal.h"

namespace rvde {

/// The percent of each product line that turns a net adder into list for a line without a discount of its
/// own. The login takes them from the dealer's wholesale percents.
struct PseudoDiscounts {
  Decimal gpseudoqarn5dis;
  Decimal gpseudo2000dis;
  Decimal gpseudotevkondis;
  Decimal gpseudotevko2dis;
  Decimal gpseudoqarn1dis;
  Decimal gpseudoqarn6dis;
  /// Filled with the others, but pricing gives the 6800 doors the 6000 windows' percent.
  Decimal gpseudoqarn68dis;
  Decimal gpseudotevko4dis;
  Decimal gpseudosovradis;
};

}  // namespace rvde
