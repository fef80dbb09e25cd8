#pragma once

// The three colours of the earlier drawing class, kept as texts such as "RGB(0,0,0)".

#include <string>
#include <string_view>

#include "platform/graphics/shapes.h"

namespace rvde::earlier_drawing {

inline constexpr std::string_view kBlackText = "RGB(0,0,0)";

/// Owned by the caller: forcing black changes them for the drawings that follow.
struct CadColours {
  /// Main frame, sash lines, T-bars and grid bars.
  std::string frame;

  /// The thin lines over the frame, the sash lines and the T-bars.
  std::string accent = std::string(kBlackText);

  /// Notes, arrows and the hinge mark. It is kept in small letters.
  std::string text = "rgb(0,0,255)";
};

/// "RGB(r,g,b)" in either case, with components from 0 to 255. Anything else is black.
Colour colourOfText(std::string_view text);

/// The form in which the colours are kept.
std::string textOfColour(Colour colour);

}  // namespace rvde::earlier_drawing
