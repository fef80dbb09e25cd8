#pragma once

// What the size checks share once the user has answered.

#include <string>

#include "validation/size_proposal.h"

namespace rvde {

/// Gives the line a net size, and the entered size that goes with it. False when it had that size already.
bool writeLineSize(const OpenOrder& order, Row& line, const FrameSize& size);

/// Sets a line or sub-unit to 0 by 0. As with every size that a check writes, the alerts of the line's price
/// may then show again.
void writeZeroSize(const OpenOrder& order, Row& row);

/// Gives a line or sub-unit that opening, and works out its sash, glass and screen sizes again.
void writeVent(Session& session, LineUnit rows, const VentOpening& vent);

/// "72.0000 x 72.0000 AND cannot exceed 36 SF", as a paragraph of its own.
std::string limitsParagraph(const MaximumSizes& maximums);

/// Shows the message of a unit that is too large, and says whom to ask.
void tellOfMaximum(const OpenOrder& order, const std::string& text);

}  // namespace rvde
