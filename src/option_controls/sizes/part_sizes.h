#pragma once

// What the size prompts share.

namespace rvde {

class OptionPage;

/// Works out the sash, glass and screen sizes of the page's record again. A special shape keeps its glass.
void sizeParts(const OptionPage& page);

/// Shows the record's bar counts in the page's grid prompts.
void showGridBars(OptionPage& page);

}  // namespace rvde
