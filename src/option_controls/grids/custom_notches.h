#pragma once

// The bars of glass that is sold alone can be placed by hand: one box for each bar, holding the distance of
// its centre line from the left or the top edge. The drawing and the glass vendor read them from the memo
// `fgnotch`.

#include "option_controls/option_page.h"

namespace rvde {

/// Adds and removes boxes until there is one for each bar, or none under any placement but "CM".
void igucustomgridnotch(OptionPage& page);
void removeNotchBoxes(OptionPage& page);

enum class NotchAction {
  /// From the memo into the boxes.
  Get,
  /// The memo becomes what the boxes hold, and nothing else.
  Put,
};
void comcustomgridnotch(OptionPage& page, NotchAction action);

}  // namespace rvde
