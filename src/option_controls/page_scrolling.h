#pragma once

// How the options window follows the focus down and up its pages. The window remembers where its view
// began when a prompt last moved it, or when the user last scrolled it; a prompt that gets the focus
// compares its own top with that marker.

#include <optional>

namespace rvde {

struct OptionControl;

enum class PageScroll {
  /// The prompt is brought into view, as on any other form.
  IntoView,
  /// Once the prompt lies more than 450 pixels below the marker, the view begins 250 pixels above it.
  Lists,
  /// Once the prompt lies more than 250 pixels below the marker, the view begins 250 pixels above it.
  BarCounts,
  /// The window stays where it is.
  Never,
};

/// Lists and check boxes go by `PageScroll::Lists` unless their control says otherwise, other prompts by
/// `PageScroll::IntoView`.
PageScroll pageScrollOf(const OptionControl& control);

/// Where the view begins, and the marker with it, once a prompt whose top lies there got the focus; nothing
/// when the window does not move. A prompt above the marker takes the view to the top of the page when it
/// lies within 10 pixels of it, and otherwise to 20 pixels below its own top.
std::optional<int> viewTopAfterFocus(PageScroll rule, int marker, int top);

}  // namespace rvde
