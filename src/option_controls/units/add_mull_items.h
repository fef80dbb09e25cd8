#pragma once

// Which two lines of the order an ADDMULL line joins.

#include "option_controls/option_control.h"

namespace rvde {

/// Adds the two spinners of item numbers, which post both numbers once the user leaves the pair. They work
/// on a batched order too.
void addAddMullItems(OptionPage& page);

/// Gives the line the item numbers shown, their models and serial numbers, and as its length the first
/// item's side along the mull. A changed length is priced.
void postAddMullItems(OptionPage& page);

}  // namespace rvde
