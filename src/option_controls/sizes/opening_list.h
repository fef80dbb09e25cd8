#pragma once

// How far the vent of a window opens: a half, a third, or a special size that is typed beside the list. On a
// patio door under a transom the same two prompts give the height of the door.

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFopening". It brings the special size's prompts onto its page, and takes them away again.
extern const OptionControl lstfopening;

/// As "optFspcsize".
extern const OptionControl txtfspcsize;

/// The least net height of the transom over a door.
inline constexpr Decimal kLowestTransom = 6;

/// Whether the row's model is a patio door with a transom: a door with a T anywhere in its number, mulled or
/// in one frame.
bool isTransomDoor(const Row& row);

/// Whether the row is the mulled line of a patio door with a transom.
bool isTransomDoorLine(const Row& row);

/// Whether the opening's prompts give the height of the door: such a line under a transom bar.
bool choosesDoorHeight(const Row& row);

/// Brings or removes the special size's prompts, as the record's opening calls for, and locks or frees them.
void speciallite(Prompt& list);

/// Goes back to a half opening, tells the user and answers false when the vent sash is too small to make.
bool checkminimumsashrestrictions(Prompt& list);

/// Applies the size in the special size's box. False when it is refused or cut down.
bool updatespcsize(Prompt& box);

}  // namespace rvde
