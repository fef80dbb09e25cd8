#pragma once

// The overall sizes of patio doors, of the picture window for stock glass and of loose insulated glass. These
// rules tell the user what they do. They write entered sizes, and leave all that follows to the caller.

namespace rvde {

class OpenOrder;
class Row;

/// What the user must do after the door rules.
enum class DoorSizeOutcome { Nothing, PickStockSize };

/// Advises on stock sizes and shipping, cuts a door back to its largest size, and sets to 0 what cannot be
/// built. Every test goes by the entered size as it then stands.
DoorSizeOutcome applyDoorSizeRules(const OpenOrder& order, Row& line);

/// Sets a loose insulated unit of too large a net area to 0 by 0. Answers whether it did.
bool applyGlassAreaCaps(const OpenOrder& order, Row& line);

}  // namespace rvde
