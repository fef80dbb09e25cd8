#pragma once

// The line's width and height boxes, as the other prompts need them. The form's side is in entry_controls.h.

namespace rvde {

class LineWorkspace;

/// Shows the line's entered size in the two boxes.
void showWidthAndHeight(LineWorkspace& form);

/// Shows a plain 0 in each, in any notation: the size is to be entered anew.
void showZeroWidthAndHeight(LineWorkspace& form);

/// Stores the sizes in the two boxes when they differ from the line's, checks them, and works out the units,
/// the parts, the prompts that depend on size, and the price.
void refreshdata(LineWorkspace& form);

/// The second half of that, for an entered size that is on the line already.
void followEnteredSize(LineWorkspace& form);

/// Shows the mull size boxes of page 1 afresh after a new size, except on a transom over casements (3421T,
/// 3422T, 3521T, 3522T), whose boxes keep what they show.
void refreshMullSizesAfterNewSize(LineWorkspace& form);

}  // namespace rvde
