#pragma once

// A unit has two sets of bars, each edited on a line of two spinners. Users count either bars or the boxes
// between them. The first spinner, "optDownAcross1" or "optDownAcross2", stands for its line: its `init`
// shows both counts.

#include "option_controls/grids/grid_prompts.h"

namespace rvde {

/// Places the set's line, and lets the user change only what the pattern leaves open.
void keepBarCounts(OptionPage& page, PromptRun& run, int set);

/// False when the page had no such line.
bool removeBarCounts(OptionPage& page, int set);

void clearBarSet(Row& unit, int set);

}  // namespace rvde
