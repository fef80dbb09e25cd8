#pragma once

// The low-E coatings that a line is offered.

#include "option_controls/prompt.h"

namespace rvde::glass {

bool isGardenLine(const Row& line);

/// The door lites that are sold alone.
bool isDoorLite(const Row& line);

/// Fills the list from the glass grid and writes nothing, so the row shown may not be the stored coating.
/// Valtis glass is stored as a glass type with its base coating, but is listed as a coating, "i81N".
void offerDualCoatings(Prompt& list);

/// Fills the list with the combinations of three panes. A stored coating that is none of them is replaced.
void offerTripleCoatings(Prompt& list);

void offerGardenCoatings(Prompt& list);

}  // namespace rvde::glass
