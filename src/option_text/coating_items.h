#pragma once

// Low-E coatings: on one pane, on both panes of a dual unit, and on the three panes of a triple one.

#include <string>

#include "geometry/lites.h"
#include "option_text/description.h"

namespace rvde::option_text {

/// Three panes, whichever upgrade calls for them; the glass prompts ask for the upgrade too.
bool hasThreePanes(const Row& unit);

/// A garden window, whose coating has a name of its own: GRDN anywhere in its product line, in any letter
/// case.
bool isGardenProductLine(const Row& line);

/// 366 on one pane of a dual unit and 180 on the other. Nothing for any other code.
std::string doubleCoating(const Description& text);

/// Any other coating of a line; a sub-unit gets no words. Only the summary tells the lites apart.
std::string singleCoating(const Description& text, Lite lite);

/// Whichever of those two the row has, as one item.
void coating(Description& text);

/// A heading, the coating of each pane, and the sound package.
void tripleGlazing(Description& text);

}  // namespace rvde::option_text
