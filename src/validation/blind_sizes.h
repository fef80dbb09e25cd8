#pragma once

// The sizes in which blinds between the panes are made.

#include <string>
#include <string_view>

#include "validation/frame_size.h"

namespace rvde {

/// Whether a code of `fblind` is a colour of blind. "F", "T" and a blank are none.
bool isBlindColour(std::string_view code);

struct BlindSize {
  /// The nearest net size that can have blinds.
  FrameSize net;

  /// What to tell the user, which can be mere advice. Empty when there is nothing to say.
  std::string message;
};

/// Holds a net size to the blind limits of its model. Most models have none.
BlindSize heldToBlindLimits(std::string_view model, FrameSize net);

}  // namespace rvde
